// Adding and editing a job, its comments, and moving its dates.
#include "jobs/forms/job_forms.h"
#include "jobs/job_rules.h"
#include "library/dialogs.h"
#include "library/forms/calendar.h"
#include "library/lists.h"

namespace qv {
namespace {

// Enters and edits jobs, and moves the dates of a whole job. The add and edit dialogs share one
// layout and one set of closing checks, and each supplies its own customer row, number control and
// save button. They change a member copy of the job, and nothing is stored until a save has passed
// its checks and been confirmed. The date mover keeps no copy: it passes a rule for turning an old
// date into a new one to redateJob(). The functions at the end run these forms for the register.
class JobDialog : public Dialog<QrnJob> {
protected:
    using Dialog::Dialog;

    // The caller decides how customer and number appear: a new job can have both entered, while an
    // existing one shows them as plain text, because they identify the stored job.
    void layOutWith(const Item& customer, Control& number, Control& save)
    {
        layOut(Fields{choice("Brand", job.brand, brands(store())).typable().upper(), customer,
                      Row{display("Work Order No.", job.prefix).look({.bold = true}), number.named("Job Number")},
                      date("Date Raised", job.dateRaised), text("Raised By", job.raisedBy),
                      text("Contact", job.contact), text("Customer P.O.", job.custPo),
                      text("Quote No.", job.quoteNo).upper(), memo("Notes / Comments", job.notes).width(56).lines(6),
                      choice("Status", job.status, jobStatuses()),
                      choice("Carriage Terms", job.carriage, jobCarriageTerms()), date("Date Required", job.dateReqd),
                      choice("Currency", job.currency, currencies(store())).typable().upper().required()},
               Buttons{save, quit()});
    }

    /// The checks with which both dialogs end.
    void checkDetails()
    {
        require(job.raisedBy, "You Must Complete the Raised By");
        require(job.status, "You Must Complete the Job Status");
        require(job.carriage, "You Must Complete the Carriage Terms");
        require(job.custPo, "You Must Complete the Customer P.O. Number");
        // Asked on every save, after the other checks. A "no" puts the cursor back in the box with
        // no message, since the user has just given the reason.
        if (!confirm("Are you sure this is the correct Cust. P.O. Number?" + crlf + crlf + job.custPo))
            refuseAt(job.custPo, {});
    }

    QrnJob job;
};

class AddJob : public JobDialog {
public:
    AddJob(App& app, const CompanyRef& customer) : JobDialog(app, "ADDJOB", "Adding New Job")
    {
        job.brand = app.project;
        job.nameRef = customer;
        job.dateRaised = app.today();
        job.status = "P";
        job.carriage = "N";
        // Sets the customer from code, without the user leaving the customer box, so it has to
        // call fillFromCustomer() itself.
        const auto forStock = [this] {
            job.nameRef = ownCompany;
            fillFromCustomer();
            focus(job.jobNo);
        };
        layOutWith(Row{choice("Customer", job.nameRef, customers(store())).typable().upper().required().onLeave([this] {
                           fillFromCustomer();
                       }),
                       button("Stock", forStock).insteadOfEntry()},
                   text({}, job.jobNo).upper().rightAligned(),
                   primary("&Save New Job & Enter Details", [this] { save(); }));
        focus(job.nameRef);
    }

private:
    // Runs whenever the customer box is left, and overwrites a contact or currency entered before.
    // The number is proposed last, when the job already names its customer.
    void fillFromCustomer()
    {
        const auto customer = store().get<QrnNm>(job.nameRef);
        job.contact = customer.contact;
        job.currency = customer.currency;
        proposeNumber(app, job);
    }

    void save()
    {
        require(job.brand, "You Must Complete a Brand");
        require(job.nameRef, "You Must Complete the Customer Code");
        require(job.jobNo, "You Must Complete the Job Number");
        // The proposed number can be typed over, so it is checked again here, once it is known not
        // to be blank.
        checkNumberIsFree(store(), job);
        require(job.dateRaised, "You Must Complete the Date Raised");
        checkDetails();
        checkReuseOfPo();
        // Declining leaves the dialog open with nothing stored. Accepting returns the result of
        // addNewJob() through addJob(), whose caller can go on to the items.
        if (confirm("Save New Job & Start Entering Details Now"))
            finish(addNewJob(store(), job));
    }

