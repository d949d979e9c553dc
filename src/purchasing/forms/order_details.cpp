// The lines of one purchase order.
#include "library/colours.h"
#include "library/document_details.h"
#include "library/lookups.h"
#include "library/selection.h"
#include "purchasing/forms/order_forms.h"
#include "purchasing/line_rules.h"
#include "purchasing/order_rules.h"

namespace qv {
namespace {

// Lists the lines of the order that was passed in and keeps its own copy of the header. Lines are
// added and edited in further dialogs, while the schedule notes can be typed straight into the
// grid.
class OrderDetl : public DocumentDetails<QrnOitem> {
public:
    OrderDetl(App& app, const PurchasingLinks& purchasingLinks, const QrnOrder& shown)
        : DocumentDetails(app, "ORDERDETL", "Order", shown.orderNo, &QrnOitem::orderItem), links(purchasingLinks),
          order(shown)
    {
        listLines();
        // Works from whichever line is current, so the serial numbers shown belong to that line
        // and not to the whole order.
        const auto serials = [this] {
            return getOidsByOrderItem(store(), order.orderNo, lines.row().orderItem, idType::serial);
        };
        // Renumbering can change the number of the line the cursor stood on, so the cursor is put
        // back on the first line.
        const auto renumber = [this] {
            renumberLines(store(), order.orderNo);
            lines.goToFirst();
        };
        layOut(Row{Fields{display("Supplier", order.nameRef), jobDisplay(*this, "W.O.N.", order.prefix, order.jobNo),
                          display("Item No.", order.itemNo).shown(!settings().noOrderItemsOnPos)},
                   Fields{display("Date Raised", order.dateRaised), display("Raised By", order.raisedBy),
                          display("Contact", order.contact)},
                   display("Cast / Serial No.s", serials).lines(3)},
               lines.lines(12),
               Buttons{primary("Add &Item", [this] { add(); }), button("&Edit Item", [this] { edit(); }),
                       deleteButton([this](const QrnOitem& line) { deleteLine(this->app, line); }),
                       button("&Renumber Items", renumber).enabledWhen([this] {
                           return canRenumberLines(store(), order.orderNo);
                       }),
                       Stretch(), printedMarker(*this, [this] { return order.printed; }), quit()});
    }

private:
    void listLines()
    {
        firstColumns("Ord. Itm").expands().width(48);
        // Worked out for each row and not stored: 10 ordered and 4 received shows 6.
        lines.column("O/S", [](const QrnOitem& line) { return line.qty - line.received; }).width(9);
        lines.column("J.Item", &QrnOitem::itemNo).shown(!settings().noOrderItemsOnPos);
        lines.column("Schedule Notes", &QrnOitem::comments).editable().plain().width(30);
        // Green needs the two quantities to be equal: 10 of 10 is green, 4 of 10 is white.
        lines.colouredBy(
            [](const QrnOitem& line) { return line.qty == line.received ? colour::green : colour::white; });
    }

    // The header is fetched from the store again, so a new line is based on the order as it is now
    // and not on the copy taken when the form opened. The current line serves as the model, and
    // the cursor then goes to the line that `addOItem` gives back.
    void add() { lines.goTo(addOItem(app, links, store().require<QrnOrder>(order.orderNo), lines.row())); }

    // With no line to edit, the button acts as Add Item.
    void edit()
    {
        if (lines.isEmpty())
            add();
        else
            lines.forCurrent([this](const QrnOitem& line) { editOItem(app, links, line); })();
    }

    // Held by reference, so the caller's links must outlive the form.
    const PurchasingLinks& links;
    QrnOrder order;
};

} // namespace

void orderDetails(App& app, const PurchasingLinks& links, const QrnOrder& order)
{
    OrderDetl(app, links, order).run();
    // Has to follow `run()`, which returns when the form is done with: the lines may have changed
    // at any time until then.
    updateTotals(app.store(), order);
}

} // namespace qv
