/*
 * Finds the outstanding operations whose machine or description begins with one of the user's
 * keys, and makes two sheets of them. Both go through eachMilestone, which applies the keys and
 * the window of dates. resourceAnalysis writes a row for each operation and then a total for each
 * machine; runningLate writes a row for each item that should have been started. runningLate also
 * changes the store, as it clears priorities that the scheduler left.
 */
#include "scheduling/milestones.h"

#include "library/lookups/companies.h"
#include "library/memo.h"
#include "scheduling/open_work.h"

namespace qv {
namespace {

constexpr int keyLetters = 8;
constexpr int forgottenAfterDays = 90;

// Lines are cut before they are compared, so "MACHINING" becomes "MACHININ" and two lines that
// differ only after the eighth letter make one key. Blank lines must go, since every text begins
// with an empty key. The order is kept, and the columns of the analysis depend on it.
QStringList keysOf(const Memo& resources)
{
    QStringList keys;
    for (const QString& line : linesOf(resources))
        if (const QString key = line.left(keyLetters); !isBlank(key) && !keys.contains(key))
            keys << key;
    return keys;
}

bool isOfKey(const QrnRout& operation, const QString& key, const MilestoneCriteria& criteria)
{
    return criteria.machineBased ? operation.machine.startsWith(key) : operation.desc.startsWith(key);
}

void eachMilestone(Store& store, const MilestoneCriteria& criteria, Date today,
                   const std::function<void(const QrnRout&, const QrnItem&)>& visit)
{
    const QStringList keys = keysOf(criteria.resources);
    eachOutstandingOperation(store, [&](const QrnRout& operation, const QrnItem& item) {
        // The lower limit is left out and the upper one included: on 1 June an item required on 3
        // March is passed over, and one required on 4 March is taken.
        if (item.dateReqd > today - forgottenAfterDays && item.dateReqd <= criteria.planTo &&
            std::ranges::any_of(keys, [&](const QString& key) { return isOfKey(operation, key, criteria); }))
            visit(operation, item);
    });
}

SmallInteger durationOf(const Text<3>& priority)
{
    return Decimal::leading(priority);
}

const QStringList analysisColumns{"PREFIX",    "JOBNO",    "ITEMNO",   "OPNO",      "DESC",     "MACHINE",
                                  "DESC2",     "CONTREVW", "PROGREVW", "DOWNLOAD",  "DURATION", "QTY",
                                  "CLIENTDRG", "REVNO",    "UNITCOST", "TOTALCOST", "DATEREQD", "CUSTPO",
                                  "POITEM",    "CUSTNAME", "DESCRIP1", "NAMEREF",   "ESTHOURS"};

/// The keys' columns go by position, since a key may bear the name of a fixed column.
struct AnalysisRow {
    NamedValues fixed;
    std::vector<Money> hours; ///< for one piece, by key
    Quantity qty;

