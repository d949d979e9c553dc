// Deliveries that went late and items that are overdue: by job item, and by job.
#include "deliveries/delivery_reports.h"

namespace qv {
namespace {

/// A delivery line that went late or, with no note, an item that is overdue.
struct Lapse {
    QrnItem item;
    CompanyRef nameRef;
    // Left blank, like the note number and the sent quantity, for an overdue item. mergeInto()
    // relies on that blank date being no later than a real one.
    Date dateSent;
    DocumentNo despNo;
    Quantity despQty;
    // The line's own figure for a delivery, but the item's whole quantity when nothing was
    // delivered.
    Quantity qtyLeft;
};

// `hasDeliveries` is kept apart from the lapses because an item delivered on time has no lapse
// either, and must not be taken for one that was never delivered.
struct Performance {
    bool hasDeliveries = false;
    std::vector<Lapse> lapses;
};

// Each delivery line is judged by the date of its note against the item's required date, so one
// item can give several lapses. A lapse goes under the note's customer, or under the job's if the
// note names none.
Performance performanceOf(Store& store, const LateSelection& selection, const QrnItem& item, const CompanyRef& customer)
{
    const auto lines = store.rows(QrnDitem::byItem(item.item()));
    Performance found{.hasDeliveries = !lines.empty()};
    for (const QrnDitem& line : lines) {
        const auto note = store.get<QrnDesp>(line.despNo);
        if (selection.isLate(item.dateReqd, note.dateRaised))
            found.lapses.push_back({item, note.nameRef.isBlank() ? customer : note.nameRef, note.dateRaised,
                                    note.despNo, line.qty, line.qtyLeft});
    }
    // Only an item with no delivery line at all is tested for being overdue. The rest of a
    // part-delivered item gives no lapse, and shows only in the undelivered quantity of
    // lateItemsPrintout().
    if (lines.empty() && selection.isOverdue(item.dateReqd))
        found.lapses.push_back({.item = item, .nameRef = customer, .qtyLeft = item.qty});
    return found;
}

/// visit(job's customer, item, performance), in the order of the items' keys.
void eachInScope(Store& store, const LateSelection& selection, const JobKey& only, const std::function<bool()>& carryOn,
                 const auto& visit)
{
    // The job last fetched. Items come in key order, so those of one job follow each other and the
    // job is read once for them all.
    QrnJob job;
    const auto examine = [&](const QrnItem& item) {
        // The item's own tests come first, so that no job is fetched for an item that is out of
        // scope. A job number given without a prefix matches that number under every prefix.
        if ((!only.jobNo.isBlank() && item.jobNo != only.jobNo) || !selection.required.holds(item.dateReqd))
            return;
        if (job.job() != item.job())
            job = store.get<QrnJob>(item.job());
        if (job.status != "S" && selection.takes(job.nameRef))
            visit(job.nameRef, item, performanceOf(store, selection, item, job.nameRef));
    };
    // A prefix narrows the range that is read, while the job number is tested on each item in
    // `examine`.
    store.each(only.prefix.isBlank() ? QrnItem::byKey() : QrnItem::byKey(only.prefix), examine, carryOn);
}

Printout printoutOf(const QString& layout, std::vector<Lapse> lapses, NamedValues counters,
                    const LateSelection& selection, const JobKey& job)
{
    // Customers come first, then job, item and date sent. The sort is stable, so lines of one item
    // sent on the same day keep the order in which they were gathered.
    std::ranges::stable_sort(lapses, {}, [](const Lapse& row) {
        return std::tie(row.nameRef, row.item.prefix, row.item.jobNo, row.item.itemNo, row.dateSent);
    });
    Printout printout{.layout = layout, .values = std::move(counters)};
    printout.values["ALLOWEXTRA"] = selection.allowExtra;
    printout.values["SELECTION"] = selection.shown() + (job.isBlank() ? "" : ", work order " + job.shown());
    for (const Lapse& row : lapses)
        printout.rows.push_back(valuesOf(row.item, {{"NAMEREF", row.nameRef},
                                                    {"DATESENT", row.dateSent},
                                                    {"DESPNO", row.despNo},
                                                    {"DESPQTY", row.despQty},
                                                    {"QTYLEFT", row.qtyLeft}}));
    return printout;
}

/// A job's row has the latest of its required dates, and the latest of its late notes.
void mergeInto(Lapse& jobRow, const Lapse& lapse)
{
    jobRow.item.dateReqd = std::max(jobRow.item.dateReqd, lapse.item.dateReqd);
    // The note number moves with the date, so that both belong to the same note. Late notes of 3
    // May and 10 May leave 10 May and its number; an overdue item's blank date changes neither.
    if (lapse.dateSent > jobRow.dateSent) {
        jobRow.dateSent = lapse.dateSent;
        jobRow.despNo = lapse.despNo;
    }
}

} // namespace

Printout lateItemsPrintout(Store& store, const LateSelection& selection, const JobKey& job,
                           const std::function<bool()>& carryOn)
{
    std::vector<Lapse> rows;
    Decimal totalItems, lateItems, undelivered;
    // The counters add up quantities, not items. An item of 10 with 6 delivered, all on one late
    // note, adds 10 to the total, 6 to the late and 4 to the undelivered.
    eachInScope(store, selection, job, carryOn, [&](const CompanyRef&, const QrnItem& item, const Performance& found) {
        totalItems += item.qty;
        if (found.hasDeliveries)
            undelivered += item.qty - item.delivered;
        else if (!found.lapses.empty())
            undelivered += item.qty;
        for (const Lapse& lapse : found.lapses) {
            lateItems += lapse.despQty;
            rows.push_back(lapse);
        }
    });
    return printoutOf("PRNLATEDELIVERIES", std::move(rows),
                      {{"TOTALITEMS", totalItems}, {"LATEITEMS", lateItems}, {"UNDELIVERED", undelivered}}, selection,
                      job);
}

Printout lateJobsPrintout(Store& store, const LateSelection& selection, const JobKey& job,
                          const std::function<bool()>& carryOn)
{
    std::vector<Lapse> rows;
    std::optional<JobKey> previous;
    int totalJobs = 0, lateJobs = 0, undelivered = 0;
    const auto count = [&](const CompanyRef& customer, const QrnItem& item, const Performance& found) {
        // exchange() gives back the job before this one, so a job is counted when it first
        // appears: items of jobs A, A and B add 1, 0 and 1. The empty start differs from any job,
        // so the first one counts too. This needs the items of a job to come together.
        totalJobs += std::exchange(previous, item.job()) != item.job();
        for (const Lapse& lapse : found.lapses) {
            // A job counts once, by whichever of its items lapsed first in item order.
            if (rows.empty() || rows.back().item.job() != item.job()) {
                // The row starts with only the job's customer and key, and mergeInto() supplies
                // its dates and note number. The customer of a single note is not used here, as it
                // may differ from the job's.
                rows.push_back({.nameRef = customer});
                rows.back().item.setJob(item.job());
                // If item 1 is overdue with no deliveries and item 2 went late, the job adds 1 to
                // the undelivered and nothing to the late.
                ++(found.hasDeliveries ? lateJobs : undelivered);
            }
            mergeInto(rows.back(), lapse);
        }
    };
    eachInScope(store, selection, job, carryOn, count);
    return printoutOf("PRNLATEJOBDELIVERIES", std::move(rows),
                      {{"TOTALJOBS", totalJobs}, {"LATEJOBS", lateJobs}, {"UNDELIVERED", undelivered}}, selection, job);
}

} // namespace qv
