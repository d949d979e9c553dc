// Adding and editing a delivery note's header.
#include "deliveries/delivering.h"
#include "deliveries/forms/note_forms.h"
#include "jobs/pickers.h"
#include "library/numbering.h"
#include "library/selection.h"

namespace qv {
namespace {

// Holds the one `note` that the fields edit in place, and the layout common to adding and editing.
// Derived classes fill `note` and supply the controls for its number and the save button.
class DespDialog : public Dialog<QrnDesp> {
protected:
    using Dialog::Dialog;

    void layOutWith(Control& despNo, const Item& customer, const Item& workOrder, Control& save)
    {
        layOut(Fields{despNo, customer, customerBox(*this, "Send To", note.despTo), workOrder,
                      date("Date Raised", note.dateRaised), text("Raised By", note.raisedBy),
                      text("Contact", note.contact), text("Customer P.O.", note.custPo),
                      memo("Notes / Comments", note.notes).width(56).lines(6)},
               Buttons{save, quit()});
    }

    void layOutForFixedJob(Control& despNo, Control& save)
    {
        layOutWith(despNo, display("Customer", note.nameRef),
                   jobDisplay(*this, "Work Order No.", note.prefix, note.jobNo), save);
    }

    void checkRaised()
    {
        require(note.dateRaised, "You Must Complete the Date Raised");
        require(note.raisedBy, "You Must Complete the Raised By");
    }

    QrnDesp note;
};

// With a job given, customer and work order are plain displays. Without one they can be entered,
// and leaving them pulls in details: the customer gives prefix and contact, the job then gives
// contact, P.O. and notes.
class AddDesp : public DespDialog {
public:
    AddDesp(App& app, const CompanyRef& customer, const std::optional<JobKey>& job)
        : DespDialog(app, "ADDDESP", "Adding New Delivery Note")
    {
        // A proposal that the user can overtype, which is why save() looks for a note with the
        // same number.
        note.despNo = nextNumber(store(), &QrnDesp::despNo);
        note.nameRef = customer;
        note.dateRaised = app.today();
        note.raisedBy = app.userName();
        Control& despNo = text("Delivery Note No.", note.despNo).rightAligned();
        Control& saveButton = primary("&Save New Delivery Note  & Enter Details", [this] { save(); });
        if (job) {
            // The job must be in `note` before fillFromJob, which looks it up from there.
            note.setJob(*job);
            fillFromJob();
            layOutForFixedJob(despNo, saveButton);
            focus(note.dateRaised);
        } else {
            layOutWith(despNo, customerBoxes(), jobBoxes(), saveButton);
            focus(note.nameRef);
        }
    }

private:
    Item customerBoxes()
    {
        // Sets the customer from code, so it calls fillFromCustomer itself to get the prefix and
        // contact.
        const auto forStock = [this] {
            note.nameRef = ownCompany;
            fillFromCustomer();
            focus(note.despTo);
        };
        return Row{customerBox(*this, "Customer", note.nameRef).onLeave([this] { fillFromCustomer(); }),
                   button("Stock", forStock).insteadOfEntry()};
    }

    Item jobBoxes()
    {
        // When nothing is picked the number is cleared and the prefix stays. The focus goes to the
        // job number so that leaving it runs fillFromJob.
        const auto pick = [this] {
            picked = jobPicker(app, note.nameRef);
            // The job may have been raised under a prefix that the customer has since changed.
            note.setJob(picked ? picked->job() : JobKey{note.prefix});
            focus(note.jobNo);
        };
        const QString caption = "Work Order No.";
        return Row{display(caption, note.prefix).named("Prefix"),
                   text({}, note.jobNo).named(caption).upper().rightAligned().onLeave([this] { fillFromJob(); }),
                   pictureButton("search", "Jobs", pick)};
    }

    void fillFromCustomer()
    {
        if (note.nameRef.isBlank())
            refuse();
        const auto customer = store().get<QrnNm>(note.nameRef);
        // A job picked for this same customer keeps its own prefix. If it was raised under A and
        // the customer now has B, passing through the customer box again leaves A; with another
        // customer or job number it brings in the customer's current prefix.
        const bool holdsPickedJob = picked && picked->nameRef == note.nameRef && picked->job() == note.job();
        if (!holdsPickedJob)
            note.prefix = customer.prefix;
        note.contact = customer.contact;
    }

    // Overwrites contact, P.O. and notes, even where the user has typed something, whenever it
    // runs with a job number filled in.
    void fillFromJob()
    {
        if (note.jobNo.isBlank())
            return;
        const auto job = store().get<QrnJob>(note.job());
        note.contact = job.contact;
        note.custPo = job.custPo;
        note.notes = job.notes;
    }

    // Entries are checked before the questions, so that the user is not asked to confirm a note
    // that would be refused. addNewDelivery tests number and job again inside its write, as
    // records may have changed while the questions were open.
    void save()
    {
        require(note.nameRef, "You Must Complete the Customer Code");
        require(note.despNo, "You Must Complete the Delivery Note Number");
        if (store().any(QrnDesp::byKey(note.despNo)))
            refuseAt(note.despNo, "Sorry - That Delivery Note  Number Already Exists Try Again");
        require(note.jobNo, "You Must Complete the Job Number");
        checkJobExists(store(), note);
        checkRaised();
        // Asks about the open NCRs one by one and stops at the first No, with nothing saved.
        // Without open NCRs all_of is true and the last question follows at once.
        if (std::ranges::all_of(openNcrs(store(), note.job()), isRaisedDespite) &&
            confirm("Save New Delivery Note & Start Entering Details Now"))
            finish(addNewDelivery(store(), note));
    }

    static bool isRaisedDespite(const QrnNcr& report)
    {
        return confirm("NCR No. " + report.ncrNo + " is still 'Open'" + crlf + crlf +
                           "DO YOU STILL WANT TO RAISE THE DELIVERY NOTE?",
                       "NCR Still 'Open'");
    }

    std::optional<QrnJob> picked;
};

// Number, customer and job cannot be changed here, so saving checks just the date and who raised
// the note.
class EditDesp : public DespDialog {
public:
    EditDesp(App& app, const QrnDesp& original) : DespDialog(app, "EDITDESP", "Modifying Delivery Note")
    {
        note = original;
        // `original` is copied because the button runs after the constructor has returned.
        const auto save = [this, original] {
            checkRaised();
            if (confirm("Save Delivery Note Details")) {
                store().save(original, note);
                finish(note);
            }
        };
        layOutForFixedJob(display("Delivery Note No.", note.despNo), primary("&Save Delivery Note  Details", save));
        focus(note.notes);
    }
};

} // namespace

std::optional<QrnDesp> addDesp(App& app, const CompanyRef& customer, const std::optional<JobKey>& job)
{
    return AddDesp(app, customer, job).run();
}

void editDesp(App& app, const QrnDesp& note)
{
    EditDesp(app, note).run();
}

} // namespace qv
