/*
 * Keeps an order consistent with the rows that refer to it by number or copy its values: lines,
 * serial numbers and receipt notes. Each operation that touches several rows does so inside one
 * store.write, with its checks in there too. Totals are derived from the stored lines by
 * totalled(), and updateTotals() stores them after a change.
 */
#include "purchasing/order_rules.h"

#include "attachments/attachments.h"
#include "library/lookups/parameters.h"
#include "library/numbering.h"

namespace qv {

bool isOrderNoTaken(Store& store, const DocumentNo& orderNo)
{
    return store.any(QrnOrder::byKey(orderNo)) || store.any(QrnReceipt::byOrder(orderNo)) ||
           store.any(QrnCons::byOrder(orderNo));
}

DocumentNo nextOrderNo(Store& store)
{
    DocumentNo orderNo = nextNumber(store, &QrnOrder::orderNo);
    // nextNumber looks at orders, while receipt and consignment notes may still name a deleted
    // one. If it proposes 500 and a receipt note names 500, the answer is 501 when that is free.
    // Nothing is reserved, so addNewOrder tests again.
    while (isOrderNoTaken(store, orderNo))
        orderNo = orderNo.next();
    return orderNo;
}

QrnOrder addNewOrder(Store& store, const QrnOrder& order)
{
    return store.write([&] {
        if (isOrderNoTaken(store, order.orderNo))
            refuseAt(order.orderNo, "Sorry - That Order Number Already Exists, Try Again");
        return store.insert(order);
    });
}

void saveOrder(Store& store, const QrnOrder& original, const QrnOrder& edited)
{
    store.write([&] {
        store.save(original, edited);
        if (edited.item() != original.item()) {
            // Generic because lines and serial numbers are different row types. Each line of the
            // order takes the new item, even one that named a different item before.
            const auto follow = [&](auto& row) { row.setItem(edited.item()); };
            store.updateAll(QrnOitem::byKey(original.orderNo), follow);
            store.updateAll(QrnOids::byKey(original.orderNo), follow);
        }
        // Runs last, because carriage or the VAT band may have been edited; it reads the order
        // again and so sees what was just saved.
        updateTotals(store, original);
    });
}

QrnOrder copyOrder(Store& store, const QrnOrder& source, Date today, const QString& userName)
{
    return store.write([&] {
        // Starts from the stored order rather than the caller's possibly older copy. Lines are
        // copied below, but their serial number rows are not.
        auto copy = store.require<QrnOrder>(source.orderNo);
        copy.orderNo = nextOrderNo(store);
        for (QrnOitem line : store.rows(QrnOitem::byKey(source.orderNo))) {
            line.orderNo = copy.orderNo;
            line.received = 0;
            // copy.dateRaised still holds the source's date here. Raised 1 March, required 15
            // March and copied on 10 June gives 24 June. A line without a date stays without one.
            if (!line.dateReqd.isEmpty())
                line.dateReqd = today + (line.dateReqd - copy.dateRaised);
            store.insert(line);
        }
        // Must stay after the loop, which measures each line's delay from the old date. The fields
        // cleared below tell what happened to the source: its invoices, amendments, printing and
        // approval.
        copy.dateRaised = today;
        copy.raisedBy = userName;
        copy.purchInv.clear();
        copy.updateBy = {};
        copy.updateTime = {};
        copy.printed = false;
        copy.approvedBy = copy.approvedTm = {};
        copy.approvedDt = {};
        return store.insert(copy);
    });
}

void requireSupplier(Store& store, const CompanyRef& supplier)
{
    if (supplier.isBlank())
        refuseAt(supplier, "You must complete a new Supplier Reference");
    const auto company = store.find<QrnNm>(supplier);
    if (!company)
        refuseAt(supplier, "There is no Company with the Reference : " + supplier.trimmed());
    // Accepts a supplier ("S") or a company that is both customer and supplier ("B").
    if (company->compType != "S" && company->compType != "B")
        refuseAt(supplier, supplier.trimmed() + " is not a Supplier");
}

void moveOrder(Store& store, const DocumentNo& orderNo, const CompanyRef& supplier)
{
    // One function for the order and its receipt notes, so that they cannot end up naming
    // different suppliers.
    const auto move = [&](auto& row) { row.nameRef = supplier; };
    store.write([&] {
        requireSupplier(store, supplier);
        store.update(store.require<QrnOrder>(orderNo), move);
        store.updateAll(QrnReceipt::byOrder(orderNo), move);
    });
}

void checkOrderCanBeDeleted(Store& store, const QrnOrder& order)
{
    // Receipt notes do not prevent deletion; isOrderNoTaken keeps the number from being used again
    // while they name it.
    if (store.any(QrnOitem::byKey(order.orderNo)))
        refuse("Items Exist - Cannot Delete");
    if (hasAttachments(store, AttachmentOwner::of(order)))
        refuse("Attachments Exist - Cannot Delete");
}

QrnOrder totalled(Store& store, QrnOrder order)
{
    order.totalNet = 0;
    // Only the total cost is read from each line, so the other fields of `line` are not to be
    // relied on here.
    for (const QrnOitem& line : store.rows(QrnOitem::byKey(order.orderNo).reading(&QrnOitem::totalCost)))
        order.totalNet += line.totalCost;
    // With net 100, carriage 10 and a rate of 20, VAT is 110 * 20 / 100 = 22 and the order total
    // 132.
    order.totalVat = (order.totalNet + order.carriage) * getVatRateByBand(store, order.vatBand) / 100;
    order.totalOrd = order.totalNet + order.totalVat + order.carriage;
    for (const Money& total : {order.totalNet, order.totalVat, order.totalOrd})
        if (!total.fits(Money::width, Money::places))
            refuse("The Order's Total would be too large to be stored");
    return order;
}

void updateTotals(Store& store, const QrnOrder& order)
{
    const auto stored = store.reread(order);
    // An order that has vanished is passed over. The totals are worked out again inside the
    // update, from the row as it is then and not from the earlier reading.
    if (stored && valuesOf(totalled(store, *stored)) != valuesOf(*stored))
        store.update(order, [&](QrnOrder& row) { row = totalled(store, row); });
}

} // namespace qv
