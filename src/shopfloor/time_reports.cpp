/*
 * Turns operation histories and timesheet lines into two spreadsheets. For completed operations,
 * findCompletions gathers the matching history lines, and completionsSheet sorts them and lays
 * them out by operative. For job times, jobTimesSheet walks the jobs and adds one row per item,
 * whose figures jobTimesOf works out from the item's timesheet lines and order lines.
 */
#include "shopfloor/time_reports.h"

#include "library/dates.h"
#include "library/memo.h"
#include "shopfloor/timesheets.h"

namespace qv {
namespace {

const OperativeName endMarker = "________";

/// "01:30" is "01.50".
QString inHours(const Text<5>& duration)
{
    return padLeft((Decimal(timeToMin(duration.padded())) / 60).shown(2), 5, '0');
}

// The job number keeps its padding after a prefix; without one, the dash is left out and the trim
// takes any leading blanks.
QString projectOf(const QrnRout& operation)
{
    const QString prefix = operation.prefix.isBlank() ? QString() : operation.prefix.trimmed() + "-";
    return (prefix + operation.jobNo.padded() + "-" + operation.itemNo).trimmed();
}

QStringList jobTimesColumns()
{
    QStringList columns{"PREFIX",    "JOBNO",  "ITEMNO",    "QTY",      "CLIENTDRG", "REVNO",
                        "TOTALCOST", "STATUS", "DELIVERED", "DATEREQD", "MATLSPEC",  "SIZE"};
    for (const Activity& activity : activities)
        columns << activity.column;
    return columns + QStringList{"TOTHRS", "MACHCOST", "ORDERS", "TOTCOST", "PROFIT", "CUSTOMER", "CUSTPO", "DESCRIP1"};
}

// With 7.5 hours at 40, order lines of 120 and an item totalCost of 500: MACHCOST 300, TOTCOST
// 420, PROFIT 80. TOTHRS takes in lines of no listed activity too, so it can exceed the sum of the
// activity columns.
NamedValues jobTimesOf(Store& store, const QrnJob& job, const QrnItem& item, const Decimal& hourlyRate)
{
    const auto lines = store.rows(QrnTshts::byItem(item.item()));
    const Money machineCost = hoursOf(lines) * hourlyRate;
    Money orders;
    for (const QrnOitem& line : store.rows(QrnOitem::byItem(item.item()).reading(&QrnOitem::totalCost)))
        orders += line.totalCost;

    NamedValues values = valuesOf(item);
    for (const Activity& activity : activities)
        values[activity.column] = hoursOf(lines, activity.code);
    values.insert({{"TOTHRS", hoursOf(lines)},
                   {"MACHCOST", machineCost},
                   {"ORDERS", orders},
                   {"TOTCOST", orders + machineCost},
                   {"PROFIT", item.totalCost - orders - machineCost},
                   {"CUSTOMER", job.nameRef},
                   {"CUSTPO", job.custPo},
                   {"DESCRIP1", memoLines(item.notes).value(0).left(249)}});
    return values;
}

} // namespace

std::vector<CompletedOperation> findCompletions(Store& store, const std::set<OperativeName>& operatives, Date from,
                                                Date to, const std::function<bool(const CompletedOperation&)>& reached)
{
    std::vector<CompletedOperation> found;
    const auto take = [&](QrnRout operation) {
        // The history is moved out first, so the copies of the operation kept in found don't carry
        // it along.
        for (const OperativeEntry& entry : completionsIn(std::exchange(operation.history, {})))
            if (operatives.contains(entry.operative) && betweenDates(entry.date, from, to))
                found.push_back({entry, operation});
    };
    // Until something is found, reached isn't asked, so the search can't be stopped before then.
    store.each(QrnRout::byKey().reading(&QrnRout::desc, &QrnRout::history), take,
               [&] { return found.empty() || reached(found.back()); });
    return found;
}

Sheet completionsSheet(std::vector<CompletedOperation> completions)
{
    // This entry has no stored operation, so its recNo is 0, by which the loop below knows it.
    // Underscores sort after capital letters, which puts it behind names in capitals.
    completions.push_back({{endMarker}});
    std::ranges::stable_sort(completions, {}, [](const CompletedOperation& each) {
        return std::tie(each.entry.operative, each.entry.date, each.entry.time);
    });
    Sheet sheet({"OPERATIVE", "DESC", "DATE", "DURATION", "PROJECT", "OPNO"});
    std::optional<OperativeName> previous;
    for (const auto& [entry, operation] : completions) {
        // previous starts empty, so a blank row also comes before the first operative: blank,
        // ADAM, blank, BOB, blank, marker.
        if (previous != entry.operative && entry.operative <= endMarker)
            sheet.add({});
        previous = entry.operative;
        if (operation.recNo == 0)
            sheet.add({endMarker});
        else
            sheet.add({entry.operative, operation.desc, entry.date, inHours(entry.duration), projectOf(operation),
                       operation.opNo});
    }
    return sheet;
}

std::optional<Sheet> jobTimesSheet(Store& store, const CompanyRef& customer, const JobKey& first,
                                   const Decimal& hourlyRate, const std::function<bool()>& between)
{
    auto jobs = customer.isBlank() ? QrnJob::byKey() : QrnJob::byCustomer(customer);
    if (!first.jobNo.isBlank()) {
        // A starting job without items gives nothing at all, even when later jobs have some.
        if (!store.any(QrnItem::byKey(first)))
            return std::nullopt;
        jobs = jobs.startingAt(first);
    }
    std::optional<Sheet> sheet;
    const auto addItems = [&](const QrnJob& job) {
        // The sheet is made on the first item, so that without items the result stays empty.
        for (const QrnItem& item : store.rows(QrnItem::byKey(job.job())))
            (sheet ? *sheet : sheet.emplace(jobTimesColumns())).addNamed(jobTimesOf(store, job, item, hourlyRate));
    };
    store.each(jobs.where(&QrnJob::status, Is::NotEqual, "S"), addItems, between);
    return sheet;
}

} // namespace qv
