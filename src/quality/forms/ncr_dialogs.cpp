// Adding and editing NCRs and corrective action requests.
#include "jobs/pickers.h"
#include "library/lookups/documents.h"
#include "library/memo.h"
#include "library/selection.h"
#include "quality/forms/ncr_forms.h"
#include "quality/ncr_rules.h"

namespace qv {
namespace {

struct DialogWords {
    QString form;
    QString title;
    QString save;
    QString question;
};

/// A row that is not stored yet is added; any other is changed.
class QualityDialog : public Dialog<QrnNcr> {
protected:
    /// Messages call the number "<noun> Number".
    QualityDialog(App& running, const DialogWords& words, const QString& noun, const QrnNcr& start)
        : Dialog(running, words.form, words.title), row(start), words_(words), noun_(noun), original_(start)
    {
        if (isNew())
            stamp();
    }

    // Asks the copy taken at the start, which no box is tied to. A record number of 0 marks a row
    // that has not been stored.
    bool isNew() const { return original_.recNo == 0; }
    // The further demands of each kind of document. save calls it after the shared ones and before
    // asking for confirmation, so it has to refuse rather than return a result.
    virtual void checkDetails() = 0;

    /// Whom and what it concerns on the left, the findings on the right.
    void layOutWith(const QString& numberCaption, const Item& customersNumber, const Item& origin, const Item& findings)
    {
        const auto quitUnsaved = [this] {
            if (confirm("Quit without saving"))
                close();
        };
        // The number can be typed just for a new row. Later its box is disabled, so change does
        // not check again whether the number is free.
        layOut(Row{Column{Fields{text(numberCaption, row.ncrNo).upper().rightAligned().enabled(isNew()), customer(),
                                 date("Date Raised", row.dateRaised), text("Raised By", row.raisedBy),
                                 text("Contact", row.contact), text(settings().labelCustPoNo, row.custRefNo),
                                 text(settings().labelCustLine, row.orderLine).upper().zeroFilledOrBlank(),
                                 customersNumber, supplierBox(*this, "Supplier", row.supplier), workOrder(),
                                 text(settings().labelPartNo, row.clientDrg), text("Rev.", row.revNo).upper()},
                          origin, Stretch()},
                   findings},
               Buttons{primary(words_.save, [this] { save(); }), quit(quitUnsaved)});
        focus(row.nameRef);
    }

    /// A memo that is tidied when it is saved.
    Control& section(const QString& caption, Memo& field, int lines)
    {
        // Keeps the address of the field for save to tidy, so the field has to live as long as the
        // dialog, as the members of row do.
        sections_.push_back(&field);
        return memo(caption, field).width(76).lines(lines);
    }

    Control& cost(const QString& caption) { return number(caption, row.ncrCost).mask("9,999,999.99"); }

    QrnNcr row;

private:
    void stamp()
    {
        row.dateRaised = app.today();
        row.raisedBy = app.userName();
    }

    Control& customer()
    {
        Control& box = customerBox(*this, "Customer", row.nameRef).required();
        // When editing, the row is filled from the customer just when the customer changes, and
        // the date and name stay. For a new row, each leaving of the box fills and stamps it
        // again, which replaces a date or name typed before.
        if (!isNew())
            return box.onLeaveChanged([this] { fillFromCustomer(store(), row); });
        return box.onLeave([this] {
            fillFromCustomer(store(), row);
            stamp();
        });
    }

    Item workOrder()
    {
        // Typing a job number or item fills a new row from the job; when editing, the action is
        // empty and the other fields stay as they were.
        const Action fill = isNew() ? Action([this] { fillFromJob(store(), row); }) : Action();
        const auto pick = [this] {
            // Cleared before the list opens, so leaving the list without a choice leaves the
            // number blank.
            row.jobNo = {};
            if (const auto job = pickJob(app, row.nameRef))
                row.setJob(job->job());
            // Puts the user in the number box, so that leaving it runs fill for the job just
            // picked.
            if (isNew())
                focus(row.jobNo);
        };
        return Row{display("Work Order No.", row.prefix).named("Prefix"),
                   text({}, row.jobNo).named("Work Order No.").upper().rightAligned().onLeave(fill),
                   pictureButton("search", "Jobs", pick),
                   text("Item", row.jobItem).upper().zeroFilledOrBlank().onLeave(fill)};
    }

    void checkNumberIsFree(const QString& beforeAdvice)
    {
        // Runs twice for a new row: from save, before the user is asked to confirm, and from add
        // inside the transaction, because someone else may take the number in between.
        // beforeAdvice joins the two halves of the message.
        if (isNumberTaken(store(), row))
            refuseAt(row.ncrNo, "Sorry - That " + noun_ + " Number Already Exists" + beforeAdvice + "Try Again");
    }

    void save()
    {
        require(row.nameRef, "You Must Complete the Customer Code");
        if (isNew()) {
            require(row.ncrNo, "You Must Complete the " + noun_ + " Number");
            checkNumberIsFree(" ");
        }
        require(row.dateRaised, "You Must Complete the Date Raised");
        require(row.raisedBy, "You Must Complete the Raised By");
        checkDetails();
        if (!confirm(words_.question))
            return;
        // After the confirmation, so that answering no leaves the memos as typed, and before
        // storing, because row is what gets stored.
        for (Memo* text : sections_)
            *text = memoTrim(*text);
        isNew() ? add() : change();
    }

    void add()
    {
        // The check and the insert share one write, so a number taken meanwhile stops the insert.
        // The stored row becomes the dialog's result.
        finish(store().write([this] {
            checkNumberIsFree(", ");
            return store().insert(row);
        }));
    }