    Sheet::Row cells() const
    {
        Sheet::Row row;
        for (const QString& column : analysisColumns)
            row.push_back(fixed.value(column));
        // Each key fills two cells, matching its two headings: 1.5 hours for one piece with 4
        // outstanding gives 1.5 and 6.
        for (const Money& each : hours)
            row.insert(row.end(), {each, Money(each * qty)});
        return row;
    }
};

AnalysisRow operationRow(Store& store, const QrnRout& operation, const QrnItem& item)
{
    const auto job = store.get<QrnJob>(item.job());
    AnalysisRow row{.fixed = valuesOf(item), .qty = item.qty - item.delivered};
    row.fixed.insert(valuesOf(operation));
    // A fixed price stays whole however much is delivered. Otherwise only the rest counts: 10
    // ordered, 4 delivered at 2.50 gives 15.00.
    row.fixed.insert({{"DURATION", durationOf(operation.priority)},
                      {"QTY", row.qty},
                      {"TOTALCOST", item.fixedPrice ? item.totalCost : Money(row.qty * item.unitCost)},
                      {"CUSTPO", job.custPo},
                      {"CUSTNAME", getNameByRef(store, job.nameRef)},
                      {"DESCRIP1", Text<80>(memoLines(item.notes).value(0))},
                      {"NAMEREF", job.nameRef},
                      {"ESTHOURS", operation.leadHours}});
    return row;
}

void addToTotal(AnalysisRow& total, const AnalysisRow& row)
{
    total.fixed["TOTALCOST"] = total.fixed.value("TOTALCOST").number() + row.fixed["TOTALCOST"].number();
    // A new total has no hours yet, so the first row gives it its length; later rows have the same
    // number of keys and change nothing here.
    total.hours.resize(row.hours.size());
    for (size_t key = 0; key < row.hours.size(); ++key)
        total.hours[key] += row.hours[key];
}

// The default priority counts as the scheduler's only together with a scheduled time or date.
bool hasSchedulersPriority(const QrnItem& item)
{
    return item.priority == defaultPriority && (!item.schedTime.isBlank() || !item.schedDate.isEmpty());
}

void clearSchedulersPriorities(Store& store, const std::vector<QrnItem>& items)
{
    // Leaves before a transaction is opened if nothing may be written or nothing needs clearing.
    if (store.isReadOnly() || std::ranges::none_of(items, hasSchedulersPriority))
        return;
    const auto clear = [](QrnItem& item) {
        // The stored row is tested again, since it may have changed since the copy in items was
        // read. Those copies are not altered.
        if (hasSchedulersPriority(item)) {
            item.priority = {};
            item.schedTime = {};
            item.schedDate = {};
        }
    };
    store.write([&] {
        for (const QrnItem& item : items | std::views::filter(hasSchedulersPriority))
            store.updateAll(QrnItem::byKey(item.item()), clear);
    });
}

} // namespace

Sheet resourceAnalysis(Store& store, const MilestoneCriteria& criteria, Date today)
{
    const QStringList keys = keysOf(criteria.resources);
    QStringList headings = analysisColumns;
    for (const QString& key : keys)
        headings << key << "TOT" + key;
    Sheet sheet(headings);

    std::map<Text<30>, AnalysisRow> totals;
    eachMilestone(store, criteria, today, [&](const QrnRout& operation, const QrnItem& item) {
        // Items whose material is due on or after the plan date are left out of the analysis,
        // though not out of runningLate.
        if (item.matlDue >= criteria.planTo)
            return;
        AnalysisRow row = operationRow(store, operation, item);
        // Every key gets an entry, zero where it does not match, to keep the columns in step. With
        // keys "MI" and "MILL", an operation on "MILL 1" has its hours under both.
        for (const QString& key : keys)
            row.hours.push_back(isOfKey(operation, key, criteria) ? Money(operation.leadHours) : Money());
        sheet.add(row.cells());
        addToTotal(totals[operation.machine], row);
    });
    // The map is ordered by machine, so the totals follow the operations in that order.
    for (auto& [machine, total] : totals) {
        total.fixed.insert({{"DESC", "Total"},
                            {"MACHINE", machine.isBlank() ? "(Machine Not Specified)" : machine.str()},
                            {"DURATION", 0},
                            {"QTY", Quantity()},
                            {"UNITCOST", Money()},
                            {"ESTHOURS", Quantity()}});
        sheet.add(total.cells());
    }
    return sheet;
}

Sheet runningLate(Store& store, const MilestoneCriteria& criteria, const WorkingDays& days, Date today)
{
    std::vector<QrnItem> items;
    eachMilestone(store, criteria, today, [&](const QrnRout&, const QrnItem& item) {
        // An item comes once for each matching operation. Only the last one kept is compared, so
        // this relies on an item's operations coming one after another.
        if (items.empty() || items.back().recNo != item.recNo)
            items.push_back(item);
    });
    clearSchedulersPriorities(store, items);

    Sheet sheet({"PREFIX",   "JOBNO",     "ITEMNO",    "QTY",      "UOM",      "CLIENTDRG", "REVNO",
                 "UNITCOST", "TOTALCOST", "DELIVERED", "DATEREQD", "MATLSPEC", "SIZE",      "DRAWINGNO",
                 "DRGREV",   "POITEM",    "MATLDUE",   "MACHINE",  "DURATION", "STARTBY"});
    for (const QrnItem& item : items) {
        // The copies still hold the priorities just cleared in the store, so the scheduler's must
        // be told apart again here and counted as no duration.
        const SmallInteger duration = hasSchedulersPriority(item) ? SmallInteger() : durationOf(item.priority);
        // Counts back in working days: 3 days before a Friday is the Tuesday, if the days between
        // are worked.
        const Date startBy = days.getDate(item.dateReqd, -int(duration.whole()));
        // An item is listed if its start is due today or earlier, or would fall before its
        // material arrives.
        if (startBy <= today || startBy < item.matlDue) {
            NamedValues values = Sheet::storedValuesOf(item);
            values.insert({{"DURATION", duration}, {"STARTBY", startBy}});
            sheet.addNamed(values);
        }
    }
    return sheet;
}

} // namespace qv
