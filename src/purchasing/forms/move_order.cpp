// "Move Order Between Suppliers".
#include "library/selection.h"
#include "purchasing/order_rules.h"
#include "purchasing/purchasing.h"

namespace qv {
namespace {

// The supplier changes and the order keeps its number: the "To Order No." box only mirrors what is
// typed in `orderNo`, and `moveOrder` is given that one number.
class ChangOrder : public AppForm {
public:
    explicit ChangOrder(App& app) : AppForm(app, "CHANGORDER", "Move Order Between Suppliers")
    {
        layOut(messageLine(*this, message),
               Fields{supplierBox(*this, "From Supplier", from), text("Order No.", orderNo).upper().rightAligned(),
                      supplierBox(*this, "To Supplier", to),
                      display("To Order No.", [this] { return orderNo; }).width(DocumentNo::width).shownAtRight()},
               Buttons{primary("Move Order Now", [this] { move(); }), quit()});
    }

private:
    void move()
    {
        // No check hands back a result that is tested here, so a failing one has to end `move()`
        // itself. All of them come before the question, so the user is never asked to confirm a
        // move with a blank reference or an unknown order number.
        require(orderNo, "You must complete an Order Number. to change");
        require(to, "You must complete a new Supplier Reference");
        require(from, "You must complete an existing Supplier Reference");
        if (!store().any(QrnOrder::byKey(orderNo)))
            refuseAt(orderNo, "The specified Order does not exist : " + orderNo);
        requireSupplier(store(), to);
        if (!confirm("Change Supplier for Order: " + orderNo + crlf + crlf + "FROM : " + from + crlf + "TO : " + to))
            return;
        // Nothing closes the form afterwards, so the entries stay in their boxes after a move.
        moveOrder(store(), orderNo, to);
        inform("Done", "Changed");
    }

    const QString message = "Enter Details to Change Order";
    CompanyRef from;
    CompanyRef to;
    DocumentNo orderNo;
};

} // namespace

void changeOrderSupplier(App& app)
{
    ChangOrder(app).run();
}

} // namespace qv
