/*
 * Changes an order line together with what depends on it: its serial number rows and the amendment
 * stamp on its order. Adding and saving check the line's own figures first, then do the rest
 * inside one store.write. There the order's totals are tested after the line is stored, because
 * the sum is taken from stored lines. Renumbering carries the serial rows along through a map from
 * old to new numbers.
 */
#include "purchasing/line_rules.h"

#include "jobs/item_rules.h"
#include "platform/values/checks.h"
#include "purchasing/order_rules.h"

namespace qv {
namespace {

void stampAmendment(App& app, const DocumentNo& orderNo)
{
    const auto order = app.store().require<QrnOrder>(orderNo);
    // An order that has not been printed has no paper copy to differ from, so it gets no stamp.
    if (order.printed)
        app.store().update(order, [&](QrnOrder& row) {
            row.updateBy = app.userName();
            // orderPrintout splits this at the first hyphen into date and time, so the two must
            // change together.
            row.updateTime = app.today().key() + '-' + app.clock.time();
        });
}

void checkLineTotal(const QrnOitem& line)
{
    checkDiscount(line);
    // The total is calculated, not typed, so the refusal points at the price, which the user can
    // correct.
    if (!line.totalCost.fits(Money::width, Money::places))
        refuseAt(line.unitCost, "The Price times the Quantity is too large for the Total Cost");
}

void checkOrderTotals(Store& store, const DocumentNo& orderNo)
{
    // Called only for its refusal of totals that do not fit; the result is discarded and nothing
    // is written. updateTotals in order_rules.cpp does the storing.
    totalled(store, store.require<QrnOrder>(orderNo));
}

void addSerials(Store& store, const QrnOitem& line, const QStringList& texts)
{
    int count = 0;
    // Each text becomes a row with the line's order, number and job item, numbered from 1 in the
    // order given. Adding a line keeps the order of entry, while saving one passes sorted texts.
    for (QrnOids serial : serialRowsOf(texts)) {
        serial.orderNo = line.orderNo;
        serial.orderItem = line.orderItem;
        serial.setItem(line.item());
        serial.idType = idType::serial;
        serial.idNo = runningNo(++count);
        store.insert(serial);
    }
}

} // namespace

QStringList textsOf(const SerialRows& rows)
{
    QStringList texts;
    // Blank rows are dropped here, so they neither take a number nor make two lists look
    // different.
    for (const QrnOids& row : rows)
        if (!row.idDesc.isBlank())
            texts << row.idDesc;
    return texts;
}

SerialRows serialRowsOf(const QStringList& texts)
{
    SerialRows rows;
    for (const QString& text : texts)
        rows.emplace_back().idDesc = text;
    return rows;
}

Money totalOf(const QrnOitem& line)
{
    // A fixed price is for the whole line and ignores the quantity. At price 10, quantity 3 and
    // discount 25, the total is 30 - 7.5 = 22.5; with a fixed price it is 10 - 2.5 = 7.5.
    const Decimal base = line.fixedPrice ? Decimal(line.unitCost) : line.unitCost * line.qty;
    return base - base * line.discount / 100;
}

void checkDiscount(const QrnOitem& line)
{
    // Exactly 100 is accepted and brings the line to nothing.
    if (line.discount > 100)
        refuseAt(line.discount, "The Discount cannot be more than 100%");
}

void describeFromJobItem(Store& store, QrnOitem& line)
{
    // Overwrites these fields in the caller's line, including anything already typed there, but
    // stores nothing itself.
    const auto item = store.get<QrnItem>(line.item());
    line.notes = item.notes;
    line.partNo = item.drawingNo;
    line.clientDrg = item.clientDrg;
    line.revNo = item.revNo;
    line.matlSpec = item.matlSpec;
    line.size = item.size;
}

ItemNo lineNoAfter(Store& store, const DocumentNo& orderNo, ItemNo orderItem)
{
    // Moves on at least once, then past numbers that receipt lines still name: after 3, with a
    // receipt against 4, the result is 5. Existing order lines are not looked at, so the caller
    // should start from the last one. A blank ends the search when the numbers run out.
    do
        orderItem = itemNoAfter(orderItem);
    while (!orderItem.isBlank() && store.any(QrnRitem::byOrder(orderNo, orderItem)));
    return orderItem;
}

void checkLineNoIsFree(Store& store, const QrnOitem& line)
{
    // Looks at order lines as well as receipt lines, since a receipt may still name a line that
    // has been deleted.
    if (store.any(QrnOitem::byKey(line.orderNo, line.orderItem)) ||
        store.any(QrnRitem::byOrder(line.orderNo, line.orderItem)))
        refuseAt(line.orderItem, "Sorry - That Item Number Already Exists, Try Again");
}

QrnOitem addLine(App& app, const QrnOitem& line, const QStringList& serials)
{
    Store& store = app.store();
    checkLineTotal(line);
    return store.write([&] {
        // Tested inside the write, next to the insert that relies on it, because the number was
        // chosen earlier in a form.
        checkLineNoIsFree(store, line);
        const auto added = store.insert(line);
        addSerials(store, line, serials);
        checkOrderTotals(store, line.orderNo);
        stampAmendment(app, line.orderNo);
        return added;
    });
}

void saveLine(App& app, const QrnOitem& original, const QrnOitem& edited, QStringList originalSerials,
              QStringList serials)
{
    Store& store = app.store();
    checkLineTotal(edited);
    // Both lists are sorted so that only their contents count: B, A against A, B is no change. The
    // sorted order also becomes the numbering if the rows are written again.
    originalSerials.sort();
    serials.sort();
    store.write([&] {
        store.save(original, edited);
        // Another workstation may have changed the price while this one changed the quantity.
        const QrnOitem line = store.update(original, [](QrnOitem& row) { row.totalCost = totalOf(row); });
        // Limited to serial numbers, so identity rows of other types on the same line survive the
        // rewrite.
        const auto stored = QrnOids::byKey(line.orderNo, line.orderItem, idType::serial);
        if (serials != originalSerials) {
            store.eraseAll(stored);
            addSerials(store, line, serials);
        } else if (edited.itemNo != original.itemNo) {
            // The same serials on a line that now names another job item only need that reference
            // changed; their numbers and texts stay.
            store.updateAll(stored, [&](QrnOids& serial) { serial.jobItem = line.itemNo; });
        }
        checkOrderTotals(store, line.orderNo);
        stampAmendment(app, line.orderNo);
    });
}

void deleteLine(App& app, const QrnOitem& line)
{
    Store& store = app.store();
    store.write([&] {
        // Read again because the line may have been deleted elsewhere since it was listed;
        // Vanished then ends the write before anything is erased.
        const auto stored = store.reread(line);
        if (!stored)
            throw Vanished();
        // No type is given here, unlike in saveLine, so identity rows of every type go with the
        // line.
        store.eraseAll(QrnOids::byKey(stored->orderNo, stored->orderItem));
        store.erase(line);
        stampAmendment(app, line.orderNo);
    });
}

bool canRenumberLines(Store& store, const DocumentNo& orderNo)
{
    return !store.any(QrnRitem::byOrder(orderNo));
}

void renumberLines(Store& store, const DocumentNo& orderNo)
{
    store.write([&] {
        // Asked again inside the write, since goods may have been received after the caller last
        // looked.
        if (!canRenumberLines(store, orderNo))
            refuse("Items have been received - Cannot Renumber");
        std::map<ItemNo, ItemNo> numbers;
        ItemNo last;
        store.updateAll(QrnOitem::byKey(orderNo), [&](QrnOitem& line) {
            last = last.next();
            numbers[line.orderItem] = last;
            line.orderItem = last;
        });
        store.updateAll(QrnOids::byKey(orderNo), [&](QrnOids& serial) {
            // A serial row whose number matches no line keeps it; indexing the map without this
            // test would give it a blank one.
            if (numbers.contains(serial.orderItem))
                serial.orderItem = numbers[serial.orderItem];
        });
    });
}

} // namespace qv
