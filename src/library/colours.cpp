/*
 * Works out the colours, text styles and fill levels by which registers show how far a row has
 * got. Quantities are totalled over the item rows and then graded, with full invoicing ranking
 * above delivery. A job's colour and its status letter come out of the same calculation, so the
 * letter that is stored cannot disagree with the colour on show. Only the step that advances job
 * statuses writes to the store.
 */
#include "library/colours.h"

#include "library/lookups/decoders.h"
#include "library/lookups/parameters.h"

namespace qv {
namespace {

constexpr int daysToApproveAction = 7;

// Zero is tested first, so 0 of 0 is cyan and not `whenAllDone`. With 10 ordered, 4 done is
// yellow, 10 takes `whenAllDone` and 12 goes back to white.
Rgb progressColour(const Decimal& qty, const Decimal& done, Rgb whenAllDone)
{
    if (done.isZero())
        return qty.isZero() ? colour::cyan : colour::white;
    if (done == qty)
        return whenAllDone;
    return done < qty ? colour::yellow : colour::white;
}

struct JobState {
    Rgb colour;
    Text<1> status;
};

JobState stateOf(Store& store, const QrnJob& job)
{
    // A stopped job keeps its letter however much was delivered, because this returns before the
    // items are counted. The invoiced remark below does the same.
    if (job.status == "S")
        return {colour::stoppedGrey, job.status};
    if (job.comments.contains("INVOICED IN SAGE", Qt::CaseInsensitive))
        return {colour::accountsPurple, job.status};

    Decimal qty, delivered, invoiced;
    const auto items = QrnItem::byKey(job.job()).reading(&QrnItem::qty, &QrnItem::delivered, &QrnItem::invoiced);
    for (const QrnItem& item : store.rows(items)) {
        qty += item.qty;
        delivered += item.delivered;
        invoiced += item.invoiced;
    }
    JobState state{jitemColour(qty, delivered, invoiced), job.status};
    // Invoiced is tested first, so a job that is full on both counts becomes "I". With 10 ordered,
    // 10 delivered and 4 invoiced it becomes "D" and is cyan. When neither total is full, the
    // stored letter stays.
    if (extentOf(invoiced, qty) == Extent::Full)
        state.status = "I";
    else if (extentOf(delivered, qty) == Extent::Full)
        state.status = "D";
    return state;
}

} // namespace

Rgb jobColour(Store& store, const QrnJob& job)
{
    return stateOf(store, job).colour;
}

bool advanceJobStatuses(Store& store, const std::vector<QrnJob>& shown)
{
    // This first pass only reads, so a page on which no job is behind never asks for a write.
    const auto isBehind = [&](const QrnJob& job) { return stateOf(store, job).status != job.status; };
    if (!store.read([&] { return std::ranges::any_of(shown, isBehind); }))
        return false;
    // The shown rows may be out of date by now, so each is read again inside the write and its
    // state worked out from the stored row. A job that has gone is skipped.
    return store.tryWrite([&] {
        for (const QrnJob& job : shown)
            if (const auto current = store.reread(job))
                store.update(*current, [&](QrnJob& row) { row.status = stateOf(store, row).status; });
    });
}

Rgb jitemColour(const Decimal& qty, const Decimal& delivered, const Decimal& invoiced)
{
    return extentOf(invoiced, qty) == Extent::Full ? colour::green : progressColour(qty, delivered, colour::cyan);
}

// The lines are totalled before they are compared, and an order without lines counts as 0 of 0,
// which is cyan.
Rgb orderColour(Store& store, const DocumentNo& orderNo)
{
    Decimal qty, received;
    for (const QrnOitem& line : store.rows(QrnOitem::byKey(orderNo).reading(&QrnOitem::qty, &QrnOitem::received))) {
        qty += line.qty;
        received += line.received;
    }
    return progressColour(qty, received, colour::green);
}

Rgb quoteColour(Store& store, const DocumentNo& quoteNo, const Text<2>& answer)
{
    // An existing job outranks the answer, so the quote is green even if the answer is blank.
    if (store.any(QrnJob::byQuote(quoteNo)))
        return colour::green;
    if (answer.isBlank())
        return colour::white;
    return isAccepted(answer) ? colour::yellow : colour::rejectedGrey;
}

Rgb ncrColour(const QrnNcr& report, Date today)
{
    if (report.ncrType == "N") {
        if (report.accepted)
            return colour::green;
        // Red marks a report that has a name in `acceptedBy` but is not accepted.
        return report.acceptedBy.isBlank() ? colour::white : colour::red;
    }
    if (!report.approvedDt.isEmpty())
        return colour::cyan;
    // The limit is exclusive: a report raised on the 1st is still white on the 8th and turns red
    // on the 9th.
    return report.dateRaised < today - daysToApproveAction ? colour::red : colour::white;
}

Rgb compColour(const QrnNm& company)
{
    static const QHash<QString, Rgb> byType{{"C", colour::green}, {"S", colour::supplierPeach}, {"B", colour::yellow}};
    return company.nameRef == ownCompany ? colour::white : byType.value(company.compType, colour::white);
}

Rgb billColour(const Text<1>& billType)
{
    return billType == "C" ? colour::yellow : colour::white;
}

Rgb exptStatusColour(const QString& status, const Decimal& net, const Decimal& tax)
{
    if (!isBlank(status))
        return colour::green;
    // Both must be zero; a net of 5 with a tax of -5 is white.
    return net.isZero() && tax.isZero() ? colour::yellow : colour::white;
}

Rgb ritemColor(const Text<5>& complTime)
{
    return complTime.isBlank() ? colour::white : colour::green;
}

// Green means that the machine names no process but itself, yellow that its process is the name of
// a listed machine, and cyan that no listed machine has that name.
Rgb mtypeColour(Store& store, const QrnPm& machine)
{
    const auto process = processOf(machine);
    if (process.isBlank() || process == machineNameOf(machine))
        return colour::green;
    const auto listed = store.rows(QrnPm::byKey(designator::machines).reading(&QrnPm::paramText1));
    return std::ranges::count(listed, process, machineNameOf) > 0 ? colour::yellow : colour::cyan;
}

bool sageFont(Store& store, const Text<8>& sageRef)
{
    return !sageRef.isBlank() && !store.any(QrnSales::byKey(sageRef));
}

Rgb sageColour(Store& store, const Text<8>& sageRef)
{
    return sageFont(store, sageRef) ? colour::redText : colour::blackText;
}

// Nothing done is None even when nothing was ordered, so an empty job never counts as fully
// delivered.
Extent extentOf(const Decimal& done, const Decimal& ordered)
{
    if (done.isZero())
        return Extent::None;
    return done == ordered ? Extent::Full : Extent::Part;
}

Extent orderInvoice(const Memo& purchInv)
{
    if (isBlank(purchInv))
        return Extent::None;
    return purchInv.contains("COMPLETE", Qt::CaseInsensitive) ? Extent::Full : Extent::Part;
}

} // namespace qv
