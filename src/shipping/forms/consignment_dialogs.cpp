// Adding and editing a consignment note's header.
#include "companies/companies.h"
#include "library/lookups/companies.h"
#include "library/numbering.h"
#include "purchasing/purchasing.h"
#include "shipping/consignment_rules.h"
#include "shipping/forms/shipping_forms.h"

namespace qv {
namespace {

// What adding and editing a note have in common: the note, the boxes bound to it, the pickers and
// the closing checks. The derived dialogs supply the number control and the save button, and do
// the storing.
class ConsignmentDialog : public Dialog<QrnCons> {
protected:
    using Dialog::Dialog;

    void layOutWith(Control& consignNo, Control& save)
    {
        const auto takePrefix = [this] {
            // When a saved note is edited the customer box starts blank, so passing through it
            // must not replace the prefix that the note already has.
            if (!customer.isBlank())
                note.prefix = store().get(QrnNm::byKey().beginningWith(customer)).prefix;
        };
        const auto pickOrder = [this] {
            note.orderNo = ordPicker(app, customer).value_or(QrnOrder()).orderNo;
            focus(note.orderNo);
        };
        const auto pickDestination = [this] {
            // Leaving the picker without a company keeps the destination as it is. Choosing one
            // replaces the whole text with that company's delivery address.
            if (const auto company = pickCompany(app))
                note.destined = getDelAddressByRef(store(), company->nameRef);
            focus(note.destined);
        };
        layOut(Row{Fields{consignNo, customerBox(*this, "Customer", customer).onLeave(takePrefix),
                          shippedJobBoxes(*this, customer, note.prefix, note.jobNo),
                          Row{text("Order No.", note.orderNo).upper().rightAligned(),
                              pictureButton("search", "Orders", pickOrder)},
                          date("Date Raised", note.dateRaised), text("Raised By", note.raisedBy),
                          text("Carrier", note.carrier)},
                   Column{memo("Destination", note.destined).width(40).lines(7),
                          Buttons{pictureButton("search", "Companies", pickDestination)}}},
               consignmentMemos(*this, note.notes, note.comments), Buttons{save, quit()});
    }

    /// The checks with which both dialogs end.
    bool isConfirmed(const QString& question)
    {
        // These four are the only fields demanded of both dialogs. The customer, job and order may
        // stay blank.
        require(note.dateRaised, "You Must Complete the Date Raised");
        require(note.raisedBy, "You Must Complete the Raised By");
        require(note.carrier, "You Must Complete the Carrier");
        require(note.destined, "You Must Complete the Destination");
        // Asked only after the checks, so that a yes leads straight to storing.
        return confirm(question);
    }

    QrnCons note;
    CompanyRef customer; ///< not stored: it gives the prefix, and narrows the pickers
};

// Starts a new note from the next number, today's date and the user's name. The stored note is the
// dialog's result, and the caller can go on from it to the lines.
class AddConsignment : public ConsignmentDialog {
public:
    AddConsignment(App& app, const std::optional<ConsignmentKeys>& keys)
        : ConsignmentDialog(app, "ADDCONSIGNMENT", "Adding New Consignment Note")
    {
        note.consignNo = nextNumber(store(), &QrnCons::consignNo);
        note.dateRaised = app.today();
        note.raisedBy = app.userName();
        // A caller that already knows the customer, job and order passes them in. They are then
        // filled, and typing starts at the date instead.
        if (keys) {
            customer = keys->nameRef;
            note.setJob(keys->job);
            note.orderNo = keys->orderNo;
            focus(note.dateRaised);
        }
        // The proposed number can be overtyped, which is why saving checks that it is filled in
        // and free.
        layOutWith(text("Consignment No.", note.consignNo).upper().rightAligned(),
                   primary("&Save New Consignment & Start Entering Details Now", [this] { save(); }));
    }

private:
    void save()
    {
        require(note.consignNo, "You Must Complete the Consignment Note Number");
        // Spares the user the remaining checks and the question when the number is taken. It does
        // not replace the check in addNewConsignment, which is made within the write, because
        // another workstation may store the same number while the question is open.
        if (store().any(QrnCons::byKey(note.consignNo)))
            refuseAt(note.consignNo, "Sorry - That Consignment Note Number Already Exists Try Again");
        // Answering no stores nothing and leaves the dialog open with its entries.
        if (isConfirmed("Save New Consignment Note & Start Entering Details Now"))
            finish(addNewConsignment(store(), note));
    }
};

// Changes a stored note in place and gives no result back.
class EditConsignment : public ConsignmentDialog {
public:
    EditConsignment(App& app, const QrnCons& original)
        : ConsignmentDialog(app, "EDITCONSIGNMENT", "Modifying Consignment Note")
    {
        note = original;
        // Holds a copy of the note as it was opened, since the store is given both that and the
        // edited one.
        const auto save = [this, original] {
            if (!isConfirmed("Save Changes to Consignment Note"))
                return;
            store().save(original, note);
            close();
        };
        // The number is displayed only, because the note's lines are found by it and would lose
        // their note if it changed.
        layOutWith(display("Consignment No.", note.consignNo), primary("&Save Changes", save));
        focus(note.notes);
    }
};

} // namespace

std::optional<QrnCons> addConsignment(App& app, const std::optional<ConsignmentKeys>& keys)
{
    return AddConsignment(app, keys).run();
}

void editConsignment(App& app, const QrnCons& note)
{
    EditConsignment(app, note).run();
}

} // namespace qv
