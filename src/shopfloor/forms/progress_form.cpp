// The shop floor's form for one operation at a time, with its pickers and the dialog that asks who and when.
#include "library/dates.h"
#include "library/dialogs.h"
#include "library/forms/calendar.h"
#include "library/memo.h"
#include "shopfloor/forms/shopfloor_forms.h"
#include "shopfloor/operatives.h"
#include "shopfloor/progress.h"
#include "shopfloor/shopfloor.h"

namespace qv {
namespace {

// Finds one operation by work order, item and operation number, and books it in and out of the
// workshop or as completed. UpdateJobItems holds the key with the item and operation read for it,
// and a change of key leads to lookUp, which reads both again and shows or hides the details. A
// stamp button goes through book: OperationDetails asks who and when, the given rule stores the
// answer, and lookUp shows the result. The pickers only fill in parts of the key.
class OperationDetails : public Dialog<OperativeEntry> {
public:
    /// With a `from` time, the duration follows the time.
    OperationDetails(App& running, const OperativeEntry& proposed, const Text<5>& from)
        : Dialog(running, "OPERATIONDETAILS", "Operation Details"), proposal(proposed), entry(proposed), fromTime(from)
    {
        // A change of time replaces a duration that was typed before. Without a start time there
        // is nothing to reckon from, and the typed duration stands.
        const auto followTime = [this] {
            if (!fromTime.isBlank())
                entry.duration = durationBetween(fromTime, entry.time);
        };
        Item dateRow = dateBox(*this, app, "Date", entry.date);
        // Puts Clear just before the last part of the date row, which relies on dateBox returning
        // at least one part.
        dateRow.children.insert(dateRow.children.end() - 1, button("Clear", [this] { entry.date = {}; }).compact());
        layOut(Fields{operativeBox(*this, app, entry.operative), dateRow,
                      Row{text("Time", entry.time).mask("99:99").onLeave(followTime),
                          display("From", fromTime).shown(!from.isBlank()), Stretch()},
                      text("Duration", entry.duration).mask("99:99").shown(asksDuration())},
               Buttons{primary("&Ok", [this] { accept(); }), quit()});
    }

private:
    // Asks the proposal, not the entry, so that blanking the duration box cannot switch off its
    // own check.
    bool asksDuration() const { return !proposal.duration.isBlank(); }

    // The checks run first and the list of operatives last, so no name is added for an entry that
    // is then refused. Declining to add a new name leaves the dialog open for another.
    void accept()
    {
        // A time of day stops at 23:59, but a duration may run to 99:59: 24:00 is refused as a
        // time and accepted as a duration.
        static const QRegularExpression timeOfDay("^([01][0-9]|2[0-3]):[0-5][0-9]$");
        static const QRegularExpression duration("^[0-9][0-9]:[0-5][0-9]$");
        require(entry.operative, "You must Specify an Operative to coplete this operation");
        // A stored completion can be cleared under its own time, however wrong that is.
        if (entry.time != proposal.time && !entry.time.str().contains(timeOfDay))
            refuseAt(entry.time, "The Time must be between 00:00 and 23:59");
        if (asksDuration() && !entry.duration.str().contains(duration))
            refuseAt(entry.duration, "The Duration must be hours and minutes, with no more than 59 minutes");
        // Trimmed before the search, so the name looked up, perhaps added and finally returned is
        // the same.
        entry.operative = entry.operative.trimmed();
        if (isListed(entry.operative))
            finish(entry);
    }

    /// Offers to add a new name.
    bool isListed(const OperativeName& name)
    {
        Store operatives = openOperatives(app);
        if (operatives.find<Operative>(name))
            return true;
        if (!confirm("Operative [" + name + "] is new to " + systemName + crlf +
                         "Do You Want to Add to the list of Operatives?",
                     "Add to list of Operatives"))
            return false;
        enrolOperative(operatives, name);
        return true;
    }

