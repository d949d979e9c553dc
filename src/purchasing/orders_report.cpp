/*
 * Selects order lines for the orders report and shapes them into preview rows or one of two
 * spreadsheets. selectLines filters orders first and then their lines, walking by supplier; the
 * outputs sort their own copy by order and line number. The full spreadsheet adds a column for
 * each resource, filled from the routes of the job items that the lines name.
 */
#include "purchasing/orders_report.h"

#include "library/colours.h"
#include "library/lookups.h"
#include "library/memo.h"

namespace qv {
namespace {

// The width to which resourceList pads a name. ResourceHours compares the listed names with padded
// machine names, so the two widths have to agree.
constexpr int resourceLetters = 30;
// Limits the resource columns that the full spreadsheet can gain beside its fixed ones.
constexpr int mostResources = 190;
// simplifiedSheet names the DESCRIP columns one by one, so a change here has to be made there too.
constexpr int descriptionLines = 4;
constexpr int descriptionLetters = 249;

bool takesOrder(Store& store, OrderSelection::Status status, const QrnOrder& order)
{
    if (status == OrderSelection::ZeroValue)
        return order.totalOrd == 0;
    // Incomplete invoicing is judged on the whole order: its invoice text must not be fully
    // invoiced and its colour must be green. Other statuses pass here and are decided line by line
    // in hasStatus.
    return status != OrderSelection::InvoicingIncomplete ||
           (orderInvoice(order.purchInv) != Extent::Full && orderColour(store, order.orderNo) == colour::green);
}

/// A line of no quantity, or received beyond its quantity, counts both as outstanding and as received.
bool hasStatus(OrderSelection::Status status, const QrnOitem& line)
{
    if (line.qty == 0 || status == OrderSelection::All || status == OrderSelection::ZeroValue)
        return true;
    // Of 10 ordered, 4 received is outstanding only, 10 is received only, and 12 is both.
    // Incomplete invoicing takes the same branch as received.
    return status == OrderSelection::Outstanding ? line.received != line.qty : line.received >= line.qty;
}

bool takesLine(Store& store, const OrderSelection& selection, const QrnOitem& line)
{
    // The customer comes last because it needs a lookup through the job, which is thus made only
    // for lines that pass the other tests.
    return selection.due.holds(line.dateReqd) && hasStatus(selection.status, line) &&
           (selection.job.jobNo.isBlank() || line.job() == selection.job) &&
           (selection.customer.isBlank() || getNameRefByJobNo(store, line.job()) == selection.customer);
}

void sortByNumber(std::vector<ReportedLine>& lines)
{
    std::ranges::stable_sort(lines, std::less(),
                             [](const ReportedLine& row) { return std::tie(row.line.orderNo, row.line.orderItem); });
}

QString descriptionLine(const QrnOitem& line, int at)
{
    // value() gives an empty string past the last line, so short notes need no check.
    return memoLines(line.notes).value(at).left(descriptionLetters);
}

/// The hours that job items' routes spend on the listed resources, which are numbered as they are first met.
class ResourceHours {
public:
    ResourceHours(Store& store, const std::vector<ReportedLine>& lines, const Memo& resources)
    {
        const QStringList listed = linesOf(resources);
        for (const ReportedLine& row : lines) {
            // Several lines may name one item, and reading its route again would count the hours
            // twice. The entry is made even if no operation matches, which of() relies on.
            const auto [hours, isNew] = byItem_.try_emplace(row.line.item());
            if (!isNew)
                continue;
            for (const QrnRout& operation : store.rows(QrnRout::byKey(row.line.item())))
                if (operation.leadHours != 0 && listed.contains(operation.machine.padded()))
                    add(hours->second, operation);
        }
    }

    const QStringList& names() const { return names_; }
    // The item must belong to one of the lines given to the constructor, or at() throws. A
    // resource the item does not use gives a default Money.
    Money of(const ItemKey& item, const QString& name) const { return byItem_.at(item).value(name); }

private:
    void add(QHash<QString, Money>& hours, const QrnRout& operation)
    {
        // Once the limit is reached a further resource gets no column; its hours are still added
        // up but nothing asks for them.
        if (!names_.contains(operation.machine.str()) && names_.size() < mostResources)
            names_ << operation.machine;
        hours[operation.machine] += operation.leadHours;
    }

