/*
 * Turns the finder's criteria into a range of orders to walk through and a test for each. The
 * range is narrowed by order number or by supplier where possible; lines and serial numbers are
 * looked up order by order in the test.
 */
#include "purchasing/order_search.h"

namespace qv {
namespace {

Range<QrnOitem> linesSought(const OrderCriteria& criteria, Range<QrnOitem> lines)
{
    // Each call narrows the result of the one before, so the conditions add up on the same line.
    lines = criteria.description.narrow(lines, &QrnOitem::notes);
    lines = criteria.workscope.narrow(lines, &QrnOitem::workscope);
    lines = criteria.partNo.narrow(lines, &QrnOitem::partNo);
    lines = criteria.clientDrg.narrow(lines, &QrnOitem::clientDrg);
    lines = criteria.matlSpec.narrow(lines, &QrnOitem::matlSpec);
    return criteria.size.narrow(lines, &QrnOitem::size);
}

/// Always in number order, so the supplier's tag serves only for one whole supplier.
Range<QrnOrder> ordersToExamine(const DocumentNo& orderNo, const CompanyCriterion& supplier)
{
    if (!orderNo.isBlank())
        return QrnOrder::byKey(orderNo);
    // An empty key means the supplier criterion does not come down to one supplier, so all orders
    // are walked by number and passes() does the filtering.
    const auto suppliersOwn = supplier.rowsBy(QrnOrder::bySupplier);
    return suppliersOwn.key.empty() ? QrnOrder::byKey() : suppliersOwn;
}

} // namespace

Search<QrnOrder> orderSearch(Store& store, const OrderCriteria& criteria, bool backwards)
{
    const CompanyCriterion supplier(store, criteria.sought.nameRef);
    const auto orders = ordersToExamine(criteria.sought.orderNo, supplier);
    // `criteria` is held by reference and must outlive the returned search; `supplier` is a local
    // and is therefore copied.
    const auto passes = [&store, &criteria, supplier](const QrnOrder& order) {
        const auto someRowPasses = [&store](const Selection& rows) {
            // With no conditions the answer is yes without a query, so an order that has no lines
            // or serial numbers can still be found.
            return rows.conditions.empty() || store.any(rows);
        };
        return supplier.passes(order.nameRef) && someRowPasses(linesSought(criteria, QrnOitem::byKey(order.orderNo))) &&
               someRowPasses(criteria.serialNo.narrow(QrnOids::byKey(order.orderNo), &QrnOids::idDesc));
    };
    return {backwards ? orders.reversed() : orders, passes};
}

} // namespace qv