    // Kept unchanged beside the edited entry, because accept and asksDuration compare with what
    // was first proposed.
    const OperativeEntry proposal;
    OperativeEntry entry;
    Text<5> fromTime;
};

// Quitting gives the item number of an empty QrnItem, so chooseItem then replaces whatever number
// was typed.
ItemNo pickJobItem(App& app, const JobKey& job)
{
    Picker<QrnItem> picker(app, "PICKJOBITEM", "Select Work Order Item");
    picker.rows.over(app.store(), QrnItem::byKey(job));
    picker.rows.column("Item No.", &QrnItem::itemNo);
    picker.rows.column("Qty", &QrnItem::qty);
    picker.rows.column("U.O.M.", &QrnItem::uom);
    // Shows the first line of the notes, cut to 100 characters; value(0) gives an empty text when
    // there are no lines.
    picker.rows.column("Notes", [](const QrnItem& item) { return memoLines(item.notes).value(0).left(100); }).width(60);
    picker.layOut(picker.heading("Work Order Items"));
    return picker.offer("&Select").value_or(QrnItem()).itemNo;
}

ItemNo pickJobItemOperation(App& app, const ItemKey& item)
{
    Picker<QrnRout> picker(app, "PICKJOBITEMOPERATION", "Select Work Order Item Operation");
    picker.rows.over(app.store(), QrnRout::byKey(item));
    picker.rows.column("Op. No.", &QrnRout::opNo);
    picker.rows.column("Description", &QrnRout::desc).width(50);
    picker.layOut(picker.heading("Work Order Item Operations"));
    return picker.offer("&Select").value_or(QrnRout()).opNo;
}

class UpdateJobItems : public AppForm {
public:
    UpdateJobItems(App& running, const JobChooser& pickJob) : AppForm(running, "UPDATEJOBITEMS", "Update Job Item")
    {
        // Clears the initials, so that those given for one operation are not offered for the next.
        const auto leaveOperationNo = [this] {
            app.initials = {};
            lookUp();
        };
        layOut(Row{keyBox("Work Order No.", key.job.prefix, [](const QString& typed) { return typed; }),
                   keyBox({}, key.job.jobNo, DocumentNo::typed).named("Job Number").shownAtRight(),
                   pictureButton("search", "Select Work Order", [this, pickJob] { chooseJob(pickJob); }),
                   keyBox("Item No.", key.itemNo, ItemNo::typed),
                   pictureButton("search", "Select Item", [this] { chooseItem(); }),
                   keyBox("Operation No.", opNo, ItemNo::typed).onLeave(leaveOperationNo),
                   pictureButton("search", "Select Operation", [this] { chooseOperation(); }), Stretch()},
               Column{itemDetails(), operationDetails()}.shownWhen([this] { return isFound(); }),
               Buttons{quit([this] { isFound() ? startAgain() : close(); })});
        focus(key.job.jobNo);
    }

private:
    using StampRule = void (*)(Store&, const QrnRout&, const OperativeEntry&);

    // A record number of 0 means that the last look-up found no operation; the details and the
    // Quit button depend on this.
    bool isFound() const { return operation.recNo != 0; }

    /// A hyphen counts as a blank, so that a work order number can be typed as it is printed.
    Control& keyBox(const QString& caption, FieldRef field, std::function<QString(const QString&)> align)
    {
        // The order matters: "-12 " becomes " 12 ", then "12", and only then is aligned. Trimming
        // last could remove blanks that the alignment put in.
        const auto tidy = [align](QString typed) { return align(typed.replace('-', ' ').trimmed()); };
        Control& box = text(caption, field).upper().tidied(tidy).onLeave([this] { lookUp(); });
        box.entry.shownTrimmed = true;
        return box;
    }

    // Built once, while `item` and `operation` are still empty. The displays are bound to those
    // members, so lookUp must assign to them for the screen to follow.
    Item itemDetails()
    {
        // With 10 ordered and 4.5 delivered this gives 5.5; more delivered than ordered gives a
        // negative figure.
        const auto outstanding = [this] { return (item.qty - item.delivered).rounded(2); };
        return Fields{Row{display("Part / Drawing No.", item.clientDrg), display("Rev.", item.revNo)},
                      Row{display("Total Qty Ordered", item.qty), display("Delivered", item.delivered),
                          display("Outstanding", outstanding).width(8), Stretch()},
                      Row{display("Unit Of Measure", item.uom), display("Date Reqd.", item.dateReqd), Stretch()},
                      display("Matl. Spec.", item.matlSpec),
                      display("Size", item.size),
                      display("Notes / Comments / Description", item.notes).lines(3),
                      display("Operation", operation.desc),
                      display("Machine", operation.machine)};
    }

