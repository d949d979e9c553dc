/*
 * Adds and deletes the lines of invoices and credit notes, keeping each item's invoiced quantity
 * in step with them. Both go through one helper, which turns the sign for a credit note and holds
 * the result within the item's limits. The other functions write nothing: they work out how much
 * of an item may still be invoiced or credited, and whether a serial has been credited already.
 */
#include "invoicing/bill_lines.h"

#include "invoicing/bill_rules.h"
#include "library/numbering.h"

namespace qv {
namespace {

/// A negative quantity gives it back. The item may have been purged since.
void moveInvoiced(Store& store, const QrnBill& bill, const ItemKey& key, const Decimal& qty)
{
    // An invoice line of 5 adds 5 and a credit note line of 5 takes 5 off. Deleting passes the
    // quantity negated, so deleting that credit note line adds the 5 again.
    const Decimal change = isCreditNote(bill) ? -qty : qty;
    if (const auto item = store.find<QrnItem>(key))
        store.update(*item, [&](QrnItem& row) {
            // The result stays between 0 and the item's quantity: 8 invoiced of 10, plus 5, gives
            // 10.
            row.invoiced = change < 0 ? larger(row.invoiced + change, 0) : smaller(row.invoiced + change, row.qty);
        });
}

} // namespace

Decimal leftToInvoice(Store& store, const QrnBitem& offered)
{
    const auto item = store.get<QrnItem>(offered.item());
    return item.qty - item.invoiced;
}

Decimal leftToCredit(Store& store, const QrnBill& creditNote, const QrnBitem& offered)
{
    // The largest single line of the item on the credited invoice sets the limit, not their sum.
    // Lines of 3 and 5 with 4 left give 4; no line gives no more than 0.
    Decimal most;
    for (const QrnBitem& invoiced : store.rows(QrnBitem::byItem(offered.item(), creditNote.creditInv)))
        most = larger(most, invoiced.qty);
    return smaller(most, offered.qtyLeft);
}

Decimal deliveredToInvoice(Store& store, const QrnBitem& offered)
{
    // With 10 delivered, 4 invoiced and 5 left, 6 are uninvoiced but only 5 are given. If 12 were
    // invoiced already, the result is 0 and not -2.
    return larger(smaller(offered.despQty - store.get<QrnItem>(offered.item()).invoiced, offered.qtyLeft), 0);
}

bool isCredited(Store& store, const QrnBill& creditNote, const QrnBids& serial)
{
    const auto uses = store.rows(QrnBids::byItem(serial.item(), serial.idType, serial.idDesc));
    return std::ranges::any_of(uses, [&](const QrnBids& use) {
        const auto holder = store.get<QrnBill>(use.billNo);
        // The same serial on the invoice itself, or on a credit note for another invoice, does not
        // count.
        return isCreditNote(holder) && holder.creditInv == creditNote.creditInv;
    });
}

void addBillLines(Store& store, const QrnBill& bill, const std::vector<BillOffer>& taken)
{
    store.write([&] {
        // The bill may have been deleted since it was opened, and its lines must not be stored
        // without it.
        if (!store.reread(bill))
            throw Vanished();
        // Each offer is copied, so the numbers and costs filled in here do not reach the caller's
        // own list.
        for (auto [line, serials] : taken) {
            // The next number is taken from the stored lines, so each line must be inserted before
            // the one after it is numbered.
            line.billItem = nextNumber(store, QrnBitem::byKey(bill.billNo), &QrnBitem::billItem);
            // A fixed price is for the whole line: a unit cost of 50 with a quantity of 3 comes to
            // 50 if fixed, and to 150 if not.
            line.totalCost = line.fixedPrice ? Decimal(line.unitCost) : line.unitCost * line.qty;
            store.insert(line);
            moveInvoiced(store, bill, line.item(), line.qty);
            // Serial numbers start again from 1 on each line, and take the line number given
            // above.
            for (int number = 0; QrnBids & serial : serials) {
                serial.billItem = line.billItem;
                serial.idNo = lineSerialNo(++number);
                store.insert(serial);
            }
        }
    });
}

void deleteBillLine(Store& store, const QrnBill& bill, const QrnBitem& line)
{
    store.write([&] {
        // The quantity given back is that of the line as now stored, which may differ from the
        // caller's copy. A line that is already gone gives nothing back a second time.
        const auto stored = store.reread(line);
        if (!stored)
            throw Vanished();
        moveInvoiced(store, bill, stored->item(), -stored->qty);
        store.eraseAll(QrnBids::byKey(stored->billNo, stored->billItem));
        store.erase(*stored);
    });
}

} // namespace qv
