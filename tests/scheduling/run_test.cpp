/*
 * Drives scheduling runs through the forms, as a user would, and checks the slots, priorities and
 * reports that result. The first two tests call the calendar and the work selection directly; the
 * others add items and operations, start a run, and then read the grid, the previews or the store.
 * A slot is a quarter of an hour. The expected figures rest on the test clock, Wednesday 15 May
 * 2024 at 12:00, and on the fixture's day shift.
 */
#include "scheduling/schedule_run.h"
#include "scheduling_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using SchedulingRun = SchedulingTest;

TEST_F(SchedulingRun, NightShiftsRunIntoADayOffAndNotOutOfOne)
{
    // The index counts quarter hours from midnight: 4 is 01:00, 92 is 23:00 and, below, 40 is
    // 10:00. A slot after midnight takes its pattern from its own date but needs the day before to
    // be a working day.
    patterns.normal[4] = patterns.normal[92] = Shift::Night;
    patterns.alternate[40] = Shift::Day;
    saveShiftPatterns(store(), patterns);
    toggle(store(), today + 7);
    app.settings.alternateShiftDay = "Tuesday";

    std::map<Date, QString> days;
    // Night slots and minute 600, which is 10:00, are enough to tell a worked day, a night and a
    // day off apart.
    for (const Slot& slot : slotCalendar(store(), app.settings, today - 2, today))
        if (slot.shift == Shift::Night || slot.start.minute == 600)
            days[slot.start.date] += slot.start.time() + ' ';
    // Monday lacks 01:00 because Sunday is a day off. Tuesday lacks it because the alternate
    // pattern has no night.
    EXPECT_EQ(days[today - 2], "10:00 23:00 ");
    EXPECT_EQ(days[today - 1], "10:00 ");
    EXPECT_EQ(days[today + 2], "01:00 10:00 23:00 ");
    EXPECT_EQ(days[today + 3], "01:00 ");
    EXPECT_EQ(days[today + 4], "");
    EXPECT_EQ(days[today + 7], "01:00 ");
    EXPECT_EQ(days[today + 8], "10:00 23:00 ");
    // Reading days[...] above adds empty entries, but none after today + 8, so the last key still
    // comes from the calendar.
    EXPECT_EQ(days.rbegin()->first, today + 15);
}

TEST_F(SchedulingRun, SelectsWhatIsDueAndOutstandingAndWorksOutItsDuration)
{
    // The limit lies between today + 89, which is taken, and today + 90, which is not. An item
    // with no date at all is taken too.
    const auto due = [](Date date) { return [=](QrnItem& item) { item.dateReqd = date; }; };
    addWork(addItem(job, 1, 1, due(today + 90)), "NOT DUE", 1);
    addWork(addItem(job, 1, 1, [](QrnItem& item) { item.delivered = 1; }), "DELIVERED", 1);
    addWork(addItem(addJob(acme, [](QrnJob& row) { row.status = "S"; })), "STOPPED", 1);
    addWork(addItem(job, 1, 1, due({})), "UNDATED", 1);
    QrnItem item = addItem(job, 10, 1, due(today + 89));
    // Work is worked out for what is still to deliver: 10 - 4 = 6 pieces at 2 hours each give MILL
    // its 720 minutes.
    change(item, [](QrnItem& row) { row.delivered = 4; });
    addWork(item, "DONE", 1, [](QrnRout& row) { row.complTime = "09:00"; });
    addWork(item, "MILL", 2);
    for (const char* description : {"Order bar", "INCOMING INSPECTION", "SUB CON PLATING"})
        addOperation(item, description);
    addOperation(item, "ORDER BAR", [](QrnRout& row) { row.leadDays = 1.5_d; });

    QStringList tasks;
    for (const auto& [operation, minutes] : selectWork(store(), today).tasks)
        tasks << operation.machine + '=' + minutes.shortest();
    // ElementsAre fixes the order as well. The four operations added without a machine appear as
    // one nameless task of no minutes and three numbered external supplies.
    EXPECT_THAT(tasks, ElementsAre("UNDATED=60", "MILL=720", "=0", "External Supply:           1=2160",
                                   "External Supply:           2=1440", "External Supply:           3=1080"));
}

TEST_F(SchedulingRun, TheLastOperationSetsTheItemsPriorityAndClosingTheReviewGoesOn)
{
    const auto started = [](QrnRout& row) {
        row.startDate = today - 1;
        row.startTime = "15:00";
    };
    // Both of the first two items have a started operation, but only in the second is it the last
    // one. That alone earns "$$$"; the first item stays at 500.
    const QrnItem first = addItem(job), second = addItem(job), third = addItem(job);
    addWork(first, "SAW", 1, started);
    addWork(first, "SAW", 1);
    addWork(second, "MILL", 1);
    addWork(second, "MILL", 1, started);
    addWork(third, "GRIND", 1);
    EXPECT_THAT(startRun().grid().column("Priority"), ElementsAre("$$$", "500", "500"));
    // Typed priorities are put in capitals and filled up with zeros to three characters, so "ab"
    // becomes "0AB" and an empty one "000". The refreshed list is in priority order.
    user.grid().selectRow(1).type("Priority", "ab").selectRow(2).type("Priority", "");
    EXPECT_THAT(user.press("Refresh List").grid().column("Priority"), ElementsAre("$$$", "000", "0AB"));
    user.grid().doubleClick("UOM");
    // The item goes while the review still lists it, so the closing count is 2 and not 3.
    store().erase(third);

    EXPECT_EQ(user.escape().reads("Items"), "Across : 2 job items as yet unfinished");
    EXPECT_EQ(fresh(first).priority, "0AB");
    EXPECT_EQ(fresh(second).priority, "$$$");
    EXPECT_EQ(fresh(first).sendTime, "14:00");
    EXPECT_EQ(store().get(QrnSched::byKey("SAW")).schedDate, today - 1);
    EXPECT_EQ(getDescByRef(store(), "S", "LS"), "20240515-12:00");
}