    Item operationDetails()
    {
        const auto stampColumn = [this](const OperationStamp& stamp, const QString& name, Action set, Action clear,
                                        const QString& verb) {
            return Column{Row{display({}, operation.*stamp.date).named(name + " Date"),
                              display({}, operation.*stamp.time).named(name + " Time")},
                          stampButtons(
                              *this, stamp, [this] { return operation; }, set, clear, verb)};
        };
        // Proposes the stored completion date and time rather than the present ones, and accept
        // lets that time pass while it is unchanged. The operative starts blank, so whoever
        // withdraws the completion must be named.
        const auto withdraw = [this] { book(clearCompletion, {{}, operation.complDate, operation.complTime}); };
        return Group("Update Status",
                     Row{stampColumn(
                             workshopStamp, "Workshop", [this] { book(putWithWorkshop, now()); },
                             [this] { book(clearWorkshop, now()); }, pauseVerb),
                         stampColumn(
                             completionStamp, "Completion", [this] { complete(); }, withdraw, "Clear"),
                         Stretch(),
                         Column{Stretch(), button("History", [this] { showHistory(app, operation.history, false); })}});
    }

    // The old state must be noted before the operation is replaced. The form is refitted only when
    // the details appear or disappear, not on a move from one found operation to another.
    void lookUp()
    {
        item = store().get<QrnItem>(key);
        const bool wasFound = isFound();
        operation = store().get<QrnRout>(key, opNo);
        if (isFound() != wasFound)
            refit();
    }

    // Quit comes here while an operation is shown. With the key emptied the details go, and a
    // second Quit closes the form.
    void startAgain()
    {
        key = {};
        opNo = {};
        lookUp();
        focus(key.job.jobNo);
    }

    // The item and operation numbers keep their values, so the details appear at once if the new
    // work order has them too.
    void chooseJob(const JobChooser& pickJob)
    {
        if (const auto job = pickJob(key.job)) {
            key.job = job->job();
            lookUp();
            focus(key.itemNo);
        }
    }

    // Does nothing without a job number. After the choice the cursor moves on to the operation, or
    // back to the item number if none was chosen.
    void chooseItem()
    {
        if (key.job.jobNo.isBlank())
            return;
        key.itemNo = pickJobItem(app, key.job);
        lookUp();
        focus(key.itemNo.isBlank() ? key.itemNo : opNo);
    }

    // Needs both the job and item numbers before it lists operations. Choosing one clears the
    // initials, as leaving the operation box does.
    void chooseOperation()
    {
        require(key.job.jobNo, {});
        require(key.itemNo, {});
        opNo = pickJobItemOperation(app, key);
        app.initials = {};
        lookUp();
        focus(opNo);
    }

    OperativeEntry now() const { return {{}, app.today(), prev15Mins(app.clock)}; }

    // Proposes the operative of the newest history entry and the duration since its time, which
    // then follows the time typed. With no entry the operative is blank and the usual duration is
    // offered, without a start time to follow.
    void complete()
    {
        OperativeEntry proposed = now();
        const auto newest = newestEntry(operation.history);
        proposed.operative = newest ? newest->operative : OperativeName();
        proposed.duration = newest ? durationBetween(newest->time, proposed.time) : usualDuration;
        book(completeOperation, proposed, newest ? newest->time : Text<5>());
    }

    // Quitting the dialog stores nothing. The operation is read again either way, because the rule
    // is given a const operation and its result must come from the store.
    void book(StampRule rule, const OperativeEntry& proposed, const Text<5>& from = {})
    {
        if (const auto entry = OperationDetails(app, proposed, from).run())
            rule(store(), operation, *entry);
        lookUp();
    }

    ItemKey key;
    ItemNo opNo;
    QrnItem item;
    QrnRout operation;
};

} // namespace

void updateJobItems(App& app, const JobChooser& pickJob)
{
    UpdateJobItems(app, pickJob).run();
}

} // namespace qv
