// Adding and editing a receipt note's header.
#include "library/numbering.h"
#include "library/selection.h"
#include "purchasing/forms/order_forms.h"
#include "purchasing/receipt_rules.h"

namespace qv {
namespace {

// Holds the note being entered, with the layout and closing checks that adding and editing share.
// A derived constructor has to fill `note` before it calls layOutWith, which builds the controls
// on that object's fields.
class ReceiptDialog : public Dialog<QrnReceipt> {
protected:
    using Dialog::Dialog;

    // The receipt number and save controls come from the caller because they differ between the
    // two dialogs. With orderIsFixed, the supplier and order number are disabled and the order
    // picker is hidden.
    void layOutWith(Control& receiptNo, bool orderIsFixed, Control& save)
    {
        // Leaving the supplier box replaces whatever contact was there with the one on the
        // supplier's record.
        const auto takeContact = [this] { note.contact = store().get<QrnNm>(note.nameRef).contact; };
        const auto pickOrder = [this] {
            note.orderNo = ordPicker(app, note.nameRef).value_or(QrnOrder()).orderNo;
            focus(note.orderNo);
        };
        layOut(
            Fields{receiptNo,
                   supplierBox(*this, "Supplier", note.nameRef).required().onLeave(takeContact).enabled(!orderIsFixed),
                   Row{text("Order No.", note.orderNo).upper().rightAligned().enabled(!orderIsFixed),
                       pictureButton("search", "Orders", pickOrder).shown(!orderIsFixed)},
                   date("Date Raised", note.dateRaised), text("Raised By", note.raisedBy),
                   text("Contact", note.contact), memo("Notes / Comments", note.notes).width(56).lines(6)},
            Buttons{save, quit()});
    }

    /// The checks with which both dialogs end.
    bool isConfirmed(const QString& question)
    {
        // Date and name are demanded before the question is put, so nobody is asked to confirm a
        // note that would then be turned down.
        require(note.dateRaised, "You Must Complete the Date Raised");
        require(note.raisedBy, "You Must Complete the Raised By");
        return confirm(question);
    }

    // A working copy: typing changes only this, and the store sees it when a save action runs.
    QrnReceipt note;
};

class AddReceipt : public ReceiptDialog {
public:
    // A given order number means the note is raised from that order, so supplier and order are
    // locked; without one, the supplier is only a proposal.
    AddReceipt(App& app, const CompanyRef& supplier, const std::optional<DocumentNo>& orderNo)
        : ReceiptDialog(app, "ADDRECEIPT", "Adding New Receipt Note")
    {
        // The number is proposed when the dialog opens but not reserved, which is why save() looks
        // for it again.
        note.receiptNo = nextNumber(store(), &QrnReceipt::receiptNo);
        note.nameRef = supplier;
        note.orderNo = orderNo.value_or(DocumentNo());
        note.dateRaised = app.today();
        note.raisedBy = app.userName();
        layOutWith(text("Receipt Note No.", note.receiptNo).rightAligned(), orderNo.has_value(),
                   primary("&Save New Receipt & Start Entering Details Now", [this] { save(); }));
        // With the order fixed, the supplier box is disabled, so entry starts at the date instead.
        orderNo ? focus(note.dateRaised) : focus(note.nameRef);
    }

private:
    void save()
    {
        require(note.nameRef, "You Must Complete the Supplier Code");
        require(note.receiptNo, "You Must Complete the Receipt Number");
        if (store().any(QrnReceipt::byKey(note.receiptNo)))
            refuseAt(note.receiptNo, "Sorry - That Receipt Number Already Exists Try Again");
        require(note.orderNo, "You Must Complete the Order Number");
        checkOrderExists(store(), note);
        // A declined question leaves the dialog open with its entries; otherwise the result of
        // addNewReceipt goes to finish().
        if (isConfirmed("Save New Receipt Now & Start Entering Details Now"))
            finish(addNewReceipt(store(), note));
    }
};

class EditReceipt : public ReceiptDialog {
public:
    EditReceipt(App& app, const QrnReceipt& original) : ReceiptDialog(app, "EDITRECEIPT", "Modifying Receipt Note")
    {
        note = original;
        // `original` is captured by value because the button runs this after the constructor has
        // returned. The store gets it beside the edited note, to have both states of the row.
        const auto save = [this, original] {
            if (!isConfirmed("Save Receipt Details"))
                return;
            store().save(original, note);
            close();
        };
        // The number is only displayed and the order is fixed, so an edit here cannot move the
        // note to another number, supplier or order.
        layOutWith(display("Receipt Note No.", note.receiptNo), true, primary("&Save Receipt Note Details", save));
        focus(note.notes);
    }
};

} // namespace

std::optional<QrnReceipt> addReceipt(App& app, const CompanyRef& supplier, const std::optional<DocumentNo>& orderNo)
{
    return AddReceipt(app, supplier, orderNo).run();
}

void editReceipt(App& app, const QrnReceipt& note)
{
    EditReceipt(app, note).run();
}

} // namespace qv