    // In the order first met, which is also the order of the columns.
    QStringList names_;
    std::map<ItemKey, QHash<QString, Money>> byItem_;
};

} // namespace

QString OrderSelection::subtitle() const
{
    // Indexed by the status itself, so the texts must follow the order of its values.
    constexpr const char* subtitles[] = {"Outstanding Items Only", "Received Items Only", "All Orders",
                                         "Zero Value Orders Only", "Received but Invoicing Incomplete"};
    return subtitles[status];
}

std::vector<ReportedLine> selectLines(Store& store, const OrderSelection& selection,
                                      const std::function<bool()>& carryOn)
{
    std::vector<ReportedLine> taken;
    const auto visit = [&](const QrnOrder& order) {
        if (!takesOrder(store, selection.status, order))
            return;
        // Taken by non-const reference so that a chosen line can be moved into the result instead
        // of copied.
        for (QrnOitem& line : store.rows(QrnOitem::byKey(order.orderNo)))
            if (takesLine(store, selection, line))
                taken.push_back({std::move(line), order.nameRef, order.currency});
    };
    // When carryOn ends the walk, the lines found so far are returned with no sign that they are
    // incomplete; the caller has to ask carryOn again.
    store.each(selection.supplier.isBlank() ? QrnOrder::bySupplier() : QrnOrder::bySupplier(selection.supplier), visit,
               carryOn);
    return taken;
}

Memo resourceList(const Memo& typed)
{
    Memo list;
    for (const QString& name : linesOf(typed))
        if (!isBlank(name))
            list += padRight(name, resourceLetters) + crlf;
    return list;
}

std::vector<NamedValues> reportRows(Store& store, std::vector<ReportedLine> lines)
{
    // The lines are passed by value, so sorting leaves the caller's order alone.
    sortByNumber(lines);
    std::map<CompanyRef, QString> names;
    std::vector<NamedValues> rows;
    for (const auto& [line, supplier, currency] : lines) {
        // Remembers each supplier's name, which saves a lookup for every further line from the
        // same one.
        if (!names.contains(supplier))
            names[supplier] = getNameByRef(store, supplier);
        NamedValues& row = rows.emplace_back(valuesOf(line));
        row.insert({{"SUPPLIER", supplier}, {"SUPPNAME", names[supplier]}, {"CURRENCY", currency}});
        // Counts from 0 in the notes but from 1 in the field names: DESCRIP1 to DESCRIP4. Missing
        // lines give empty fields, so each row has all four.
        for (int at = 0; at < descriptionLines; ++at)
            row.insert("DESCRIP" + QString::number(at + 1), descriptionLine(line, at));
    }
    return rows;
}

Sheet simplifiedSheet(Store& store, const std::vector<ReportedLine>& lines)
{
    QStringList columns = Sheet::plainFields(QrnOitem::table());
    columns.removeAll("FLAG");
    // The added names must be spelt as reportRows inserts them, since they pick the values out of
    // its rows.
    return Sheet::of(reportRows(store, lines),
                     columns + QStringList{"SUPPLIER", "SUPPNAME", "DESCRIP1", "DESCRIP2", "DESCRIP3", "DESCRIP4"});
}

Sheet fullSheet(Store& store, std::vector<ReportedLine> lines, const Memo& resources)
{
    // Built before the sort, so the resource columns follow the order in which the lines were
    // selected, not the order of the rows.
    const ResourceHours hours(store, lines, resources);
    sortByNumber(lines);
    // These headings and the cells of each row below are matched by position alone; a change to
    // one needs the same change in the other.
    QStringList headings{"ORDERNO",   "ORDERITEM", "PREFIX",   "JOBNO",    "ITEMNO",   "QTY",
                         "CLIENTDRG", "DATEREQD",  "MATLSPEC", "SUPPLIER", "DESCRIP1", "Comments"};
    // Each resource under its name as the list holds it, in full.
    for (const QString& name : hours.names())
        headings << padRight(name, resourceLetters);
    Sheet sheet(headings);
    for (const auto& [line, supplier, currency] : lines) {
        Sheet::Row row{line.orderNo,
                       line.orderItem,
                       line.prefix,
                       line.jobNo,
                       line.itemNo,
                       line.qty,
                       line.clientDrg,
                       line.dateReqd,
                       line.matlSpec,
                       supplier,
                       descriptionLine(line, 0),
                       line.comments};
        // The hours belong to the job item, so lines that name the same item each show the same
        // figures, and adding up a column counts them repeatedly.
        for (const QString& name : hours.names())
            row.push_back(hours.of(line.item(), name));
        sheet.add(std::move(row));
    }
    return sheet;
}

} // namespace qv
