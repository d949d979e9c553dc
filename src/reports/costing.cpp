/*
 * Builds a costing sheet by collecting rows for one job at a time and then filing them under the
 * job's key. For each job the rows are added first and closeJob follows, even when nothing was
 * added; result comes last. Both public functions drive the same Coster: the work in progress
 * gives it a closing date, which filters items and order lines, and the costing of a single job
 * gives none. Progress text is left in a shared member for the watcher to show.
 */
#include "reports/costing.h"

#include "library/lookups/documents.h"

#include <map>

namespace qv {
namespace {

constexpr int describedLetters = 100;

// Either the row of an item, with its sums in orders and actHours, or one itemised line with a
// value and a flag of 1. Itemised lines leave orders and actHours at zero, otherwise closeJob
// would count the same amount twice.
struct CostRow {
    ItemKey item; ///< without an item number for what was ordered against the job itself
    Text<30> machine;
    Money orders;
    Money actHours;
    QString batchInv; ///< at most 100 characters, its blanks kept
    Money orderVal;
    int orderFlag = 0;
    Money labourVal; ///< hours, not money
    int labourFlag = 0;
};

// The headings must keep the order and the conditions of the cells in cellsOf.
Sheet blankSheet(Itemising itemising)
{
    QStringList headings{"PREFIX", "JOBNO", "ITEMNO", "ORDERS", "ACTHOURS", "BATCHINV"};
    if (itemising.orders)
        headings += {"ORDERVAL", "ORDERFLAG"};
    if (itemising.hours)
        headings += {"LABOURVAL", "LABOURFLAG", "MACHINE"};
    return Sheet(headings);
}

Sheet::Row cellsOf(const CostRow& row, Itemising itemising)
{
    // Six fixed cells, two for orders and three for hours.
    constexpr int mostCells = 11;
    Sheet::Row cells;
    cells.reserve(mostCells);
    cells.insert(cells.end(),
                 {row.item.job.prefix, row.item.job.jobNo, row.item.itemNo, row.orders, row.actHours, row.batchInv});
    if (itemising.orders)
        cells.insert(cells.end(), {row.orderVal, row.orderFlag});
    if (itemising.hours)
        cells.insert(cells.end(), {row.labourVal, row.labourFlag, row.machine});
    return cells;
}

class Coster {
public:
    /// Without a closing date every item and order line counts.
    Coster(Store& store, Itemising itemising, std::optional<Date> closingDate)
        : store_(store), itemising_(itemising), closingDate_(closingDate)
    {
    }

    /// The job's own row comes with the first of its items that counts. False when none does.
    bool addItemsOf(const JobKey& job)
    {
        bool started = false;
        for (const QrnItem& item : store_.rows(QrnItem::byKey(job).reading(&QrnItem::qty, &QrnItem::machine))) {
            itemText_ = doing = (item.prefix.padded() + item.jobNo).trimmed() + " : " + item.itemNo;
            // With 10 ordered and 6 invoiced by the closing date the item counts; with 10 invoiced
            // it is passed over. An item of quantity 0 is passed over too, since invoiced never
            // gives less than 0.
            if (closingDate_ && item.qty <= invoiced(item.item()))
                continue;
            // The flag is set even when the first item has no number. Such an item's row already
            // stands for the job itself, and a second one would double its orders.
            if (!std::exchange(started, true) && !item.itemNo.isBlank())
                addOrders({job}, item.machine);
            // Hours are added to the row just made, while the job's own row above gets orders
            // alone.
            addHours(addOrders(item.item(), item.machine));
        }
        return started;
    }

    /// Adds the row with its itemised order lines, and gives its place.
    size_t addOrders(const ItemKey& item, const Text<30>& machine)
    {
        // A place and not a reference, because adding itemised rows can move the vector's
        // contents.
        const size_t place = rows_.size();
        rows_.push_back({item, machine});
        for (const QrnOitem& line : store_.rows(QrnOitem::byItem(item))) {
            // Quantities must match: with 10 ordered, 10 received by the closing date counts and 6
            // does not.
            if (closingDate_ && received(line) != line.qty)
                continue;
            rows_[place].orders += line.totalCost;
            if (itemising_.orders)
                rows_.push_back({.item = item,
                                 .machine = machine,
                                 .batchInv = describe(line),
                                 .orderVal = line.totalCost,
                                 .orderFlag = 1});
        }
        return place;
    }

    /// After each job's rows have been added. The jobs can come in any order.
    void closeJob(const JobKey& job)
    {
        // Totals are taken from the rows before they are cleared for the next job. A job without
        // rows leaves no entry in the map, so closing it has no effect on the sheet.
        for (const CostRow& row : rows_) {
            totals_.orders += row.orders;
            totals_.actHours += row.actHours;
            byJob_[job].push_back(cellsOf(row, itemising_));
        }
        rows_.clear();
    }