    void checkReuseOfPo()
    {
        // Placeholder numbers are expected to recur from job to job, so they are not looked up.
        if (isPlaceholder(job.custPo))
            return;
        notice("Checking P.O. No for duplication");
        QString users;
        // Builds one line for each job with this number, giving its own number and customer. The
        // user may accept the reuse; otherwise the cursor goes back to the purchase order.
        for (const QrnJob& other : jobsUsingPo(store(), job.custPo))
            users += crlf + other.prefix + other.jobNo.padded() + " " + other.nameRef;
        if (!users.isEmpty() && !confirm("This Cust. P.O. Number has been used for (at least) the following:" + users +
                                             crlf + crlf + "Is it Ok to use it again?",
                                         "Are Your Sure"))
            refuseAt(job.custPo, {});
    }
};

class EditJob : public JobDialog {
public:
    EditJob(App& app, const QrnJob& stored) : JobDialog(app, "EDITJOB", "Editing Existing Job"), original(stored)
    {
        job = original;
        layOutWith(display("Customer", job.nameRef).look({.bold = true}), display({}, job.jobNo).look({.bold = true}),
                   primary("&Save Changes to Job Details", [this] { save(); }));
        // Starts where work is likeliest: a blank purchase order comes first, because the save
        // would refuse it, then the status if it is blank, "P" or "C", and otherwise the contact.
        if (job.custPo.isBlank())
            focus(job.custPo);
        else if (job.status == "P" || job.status == "C" || job.status.isBlank())
            focus(job.status);
        else
            focus(job.contact);
    }

private:
    void save()
    {
        require(job.brand, "You Must Complete the Brand");
        require(job.dateRaised, "You Must Complete the Date Raised");
        // Required here but not when adding, so a new job may be stored without this date and must
        // get one at its first edit.
        require(job.dateReqd, "You Must Complete the Date Required");
        checkDetails();
        if (!confirm("Save Changes to Job Details"))
            return;
        try {
            // The job as it was opened goes along with the edited one. The items returned are
            // those that did not take over the new date.
            cautionAbout(saveJob(store(), original, job));
        } catch (const Vanished&) {
            // Nothing was saved, and trying again could not help, so the dialog closes below just
            // as it does after a save.
            warn("Sorry - That Job Number Has Vanished, You Must Return to the List Of Jobs");
        }
        close();
    }

    static void cautionAbout(const std::vector<QrnItem>& kept)
    {
        QString list;
        for (const QrnItem& item : kept)
            list += crlf + item.itemNo + " " + item.dateReqd.shown();
        if (!kept.empty())
            warn("The following items have NOT had their Date Required updated:" + crlf + list, "** Caution **");
    }

    QrnJob original;
};

class BumpJob : public AppForm {
public:
    BumpJob(App& app, const QrnJob& job) : AppForm(app, "BUMPJOB", "'Bump' Job")
    {
        // Interval and target date exclude each other, so these two conditions enable one group of
        // controls and disable the other as the choice changes.
        const auto byInterval = [this] { return way != ToDate; };
        const auto toDate = [this] { return way == ToDate; };
        Control& calendar = calendarButton(*this, app, target).enabledWhen(toDate);
        // The three options stand in the order of the enum below (Later 0, Earlier 1, ToDate 2).
        // Change both together.
        layOut(
            options({}, way, {"Push Date(s) back", "Bring Date(s) Forward", "Change to a Specified Date"}),
            Fields{Row{spinner("By", interval, 1, 999).enabledWhen(byInterval),
                       options({}, calendarDays, {"Working Days", "Calendar Days"}).across().enabledWhen(byInterval)},
                   Row{date("Date", target).enabledWhen(toDate).onKey(Qt::Key_F7, calendar.traits.action), calendar}},
            Buttons{primary("&Do It!", [this, job] { bump(job); }), quit()});
    }

private:
    void bump(const QrnJob& job)
    {
        if (way == ToDate)
            require(target, "You need to specify a date to 'Bump' to");
        if (!confirm("'Bump' all item on selected Job?"))
            return;
        // The sign carries the direction: an interval of 5 gives 5 for later and -5 for earlier.
        // It is not used when a date was specified.
        const int days = way == Later ? interval : -interval;
        // Called with an old date, it returns the new one. A specified date replaces every old
        // date alike, calendar days are simply added, and working days are counted by the app's
        // working-day table, which is fetched once for the whole run.
        redateJob(store(), job, [this, days, working = app.workingDays()](Date from) {
            return way == ToDate ? target : calendarDays ? from + days : working.getDate(from, days);
        });
        finish();
    }

    enum { Later, Earlier, ToDate } way = Later;
    // The spinner keeps this between 1 and 999, so the direction never comes from its sign.
    int interval = 5;
    bool calendarDays = false;
    Date target;
};

} // namespace

std::optional<QrnJob> addJob(App& app, const CompanyRef& customer)
{
    return AddJob(app, customer).run();
}

void editJob(App& app, const QrnJob& job)
{
    EditJob(app, job).run();
}

void jobComments(App& app, const QrnJob& job)
{
    const NotesEditor editor{.name = "JOBCOMMENTS",
                             .title = "Editing Job Comments",
                             .caption = "Comments",
                             .saveCaption = "&Save Comments",
                             .stampCaption = "Invoiced in Sage",
                             .stamp = "Invoiced in Sage " + app.today().shown() + crlf};
    editNotes(app, editor, job.comments, [&](const Memo& comments) {
        // Edits a copy and changes only the comments in it, so the store gets the job before and
        // after, and the other fields stay as they were.
        QrnJob edited = job;
        edited.comments = comments;
        app.store().save(job, edited);
    });
}

void bumpJob(App& app, const QrnJob& job)
{
    BumpJob(app, job).run();
}

} // namespace qv
