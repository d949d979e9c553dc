// An order's invoices received and its comments, and the notes that go on every order.
#include "library/dialogs.h"
#include "library/memo.h"
#include "purchasing/forms/order_forms.h"
#include "purchasing/invoices_received.h"

namespace qv {
namespace {

// Edits the invoice text of one order on a copy. The basis and total in `values` are derived from
// that text for display; only the text is stored.
class PurchInv : public AppForm {
public:
    PurchInv(App& app, const QrnOrder& stored)
        : AppForm(app, "PURCHINV", "Invoices Received"), order(stored), invoices(stored.purchInv),
          values(invoiceValuesOf(invoices))
    {
        constexpr int guidanceLetters = 32;
        // Replaces basis and total together, so they always come from the same text. By the
        // guidance on the form, its two sample lines make 222.50 + 1,333.50 = 1,556.00.
        const auto recalculate = [this] { values = invoiceValuesOf(invoices); };
        const Item guidance = Column{
            label("Enter your incoming invoice details in the box to the right. If you use a '@' symbol to separate "
                  "the invoice number from its value, Quernvale will be able to work out the total cost for you.")
                .width(guidanceLetters),
            label("For Example:"), label("INV1234 @ 222.50\nINV1784 @ £1,333.50").monospaced(),
            label("Quernvale will recalculate when you 'tab off' the data entry box or click on the 'Recalculate "
                  "Total' - and show its basis for the total in the grey box on the right side of this form.")
                .width(guidanceLetters)};
        layOut(heading("Invoices Received"),
               Row{guidance, memo({}, invoices).named("Invoices").monospaced().width(72).lines(16).onLeave(recalculate),
                   display({}, values.basis).named("Values").monospaced().width(14).lines(16)},
               Buttons{button("Recalculate Total", recalculate),
                       display({}, values.total).named("Total").mask("999999999.99").width(14)},
               Buttons{primary("&Save Invoice Details", [this] { save(memoTrim(invoices)); }),
                       button("Mark as &Complete and Save ", [this] { save(markedComplete(invoices)); }), quit()});
    }

private:
    void save(const Memo& text)
    {
        // Sets the one field on the row that `update` supplies and does not write back the form's
        // copy of the order. Both save buttons end here, one with the trimmed text and the other
        // with what `markedComplete` makes of it.
        store().update(order, [&](QrnOrder& row) { row.purchInv = text; });
        finish();
    }

    QrnOrder order;
    Memo invoices;
    // Must stay declared after `invoices`: members are initialised in the order of declaration,
    // and the constructor works this one out from `invoices`.
    InvoiceValues values;
};

} // namespace

void invoicesReceived(App& app, const QrnOrder& order)
{
    PurchInv(app, order).run();
}

void orderComments(App& app, const QrnOrder& order)
{
    // The callback refers to `app` and `order` by reference, so it may be used only while this
    // call is running. It sets the comments and no other field of the row.
    editNotes(app, {"ORDERCOMMENTS", "Editing Order Comments", "Comments", "&Save Comments"}, order.comments,
              [&](const Memo& text) { app.store().update(order, [&](QrnOrder& row) { row.comments = text; }); });
}

void editOrderNotes(App& app)
{
    const NotesEditor editor{.name = "PORDERNOTES",
                             .title = "Modifying Purchase Order Notes",
                             .caption = "Purchase Order Notes",
                             .saveCaption = "&Save Purchase Order Notes",
                             .fixedPitch = true};
    // These notes are a setting and not part of an order. They are loaded from the store each time
    // the editor opens, and trimmed before they are saved.
    editNotes(app, editor, loadSettings(app.store()).orderNotes,
              [&](const Memo& notes) { app.changeSetting(&Settings::orderNotes, memoTrim(notes)); });
}

} // namespace qv
