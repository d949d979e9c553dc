// Receipts that came late, and overdue order lines of which nothing has come.
#include "library/lookups/documents.h"
#include "reports/listings.h"

namespace qv {
namespace {

/// A receipt line that came late or, with no note, an order line that is overdue.
struct LateRow {
    // Kept whole, because the printout takes its values from the line and adds the receipt's to
    // them.
    QrnOitem line;
    CompanyRef nameRef;
    Date dateRaised;
    DocumentNo receiptNo;
    Quantity recpQty;
    Quantity qtyLeft;
};

// Gathers rows and sums while the order lines are walked, with one call of add for each line. A
// line can give several rows, one for each late receipt.
struct Tally {
    void add(Store& store, const LateSelection& selection, const QrnOitem& line, const CompanyRef& supplier)
    {
        // The sums are of quantities, not of lines: one line for 10 adds 10.
        totalItems += line.qty;
        const auto receipts = store.rows(QrnRitem::byOrder(line.orderNo, line.orderItem));
        for (const QrnRitem& receipt : receipts) {
            const auto note = store.find<QrnReceipt>(receipt.receiptNo);
            // A receipt line whose note cannot be found is not judged late, yet it still counts
            // below as something having come.
            if (!note || !selection.isLate(line.dateReqd, note->dateRaised))
                continue;
            lateItems += receipt.qty;
            // The supplier on the note comes first; the order's is used when the note has none.
            rows.push_back({line, note->nameRef.isBlank() ? supplier : note->nameRef, note->dateRaised, note->receiptNo,
                            receipt.qty, receipt.qtyLeft});
        }
        // With 10 ordered and 6 received, 4 are added as undelivered but get no row, whether or
        // not the 6 were late. With no receipts an overdue line adds its full 10 and a row without
        // a receipt number; one not yet overdue adds nothing.
        if (!receipts.empty()) {
            undelivered += line.qty - line.received;
        } else if (selection.isOverdue(line.dateReqd)) {
            undelivered += line.qty;
            rows.push_back({.line = line, .nameRef = supplier, .qtyLeft = line.qty});
        }
    }

    std::vector<LateRow> rows;
    Decimal totalItems;
    Decimal lateItems;
    Decimal undelivered;
};

} // namespace

Printout lateReceiptsPrintout(Store& store, const LateSelection& selection, const std::function<bool()>& carryOn)
{
    Tally tally;
    const auto examine = [&](const QrnOitem& line) {
        // The date is tested first, which saves looking up the supplier for lines outside the
        // period.
        if (!selection.required.holds(line.dateReqd))
            return;
        if (const CompanyRef supplier = getNameRefByOrderNo(store, line.orderNo); selection.takes(supplier))
            tally.add(store, selection, line, supplier);
    };
    store.each(QrnOitem::byKey(), examine, carryOn);
    // Rows that agree in supplier, order, item and date stay in the order in which they were read.
    std::ranges::stable_sort(tally.rows, {}, [](const LateRow& row) {
        return std::tie(row.nameRef, row.line.orderNo, row.line.itemNo, row.dateRaised);
    });

    Printout printout{.layout = "PRNLATERECEIPTS",
                      .values = {{"SELECTION", selection.shown()},
                                 {"ALLOWEXTRA", selection.allowExtra},
                                 {"TOTALITEMS", tally.totalItems},
                                 {"LATEITEMS", tally.lateItems},
                                 {"UNDELIVERED", tally.undelivered}}};
    // Made after the sort, so the printed rows follow it.
    for (const LateRow& row : tally.rows)
        printout.rows.push_back(valuesOf(row.line, {{"NAMEREF", row.nameRef},
                                                    {"DATERAISED", row.dateRaised},
                                                    {"RECEIPTNO", row.receiptNo},
                                                    {"RECPQTY", row.recpQty},
                                                    {"QTYLEFT", row.qtyLeft}}));
    return printout;
}

} // namespace qv