TEST_F(SchedulingRun, ReportsWhatFoundNoRoomAndWhatIsLate)
{
    const auto overdue = [](QrnItem& item) { item.dateReqd = today - 1; };
    const QrnItem tooBig = addItem(job, 100, 1, overdue);
    // SAW needs only 100 x 0.01 = 1 hour, but TURN needs 500, far beyond the two lathes' calendar.
    // The item then gets no finish date and counts as unscheduled, not as late.
    addWork(tooBig, "SAW", 0.01_d);
    addWork(tooBig, "TURN", 5);
    addWork(addItem(job, 1, 1, overdue), "TURN", 3);
    addOperation(addItem(job), "SUB CON PLATING");
    // Four hours fit between 12:00 and 16:00 today, so this item ends on its due date and is not
    // late.
    addWork(addItem(job, 1, 1, [](QrnItem& item) { item.dateReqd = today; }), "TURN", 4);

    opens(reschedule).tick("Job Routing Scheduling").press("Assign Priorities").grid().doubleClick("W.O.N.");
    EXPECT_THAT(user.answer("This could be 100 Pages.", Yes).readsPreview(),
                HasSubstr("ACM1 002 001 MACHINE TO DRAWING Wed 15/05/2024 12:00 15:00 3.00"));
    EXPECT_THAT(user.readsPreview(), AllOf(HasSubstr("Fri 17/05/2024 08:00 16:00 Free"), Not(HasSubstr("Mon 20/05"))));
    EXPECT_THAT(user.readsPreview(), HasSubstr("001 002 MACHINE TO DRAWING TURN 500 14/05/2024 100 500.00"));
    EXPECT_THAT(user.readsPreview(),
                AllOf(HasSubstr("PART-002"), Not(HasSubstr("PART-001")), Not(HasSubstr("PART-004"))));
    EXPECT_TRUE(user.shows("There are : 1 Routing Items which could not be scheduled"));
    EXPECT_TRUE(user.shows("There are : 1 Job Items which are now scheduled to be Completed Late"));
    EXPECT_TRUE(fresh(tooBig).sendDate.isEmpty());
    EXPECT_FALSE(store().any(allOf<QrnSched>().where(&QrnSched::schedTime, Is::AtLeast, "16:00")));
}

TEST_F(SchedulingRun, ARunThatFailsLeavesTheOldSchedule)
{
    const QrnItem item = addItem(job);
    addWork(item, "TURN", 1);
    runSchedule();
    const auto stored = store().count(allOf<QrnSched>());
    // Each of the two lathes has 16 quarter hours left today, from 12:00 to 16:00, and then ten
    // working days of 32.
    ASSERT_EQ(stored, 2 * (16 + 10 * 32));

    startRun().grid().type("Priority", "1");
    store().setReadOnly(true);
    user.press("Apply Priorities").sees("", "Problem");
    store().setReadOnly(false);
    // The store must be writable again for the drop, so that the second failure comes from the
    // missing table alone.
    store().drop("QRNHOL");
    user.press("Assign Priorities").sees("Unable to open the table QRNHOL");
    EXPECT_EQ(store().count(allOf<QrnSched>()), stored);
    EXPECT_EQ(fresh(item).priority, "500");
}

TEST_F(SchedulingRun, TheJobScheduleTakesTheCustomersJobsOfTheShownPrefix)
{
    addJob(acme, [](QrnJob& older) { older.prefix = "AAA"; });
    // Six hours from 12:00 fill today's last four and leave two for Thursday, the line expected
    // below.
    addWork(addItem(job), "TURN", 6);
    addWork(addItem(addJob(addCompany("BOLT"))), "TURN", 1);
    runSchedule();
    opens(jobScheduleReport).in("PRNJOBSCHEDULE");
    EXPECT_THAT(user.press("Preview").readsPreview(), HasSubstr("BOL1 - BOLT Ltd"));
    EXPECT_THAT(user.type("From Customer", "ACME").press("Preview").readsPreview(),
                AllOf(HasSubstr("LATHE 1 Thu 16/05/2024 08:00 10:00 2.00"), Not(HasSubstr("BOL1"))));
    // The number typed is kept in the search criteria although the report found nothing.
    user.type("Work Order No.", "2").press("Preview").sees("Nothing To Report", "Nothing Extracted").escape();
    EXPECT_EQ(app.findCriteria.jobNo, no(2));
}

TEST_F(SchedulingRun, ATypedMachineIsABeginningAndAPickedOneIsWhole)
{
    addWork(addItem(job), "TURN", 1);
    runSchedule();
    opens(machineScheduleReport).in("PRNMACHINESCHEDULE").type("Machine Name", "LATHE 1");
    EXPECT_THAT(user.press("Preview").readsPreview(), HasSubstr("LATHE 10"));
    // The same name picked from the list must match in full, which shuts out LATHE 10.
    user.press("Select Machine").grid().select("LATHE 1").doubleClick();
    EXPECT_THAT(user.press("Preview").readsPreview(), Not(HasSubstr("LATHE 10")));
    user.type("Look Ahead", 0).press("Preview").sees("Nothing To Report");
}

} // namespace
} // namespace qv
