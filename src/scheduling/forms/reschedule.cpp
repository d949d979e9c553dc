// "Job Schedule": the scheduling run, with its progress and its reports.
#include "library/app_form.h"
#include "scheduling/forms/priorities.h"
#include "scheduling/open_work.h"
#include "scheduling/schedule_reports.h"
#include "scheduling/schedule_run.h"
#include "scheduling/scheduling.h"

#include <QDeadlineTimer>
#include <QProgressBar>

namespace qv {
namespace {

/// Lets something be shown ten times a second at most, so that showing it never slows the work.
class Pace {
public:
    // A true answer also starts the next wait, so it should be asked only when the thing is then
    // shown. A new QDeadlineTimer has already expired, so the first call says yes: calls at 0, 40
    // and 110 ms give true, false and true.
    bool isDue()
    {
        if (!next_.hasExpired())
            return false;
        next_.setRemainingTime(100);
        return true;
    }

private:
    QDeadlineTimer next_;
};

// One button drives the whole run: schedule() claims the schedule, reviewedWork() selects the work
// and lets the user set priorities, placeAndStore() places and stores it, and printReports() shows
// what was ticked.
class Reschedule : public AppForm {
public:
    explicit Reschedule(App& running) : AppForm(running, "RESCHEDULE", "Job Schedule")
    {
        layOut(heading("Job Schedule"),
               Group("Reports", tick("Job Routing Scheduling Summary Report", jobRouting),
                     tick("Machine Schedule Summary", machineSummaryWanted),
                     tick("Job Routing Not Completed Report", noRoute),
                     tick("Items Scheduled to be Completed Late", itemLate)),
               Column{barOf("Uncompleted Routing Items", selection), barOf("Outstanding Routing Items", reset),
                      barOf("Work In Progress", workInProgress), barOf("Work to Schedule", general),
                      resultLine("Operations", results.operations), resultLine("Items", results.items),
                      resultLine("Not Scheduled", results.unplaced), resultLine("Late", results.late)}
                   .shownWhen([this] { return enlarged; }),
               Buttons{primary("Assign Priorities, &Schedule Jobs & Print Reports", [this] { schedule(); }), quit()});
    }

private:
    struct Results {
        QString operations, items, unplaced, late;
    };

    /// It keeps its room while it is hidden, so that the form does not jump during the run.
    Item barOf(const QString& caption, QProgressBar*& bar)
    {
        // The pointer is set through the reference, so the member that was passed in can drive the
        // bar later.
        bar = new QProgressBar;
        bar->setTextVisible(false);
        bar->setFixedHeight(12);
        QSizePolicy policy = bar->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        bar->setSizePolicy(policy);
        // A QProgressBar that is new or reset has the value -1, so each bar stays hidden until its
        // own stage first reports.
        return Column{label(caption), custom(bar).shownWhen([bar] { return bar->value() >= 0; })};
    }

    Control& resultLine(const QString& name, QString& line)
    {
        // The control reads the string through a reference at each repaint, so assigning to
        // results is enough to change what is shown.
        return display({}, [&line] { return line; }).named(name).width(88).look({.ink = Rgb{0, 0, 255}});
    }

    void advance(QProgressBar* bar, qint64 done, qint64 total)
    {
        // 30 of 120 gives 25. With a total of 0 the first test fails, so the bar goes to 100 and
        // nothing is divided by zero.
        bar->setValue(done < total ? int(100 * done / total) : 100);
        // The last step is painted whatever the pace says, or the bar could stop short of its end.
        if (done >= total || repaints.isDue())
            repaint();
    }

