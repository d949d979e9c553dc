/*
 * Gathers job items with their route hours per machine and lays them out as a spreadsheet.
 * selectItems() walks the narrowest range the selection allows and hands the items that pass to
 * addItem(), which reads their operations. The machines found form one list shared by the report,
 * and each item keeps its hours by place in that list; it may therefore only grow at the end.
 * Sorting moves the items alone and leaves those places valid. itemSheet() then writes cells by
 * position, so the headings and the rows must be built in the same order.
 */
#include "jobs/item_report.h"

#include "library/lookups/companies.h"
#include "library/memo.h"

#include <span>

namespace qv {
namespace {

// 1200 items are written in batches of 500, 500 and 200, each within one store.read().
constexpr size_t itemsPerRead = 500;

// An item without a quantity counts as outstanding and as delivered. With a quantity of 10, 4
// delivered is outstanding and 10 is delivered, while 12 meets both tests, since it differs from
// 10 and is not below it. NotFullyInvoiced wants exactly 10 delivered and fewer than 10 invoiced.
bool hasStatus(const QrnItem& item, ItemSelection::Status status)
{
    switch (status) {
    case ItemSelection::Outstanding:
        return item.qty.isZero() || item.delivered != item.qty;
    case ItemSelection::Delivered:
        return item.qty.isZero() || item.delivered >= item.qty;
    case ItemSelection::NotFullyInvoiced:
        return item.qty > 0 && item.delivered == item.qty && item.invoiced < item.qty;
    case ItemSelection::All:
        break;
    }
    return true;
}

void addHours(std::vector<Text<30>>& machines, ReportedItem& reported, const QrnRout& operation)
{
    if (operation.machine.isBlank() || operation.leadHours.isZero())
        return;
    // For a machine not yet in the list, find() gives the end, so place equals the size of the
    // list.
    const int place = int(std::ranges::find(machines, operation.machine) - machines.begin());
    // Only a new machine can have this place, as known ones lie below it. Once 187 machines are
    // listed, the hours of further ones are left out, while known machines go on adding up.
    if (place == ItemReport::mostMachines)
        return;
    if (place == std::ssize(machines))
        machines.push_back(operation.machine);
    // A missing entry starts at zero, so two operations of 1.5 and 0.5 hours on one machine give
    // 2.
    reported.hours[place] += operation.leadHours;
}

void addItem(Store& store, ItemReport& report, const QrnJob& job, const QrnItem& item)
{
    // The reference stays valid through the loop because nothing else is added to report.items
    // meanwhile.
    ReportedItem& reported = report.items.emplace_back(ReportedItem{item, job.nameRef, job.custPo});
    for (const QrnRout& operation : store.rows(QrnRout::byKey(item.item()))) {
        addHours(report.machines, reported, operation);
        // The stamps count for operations without a machine or hours too, since addHours() returns
        // on its own for those.
        reported.withWorkshop |= !operation.wshopDate.isEmpty();
        reported.started |= !operation.startDate.isEmpty();
        reported.completed |= !operation.complDate.isEmpty();
    }
}

/// The headings before and after the machines' columns.
struct SheetColumns {
    QStringList before;
    QStringList after{"CUSTOMER", "CUSTNAME", "CUSTPO", "DESCRIP1"};
};

// The simplified layout has a fixed set of fields. The full one starts with the plain fields of
// the item table, so a new plain field there brings a new column here.
SheetColumns columnsFor(const ItemSheetOptions& options)
{
    SheetColumns columns;
    if (options.simplified) {
        columns.before += {"JOBNO",     "ITEMNO",    "QTY",      "UOM",      "CLIENTDRG", "REVNO",   "UNITCOST",
                           "TOTALCOST", "DELIVERED", "INVOICED", "DATEREQD", "FLAG",      "MATLDUE", "MACHINE"};
        columns.after += {"Notes", "Comments"};
    } else {
        columns.before = Sheet::plainFields(QrnItem::table());
        columns.after += {"DESCRIP2", "DESCRIP3", "DESCRIP4"};
        for (const auto& [wanted, heading] :
             {std::pair{options.serialNos, "SERIALNO"}, {options.traceNos, "TRACENO"}, {options.logNos, "LOGNO"}})
            if (wanted)
                columns.after << heading;
    }
    columns.before += {"WORKSHOP", "STARTED", "COMPLETED"};
    return columns;
}

NamedValues sheetValues(Store& store, const ReportedItem& reported, const ItemSheetOptions& options)
{
    using Cell = Text<249>;
    const QrnItem& item = reported.item;
    NamedValues values = reported.values();
    values["CUSTNAME"] = getNameByRef(store, reported.customer);
    const QStringList lines = memoLines(item.notes);
    // value() gives an empty string past the end, so notes of two lines fill DESCRIP1 and DESCRIP2
    // and leave the other two blank.
    for (int line = 0; line < 4; ++line)
        values[QString("DESCRIP%1").arg(line + 1)] = Cell(lines.value(line));
    // Each identifier as stored, in its 30 characters, the last one too.
    const auto ids = [&](bool wanted, const IdType& type) {
        return wanted ? cutTo(getIdsByJobItem(store, item.item(), type), Cell::width) : QString();
    };
    values["SERIALNO"] = ids(options.serialNos, idType::serial);
    values["TRACENO"] = ids(options.traceNos, idType::trace);
    values["LOGNO"] = ids(options.logNos, idType::log);
    // Replaces the bare number already set by values(), because the simplified layout has no
    // column for the prefix.
    if (options.simplified)
        values["JOBNO"] = item.prefix + item.jobNo;
    return values;
}

} // namespace

NamedValues ReportedItem::values() const
{
    NamedValues values = valuesOf(item);
    values.insert({{"WORKSHOP", withWorkshop ? "Y" : ""},
                   {"STARTED", started ? "Y" : ""},
                   {"COMPLETED", completed ? "Y" : ""},
                   {"CUSTOMER", customer},
                   {"CUSTPO", custPo}});
    return values;
}

// Sorting by key first, and stably by date and customer after that, keeps items of the same date
// and customer in key order. It also makes the result independent of any earlier sort.
void ItemReport::sort(bool byDateRequired)
{
    std::ranges::stable_sort(items, std::less(), [](const ReportedItem& row) { return row.item.item(); });
    if (byDateRequired)
        std::ranges::stable_sort(items, std::less(),
                                 [](const ReportedItem& row) { return std::pair(row.item.dateReqd, row.customer); });
}

ItemReport selectItems(Store& store, const ItemSelection& selection, const std::function<bool()>& between)
{
    ItemReport report;
    const auto consider = [&](const QrnItem& item) {
        // These tests need only the item itself, so they come before the job is looked up.
        if ((selection.flaggedOnly && !item.flag) || !selection.required.holds(item.dateReqd) ||
            !hasStatus(item, selection.status))
            return;
        const auto job = store.find<QrnJob>(item.job());
        // An item whose job is not found is left out, as are items of jobs with status "S". The
        // customer is tested here as well, because the walk by job number does not look at it.
        if (job && job->status != "S" && (selection.customer.isBlank() || job->nameRef == selection.customer))
            addItem(store, report, *job, item);
    };
    const auto considerJob = [&](const QrnJob& job) { store.each(QrnItem::byKey(job.job()), consider); };
    // A job number takes precedence over the customer in choosing the range to walk. That walk
    // covers a single job and does without the between callback.
    if (!selection.job.jobNo.isBlank())
        store.each(QrnItem::byKey(selection.job), consider);
    else if (!selection.customer.isBlank())
        store.each(QrnJob::byCustomer(selection.customer), considerJob, between);
    else
        store.each(QrnItem::byKey(), consider, between);
    return report;
}

Sheet itemSheet(Store& store, const ItemReport& report, const ItemSheetOptions& asked,
                const std::function<bool()>& between)
{
    ItemSheetOptions options = asked;
    // With no machines in the report the full layout is used, even if the simplified one was asked
    // for.
    options.simplified &= !report.machines.empty();
    const SheetColumns columns = columnsFor(options);
    QStringList headings = columns.before;
    for (const auto& machine : report.machines)
        headings << (options.simplified ? machine.str() : machine.padded());

    // By place and not by heading, since a machine may be called anything.
    Sheet sheet(headings + columns.after);
    const auto addRows = [&](const ReportedItem& reported) {
        const NamedValues values = sheetValues(store, reported, options);
        Sheet::Row row;
        for (const QString& name : columns.before)
            row.push_back(values[name]);
        // One cell for each machine of the report, zero where the item has no hours. Leaving a
        // cell out would shift the columns after it.
        for (int place = 0; place < std::ssize(report.machines); ++place)
            row.push_back(reported.hours.contains(place) ? reported.hours.at(place) : Money());
        // Two headings of the simplified layout are in mixed case, while the values are looked up
        // by upper case names.
        for (const QString& name : columns.after)
            row.push_back(values[name.toUpper()]);
        sheet.add(std::move(row));
        // Operations follow their item as rows of their own, with four blank cells first, so that
        // the text stands in the fifth and sixth columns.
        if (options.routeLines && !options.simplified)
            for (const QrnRout& operation : store.rows(QrnRout::byKey(reported.item.item())))
                sheet.add({{}, {}, {}, {}, "Op.:" + operation.opNo, operation.desc});
    };
    // between is asked before each batch, the first included. If it says no, the sheet is returned
    // with the rows added so far.
    for (std::span left(report.items); !left.empty() && (!between || between());) {
        const auto batch = left.first(std::min(left.size(), itemsPerRead));
        store.read([&] { std::ranges::for_each(batch, addRows); });
        left = left.subspan(batch.size());
    }
    return sheet;
}

} // namespace qv