    // Moves the stored rows into the sheet, so it is to be called once, after the last closeJob.
    // The map gives the jobs in order of their keys.
    Costing result()
    {
        Sheet sheet = blankSheet(itemising_);
        sheet.add(cellsOf(totals_, itemising_));
        for (auto& [job, rows] : byJob_)
            for (Sheet::Row& row : rows)
                sheet.add(std::move(row));
        return {std::move(sheet), totals_.orders, totals_.actHours};
    }

    // What is being looked at now, read by the functions that call the watcher.
    QString doing;

private:
    /// Whenever they were worked.
    void addHours(size_t place)
    {
        const auto route =
            QrnRout::byKey(rows_[place].item).reading(&QrnRout::actHours, &QrnRout::desc, &QrnRout::machine);
        for (const QrnRout& operation : store_.rows(route)) {
            rows_[place].actHours += operation.actHours;
            // Operations without hours would add empty lines. The new rows go behind the item's
            // own, whose place stays right.
            if (itemising_.hours && operation.actHours > 0)
                rows_.push_back({.item = operation.item(),
                                 .machine = operation.machine,
                                 .batchInv = operation.desc,
                                 .labourVal = operation.actHours,
                                 .labourFlag = 1});
        }
    }

    // The parts are padded so that they line up from row to row; a long note is what gets cut.
    QString describe(const QrnOitem& line)
    {
        return cutTo(line.orderNo.padded() + ' ' + line.orderItem.padded() + ' ' +
                         getNameRefByOrderNo(store_, line.orderNo).padded() + ' ' + line.notes,
                     describedLetters);
    }

    /// By the closing date, less what had been credited.
    Decimal invoiced(const ItemKey& item)
    {
        Decimal qty;
        for (const QrnBitem& line : store_.rows(QrnBitem::byItem(item).reading(&QrnBitem::qty))) {
            doing = itemText_ + " Bill " + line.billNo;
            const auto bill =
                store_.first(QrnBill::byKey(line.billNo).reading(&QrnBill::dateRaised, &QrnBill::billType));
            // The closing date must be set here, which addItemsOf has checked before calling. Type
            // "C" takes away: 10 billed and 4 credited give 6.
            if (bill && bill->dateRaised <= *closingDate_)
                qty = bill->billType == "C" ? qty - line.qty : qty + line.qty;
        }
        // Credits greater than the billed quantity count as nothing invoiced.
        return larger(qty, 0);
    }

    /// By the closing date.
    Decimal received(const QrnOitem& ordered)
    {
        Decimal qty;
        for (const QrnRitem& line : store_.rows(QrnRitem::byOrder(ordered.orderNo, ordered.orderItem))) {
            // The order line's number alone does not settle it: a receipt booked to another item
            // is left out.
            if (line.item() != ordered.item())
                continue;
            // The text names an item, so a receipt for the job itself leaves it alone.
            if (!line.itemNo.isBlank())
                doing = itemText_ + " Receipt " + line.receiptNo;
            const auto note = store_.first(QrnReceipt::byKey(line.receiptNo).reading(&QrnReceipt::dateRaised));
            if (note && note->dateRaised <= *closingDate_)
                qty += line.qty;
        }
        return qty;
    }

    Store& store_;
    Itemising itemising_;
    std::optional<Date> closingDate_;
    std::vector<CostRow> rows_; ///< of the job in hand
    std::map<JobKey, std::vector<Sheet::Row>> byJob_;
    CostRow totals_;
    // Kept apart from the progress text so that bill and receipt numbers replace one another and
    // do not pile up.
    QString itemText_;
};

} // namespace

Costing workInProgressCosting(Store& store, const WorkInProgressSelection& selection, Itemising itemising,
                              const ReportWatcher& watcher)
{
    Coster coster(store, itemising, selection.closingDate);
    const auto examine = [&](const QrnJob& job) {
        const bool ignored = selection.ignoreInvoiced && job.comments.contains("INVOICED IN SAGE", Qt::CaseInsensitive);
        if (job.status != "S" && job.dateRaised >= selection.openingDate && !ignored)
            coster.addItemsOf(job.job());
        coster.closeJob(job.job());
    };
    // In the order raised, which is how their items, orders and invoices lie in the file.
    const auto jobs = allOf<QrnJob>().reading(&QrnJob::prefix, &QrnJob::jobNo, &QrnJob::status, &QrnJob::dateRaised,
                                              &QrnJob::comments);
    // When the watcher ends the run early, the result holds just the jobs done so far. The caller
    // has to ask whether to carry on before using it.
    store.each(jobs, examine, [&] { return watcher(coster.doing); });
    watcher(coster.doing);
    return coster.result();
}

Costing jobCosting(Store& store, const QrnJob& job, Itemising itemising, const ReportWatcher& watcher)
{
    Coster coster(store, itemising, std::nullopt);
    const ItemKey jobItself{job.job()};
    store.read([&] {
        // A job with no items may still have orders against itself, and these get a row here. A
        // stopped job is left with the totals row, at zero.
        if (job.status != "S" && !coster.addItemsOf(job.job()) && store.any(QrnOitem::byItem(jobItself)))
            coster.addOrders(jobItself, {});
    });
    coster.closeJob(job.job());
    watcher(coster.doing);
    return coster.result();
}

} // namespace qv