    void schedule()
    {
        // This makes the column of bars and results visible, so it must be set before refit()
        // works out the form's size.
        enlarged = true;
        results = {};
        for (QProgressBar* bar : {selection, reset, workInProgress, general})
            bar->reset();
        refit();
        repaint();

        checkSchedulingTables(store());
        // The claim is kept in a local until this method ends, so it covers the review, the
        // storing and the reports. It comes before any work is selected, so a second run is turned
        // away at once.
        const auto claim = app.workshop().claim(Claim::Schedule);
        if (!claim)
            refuse("Unable to Get Exclusive Access to Schedule - Check for other users", "problem");
        const Outcome outcome = placeAndStore(reviewedWork());
        results.unplaced =
            QString("There are : %1 Routing Items which could not be scheduled within the look ahead period")
                .arg(outcome.unplaced.size());
        results.late =
            QString("There are : %1 Job Items which are now scheduled to be Completed Late").arg(outcome.late.size());
        repaint();
        printReports(outcome);
    }

    Work select(QProgressBar* bar)
    {
        // The count of open operations is the full length of the bar that the selection then
        // fills.
        const qint64 open = store().count(openOperations());
        return selectWork(store(), app.today(), [&](int done) { advance(bar, done, open); });
    }

    Work reviewedWork()
    {
        notice("Processing Work In Progress Items... Please wait");
        // Only the items of this first selection are used, for the review. What is scheduled comes
        // from the second one.
        auto reviewed = select(selection).items;
        reviewPriorities(app, reviewed);
        // The review can take a long time, and the shop goes on working meanwhile.
        Work work = select(reset);
        // The second selection knows nothing of the review, so the typed priorities have to be
        // carried over before the tasks are placed.
        prioritise(work, reviewed);
        results.operations = QString("There are : %1 routing items to be scheduled").arg(work.tasks.size());
        results.items = QString("Across : %1 job items as yet unfinished").arg(work.items.size());
        return work;
    }

    Outcome placeAndStore(const Work& work)
    {
        // The time is taken once, after the review, so that the calendar, the placing and the
        // storing agree even if the run passes midnight.
        const Moment now = Moment::at(app.today(), app.clock.time());
        notice(QString("Building Base Schedule Table for Look-Ahead Period [%1 Days]").arg(lookAheadDays));
        // The calendar is built from the earliest date the tasks call for, which is worked out
        // with today's date.
        const auto calendar =
            slotCalendar(store(), loadSettings(store()), earliestDate(work.tasks, now.date), now.date);
        notice("Compressing Base Schedule Table for Look-Ahead Period");

        // The general pass has its own bar; progress of any other pass goes to the one for work in
        // progress.
        const auto advanced = [this](PlacementWatcher::Pass pass, int done, int total) {
            advance(pass == PlacementWatcher::General ? general : workInProgress, done, total);
        };
        const auto noted = [this](const QString& text) {
            if (notices.isDue())
                notice(text);
        };
        const Placement placement = place(work.tasks, calendar, loadProcesses(store()), now, {advanced, noted});
        notice("Finalising Schedule");
        return storeSchedule(store(), work, calendar, placement, now);
    }

    // The first two reports read the stored schedule, so they must come after storeSchedule. The
    // other two list what the outcome holds from this run.
    void printReports(const Outcome& outcome)
    {
        constexpr int summaryDays = 3;
        // The question is asked only if the report was ticked.
        if (jobRouting &&
            confirm("Create a Job Routing Scheduling Summary Report?" + crlf + "This could be 100 Pages."))
            print(app, Output::Preview, routingSummary(store()));
        if (machineSummaryWanted)
            print(app, Output::Preview,
                  machineSummary(store(), QrnSched::byKey(), app.workingDays().getDate(app.today(), summaryDays)));
        if (noRoute)
            preview(app, "SCHEDNOROUTE", rowsOf(outcome.unplaced));
        if (itemLate)
            preview(app, "SCHEDULEDLATE", rowsOf(outcome.late));
    }

    bool jobRouting = false;
    bool machineSummaryWanted = true;
    bool noRoute = true;
    bool itemLate = true;

    bool enlarged = false;
    Results results;
    QProgressBar *selection, *reset, *workInProgress, *general;
    // Two separate paces, so that a repaint of a bar does not use up the turn of a notice.
    Pace repaints, notices;
};

} // namespace

void reschedule(App& app)
{
    Reschedule(app).run();
}

} // namespace qv
