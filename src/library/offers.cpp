/*
 * Turns what is still open on a job, an invoice or an order into proposed document lines, built in
 * memory and returned without being stored. Each assistant walks its source rows and has the item
 * details copied by lineFor, so that they reach every kind of document alike. Finished rows are
 * skipped, except by creditWizard, which takes every line. Deliveries and bills also get the
 * serial numbers that may go with the line; receipts carry none.
 */
#include "library/offers.h"

#include "library/lookups/items.h"

namespace qv {
namespace {

// Must be called before the new offer is appended: with two already in the list it gives 3. Source
// rows that are skipped use up no number.
ItemNo numberAfter(const auto& offers)
{
    return ItemNo::of(std::ssize(offers) + 1);
}

template <class Line> Line lineFor(const auto& source, const Decimal& left)
{
    Line line;
    line.setItem(source.item());
    // Only creditWizard can hand in a negative quantity, as it passes the invoiced one untested;
    // such a line then has nothing left to take.
    line.qtyLeft = larger(left, 0);
    line.uom = source.uom;
    line.clientDrg = source.clientDrg;
    line.revNo = source.revNo;
    line.notes = source.notes;
    return line;
}

template <class Serial> Serial serialFor(const auto& line, const QString& text)
{
    Serial serial;
    serial.setItem(line.item());
    serial.idType = idType::serial;
    serial.idDesc = text;
    return serial;
}

/// The item's serial numbers that no document with rows of this kind carries.
template <class Serial> QStringList unusedSerials(Store& store, const ItemKey& item)
{
    // Serial stands for the document's own table of numbers, so one already delivered is still
    // offered for invoicing until a row of QrnBids carries it.
    QStringList unused;
    for (const QrnIds& serial : store.rows(QrnIds::byKey(item, idType::serial)))
        if (!store.any(Serial::byItem(item, idType::serial, serial.idDesc)))
            unused << serial.idDesc;
    return unused;
}

QStringList uncreditedSerials(Store& store, const QrnBitem& invoiced)
{
    // A use counts only on a credit note, type "C", raised against this same invoice. A row on an
    // ordinary invoice, or on a credit of another one, leaves the number on offer.
    const auto isCredit = [&](const QrnBids& use) {
        const auto document = store.get<QrnBill>(use.billNo);
        return document.billType == "C" && document.creditInv == invoiced.billNo;
    };
    QStringList uncredited;
    for (const QrnBids& serial : store.rows(QrnBids::byKey(invoiced.billNo, invoiced.billItem, idType::serial)))
        if (std::ranges::none_of(store.rows(QrnBids::byItem(serial.item(), idType::serial, serial.idDesc)), isCredit))
            uncredited << serial.idDesc;
    return uncredited;
}

DeliveryOffer deliveryOffer(const DocumentNo& despNo, const ItemNo& number, const QrnItem& item,
                            const QStringList& serials)
{
    DeliveryOffer offer{lineFor<QrnDitem>(item, item.qty - item.delivered)};
    offer.line.despNo = despNo;
    offer.line.despItem = number;
    for (const QString& text : serials) {
        QrnDids& serial = offer.serials.emplace_back(serialFor<QrnDids>(item, text));
        serial.despNo = despNo;
        serial.despItem = number;
    }
    return offer;
}

/// The source is a job item or an invoice line.
BillOffer billOffer(const DocumentNo& billNo, const ItemNo& number, const auto& source, const Decimal& left,
                    const Decimal& delivered, const QStringList& serials)
{
    BillOffer offer{lineFor<QrnBitem>(source, left)};
    offer.line.billNo = billNo;
    offer.line.billItem = number;
    offer.line.despQty = delivered;
    offer.line.unitCost = source.unitCost;
    offer.line.fixedPrice = source.fixedPrice;
    for (const QString& text : serials) {
        QrnBids& serial = offer.serials.emplace_back(serialFor<QrnBids>(source, text));
        serial.billNo = billNo;
        serial.billItem = number;
    }
    return offer;
}

} // namespace

std::vector<DeliveryOffer> despWizard(Store& store, const DocumentNo& despNo, const JobKey& job)
{
    std::vector<DeliveryOffer> offers;
    store.each(QrnItem::byKey(job), [&](const QrnItem& item) {
        if (item.delivered < item.qty)
            offers.push_back(
                deliveryOffer(despNo, numberAfter(offers), item, unusedSerials<QrnDids>(store, item.item())));
    });
    return offers;
}

std::vector<BillOffer> billWizard(Store& store, const DocumentNo& billNo, const JobKey& job)
{
    std::vector<BillOffer> offers;
    store.each(QrnItem::byKey(job), [&](const QrnItem& item) {
        // Undelivered items are left out, but the delivered quantity sets no limit: with 10
        // ordered, 4 delivered and 3 invoiced, qtyLeft is 7 and despQty is 4.
        if (item.invoiced < item.qty && item.delivered > 0)
            offers.push_back(billOffer(billNo, numberAfter(offers), item, item.qty - item.invoiced, item.delivered,
                                       unusedSerials<QrnBids>(store, item.item())));
    });
    return offers;
}

std::vector<BillOffer> creditWizard(Store& store, const DocumentNo& creditNo, const DocumentNo& creditInv)
{
    std::vector<BillOffer> offers;
    store.each(QrnBitem::byKey(creditInv), [&](const QrnBitem& invoiced) {
        offers.push_back(billOffer(creditNo, numberAfter(offers), invoiced, invoiced.qty, invoiced.despQty,
                                   uncreditedSerials(store, invoiced)));
    });
    return offers;
}

std::vector<QrnRitem> receiptWizard(Store& store, const DocumentNo& receiptNo)
{
    std::vector<QrnRitem> offers;
    store.each(QrnOitem::byKey(store.require<QrnReceipt>(receiptNo).orderNo), [&](const QrnOitem& ordered) {
        if (ordered.received >= ordered.qty)
            return;
        auto line = lineFor<QrnRitem>(ordered, ordered.qty - ordered.received);
        line.receiptNo = receiptNo;
        line.receiptItem = numberAfter(offers);
        // Ties the line to its order line, whose number can differ: when the first of three order
        // lines is complete, receipt item 1 stands for order item 2.
        line.orderNo = ordered.orderNo;
        line.orderItem = ordered.orderItem;
        offers.push_back(line);
    });
    return offers;
}

} // namespace qv
