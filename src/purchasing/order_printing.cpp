/*
 * Gathers an order and its lines into a printout and, once printing succeeds, records that the
 * order has been printed.
 */
#include "purchasing/order_printing.h"

namespace qv {

Printout orderPrintout(Store& store, const QrnOrder& order)
{
    const QString stamp = order.updateTime;
    // Undoes the stamp written by stampAmendment: the date key stands before the first hyphen and
    // everything after it is the time.
    const QString amended = (Date::fromKey(stamp.section('-', 0, 0)).shown() + ' ' + stamp.section('-', 1)).trimmed();
    return {.layout = "PRNORDER",
            .rows = rowsOf(store.rows(QrnOitem::byKey(order.orderNo))),
            .values = valuesOf(order, {{"COPYNO", 0}, {"AMENDED", amended}}),
            .name = "Order " + order.orderNo.trimmed()};
}

void sendOrder(App& app, const QrnOrder& order, Output where, const Printout& printout)
{
    // print() comes first, so a failed or abandoned print leaves the order unmarked. An order
    // already marked is not written again.
    if (print(app, where, printout) && where != Output::PreviewOnly && !order.printed)
        app.store().update(order, [](QrnOrder& row) { row.printed = true; });
}

} // namespace qv