    void change()
    {
        try {
            // Passes the row as it was opened and as it now stands. If it has been deleted
            // meanwhile, the user is warned; in either case the dialog then closes without a
            // result.
            store().save(original_, row);
        } catch (const Vanished&) {
            warn("Sorry - That NCR Number has vanished, Try Again");
        }
        close();
    }

    DialogWords words_;
    QString noun_;
    QrnNcr original_;
    std::vector<Memo*> sections_;
};

class NcrDialog : public QualityDialog {
public:
    NcrDialog(App& running, const DialogWords& words, const QrnNcr& start) : QualityDialog(running, words, "NCR", start)
    {
        layOutWith(
            "NCR No.", text("Cust. NCR No.", row.custNcr),
            Group("Found At", Tiles(3, {tick("In Process", row.inProcess), tick("Receiving", row.receiving),
                                        tick("Sub-Contract", row.subContract), tick("Final Inspection", row.finalInsp),
                                        tick("Customer Issue", row.custIssue)})),
            Column{section("Non-Conformance Details", row.ncrDetls, 4),
                   Fields{text("Person Responsible for Non-Conformance:", row.ncrPerson)},
                   section("Recommended Action:", row.ncrAction, 3),
                   Fields{text("Recommended By", row.actionBy), text("Approved By", row.approvedBy)},
                   section("Results:", row.results, 3),
                   Fields{Row{text("Acc'd/Rejected By:", row.acceptedBy), date("Date ", row.acceptedDt),
                              tick("Accepted", row.accepted)},
                          choice("Error Code", row.errorCode, errorCodes(store())).typable().upper(),
                          Row{cost("Cost of NCR"), text("C. Action No.", row.cActionNo).upper().rightAligned(),
                              button("Next", [this] { row.cActionNo = getNextCActionNo(store()); }).compact()}}});
    }

private:
    void checkDetails() override
    {
        // These are demanded when an NCR is added, not when it is edited, so one stored with some
        // of them blank can still be changed.
        if (!isNew())
            return;
        require(row.clientDrg, "You Must Complete the Drawing / Part Number");
        require(row.revNo, "You Must Complete the Revision");
        require(row.ncrDetls, "You Must Complete the NCR Details");
        require(row.ncrPerson, "You Must Complete the 'Person Responsible for Non-Conformance'");
        require(row.ncrAction, "You Must Complete the 'Recommended Action'");
        require(row.actionBy, "You Must Complete the 'Recommended By'");
        require(row.approvedBy, "You Must Complete the 'Approved By'");
        require(row.errorCode, "You Must Complete the 'Error Code'");
    }
};

/// A request keeps much of what it says in fields that are named for an NCR.
class RequestDialog : public QualityDialog {
public:
    RequestDialog(App& running, const DialogWords& words, const ProposedRequest& start)
        : QualityDialog(running, words, "C.Action Request", start.request)
    {
        // Some boxes have another meaning than in NcrDialog: receiving is Improvement Request,
        // finalInsp is Customer, results is the root cause and acceptedBy the investigator. The
        // Closed / Approved date is the one by which the complaint analysis takes a request as
        // closed.
        layOutWith(
            "C.Action Request No.", {},
            Column{Group("Source",
                         Tiles(2, {tick("In Process", row.inProcess), tick("Sub-Contract", row.subContract),
                                   tick("Improvement Request", row.receiving), tick("Customer", row.finalInsp)})),
                   section("1. Investigation Team", row.team, 2).width(72)},
            Column{section("2. Problem. Definition & Impact", row.ncrDetls, 3),
                   section("3. Investigation Details", row.invest, 3), section("4. Root Cause", row.results, 2),
                   Row{text("Investigator Sign", row.acceptedBy), date("Date ", row.acceptedDt), Stretch()},
                   section("5. Actions taken to eliminate root cause", row.ncrAction, 3),
                   Fields{text("Discussed With", row.actionBy), text("Approved By", row.approvedBy)},
                   section("6. Verification of effectiveness of Corrective Actions", row.verify, 2),
                   Row{date("Closed / Approved", row.approvedDt), cost("Cost Incurred"), Stretch()}});
        // Comes after layOutWith, which has put the focus on the customer.
        if (start.isFromNcr)
            focus(row.team);
    }

private:
    // Applies to editing as well, unlike the checks of NcrDialog.
    void checkDetails() override { require(row.ncrDetls, "You Must Complete the Problem"); }
};

} // namespace

std::optional<QrnNcr> addNcr(App& app, const QrnNcr& selected)
{
    // The proposal has to carry a record number of 0, or the dialog would change a stored row
    // instead of adding one.
    return NcrDialog(app, {"ADDNCR", "Adding New NCR", "&Save New NCR", "Save New NCR"},
                     proposeNcr(app.store(), selected))
        .run();
}

std::optional<QrnNcr> addRequest(App& app, const QrnNcr& selected)
{
    return RequestDialog(app, {"ADDCOMPLAINT", "Adding New Corrective Action Request", "&Save ", "Save New C.Action"},
                         proposeRequest(app.store(), selected, app.settings.matchCarToNcr))
        .run();
}

void editNcr(App& app, const QrnNcr& row)
{
    // A stored row has a record number, so the same dialogs open for changing. Any row that is not
    // a report is taken as a request, and the result of run is not used.
    if (isReport(row))
        NcrDialog(app, {"EDITNCR", "Modifying NCR", "&Save Changes", "Save Changes to NCR"}, row).run();
    else
        RequestDialog(app, {"EDITCOMPLAINT", "Editting Corrective Action Request", "&Save ", "Save Changes"}, {row})
            .run();
}

} // namespace qv
