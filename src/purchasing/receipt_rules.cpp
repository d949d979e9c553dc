/*
 * Keeps an order line's received quantity in step with the receipt lines booked against it. The
 * job passes from the order to the note and from the note to its lines, so a note has to be stored
 * before receive can add to it. receive and deleteReceiptLine change the receipt line and the
 * order line inside one write, so the two cannot part.
 */
#include "purchasing/receipt_rules.h"

#include "library/numbering.h"
#include "platform/values/checks.h"

namespace qv {
namespace {

Range<QrnOitem> orderLineOf(const QrnRitem& line)
{
    return QrnOitem::byKey(line.orderNo, line.orderItem);
}

} // namespace

void checkOrderExists(Store& store, const QrnReceipt& note)
{
    if (!store.any(QrnOrder::byKey(note.orderNo)))
        refuseAt(note.orderNo, "Sorry - That Order Number Does Not Exist, Try Again");
}

QrnReceipt addNewReceipt(Store& store, const QrnReceipt& note)
{
    return store.write([&] {
        if (store.any(QrnReceipt::byKey(note.receiptNo)))
            refuseAt(note.receiptNo, "Sorry - That Receipt Number Already Exists, Try Again");
        checkOrderExists(store, note);
        QrnReceipt added = note;
        added.setJob(store.get<QrnOrder>(note.orderNo).job());
        return store.insert(added);
    });
}

Decimal outstandingFor(Store& store, const QrnRitem& line)
{
    const auto ordered = store.get(orderLineOf(line));
    return ordered.qty - ordered.received;
}

void receive(Store& store, QrnRitem line)
{
    store.write([&] {
        line.setJob(store.require<QrnReceipt>(line.receiptNo).job());
        line.receiptItem = nextNumber(store, QrnRitem::byKey(line.receiptNo), &QrnRitem::receiptItem);
        store.insert(line);
        store.update(store.require(orderLineOf(line)), [&](QrnOitem& ordered) { ordered.received += line.qty; });
    });
}

void deleteReceiptLine(Store& store, const QrnRitem& line)
{
    store.write([&] {
        const auto stored = store.reread(line);
        if (!stored)
            throw Vanished();
        // Uses the quantity as stored now, not the caller's copy. The total stops at zero: 5
        // received less a stored 8 gives 0, not -3.
        store.updateAll(orderLineOf(*stored),
                        [&](QrnOitem& ordered) { ordered.received = larger(ordered.received - stored->qty, 0); });
        store.erase(line);
    });
}

} // namespace qv
