/*
 * Checks how jobs are spread over shared machines, and that nobody can use the schedule while it
 * is being rebuilt. The first test sets working hours and a holiday, gives three jobs the same two
 * operations, raises the priority of one, and then reads the outcome from previews, the route form
 * and exported sheets. The second holds the claim on the schedule itself and expects reports and
 * rescheduling to be refused. Both go through the real forms and rely on the test clock, which
 * stands at noon on 15/05/2024.
 */
#include "library/dates.h"
#include "support/sheet_reader.h"
#include "support/shell_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using SchedulingDay = ShellTest;

TEST_F(SchedulingDay, ThreeJobsShareTheMachinesRoundAHoliday)
{
    user.press("Other Utilities").press("Change WorkShop Details").tick("Use 'Simple'", false);
    // Working time runs from 08:00 to 16:00, so four hours are left of the first day. The 16th is
    // then taken out in the calendar, and work that doesn't fit has to wait until the 17th.
    for (int minute = 8 * 60; minute < 16 * 60; minute += minutesPerSlot)
        user.press("Normal " + minToTime(minute));
    user.press("Save WorkShop Details");
    user.press("Calendar").click("16", Qt::RightButton).escape().escape();

    const QrnNm acme = addCompany("ACME");
    for (const char* part : {"Drive shaft", "Gland follower", "Spacer ring"}) {
        const QrnItem item = addItem(addJob(acme), 2, 50, [&](QrnItem& row) {
            row.notes = part;
            row.dateReqd = today + 1;
        });
        for (const char* machine : {"LATHE", "MILL"})
            addOperation(item, "ROUGH AND FINISH", [&](QrnRout& operation) {
                operation.machine = machine;
                // One hour a piece for 2 pieces makes each operation two hours long.
                operation.leadHours = 1;
            });
    }
    user.press("Reschedule Jobs").press("Assign Priorities").grid().select("ACM3").type("Priority", "1");
    // Priority 1 lifts ACM3 to the top, and the other two keep their order.
    EXPECT_THAT(user.press("Refresh List").grid().column("W.O.N."), ElementsAre("ACM3", "ACM1", "ACM2"));
    EXPECT_THAT(user.press("Apply Priorities").readsPreview(), HasSubstr("Machine Schedule Summary"));
    EXPECT_THAT(user.readsPreview(), HasSubstr("Every operation was scheduled"));
    EXPECT_THAT(user.readsPreview(),
                AllOf(HasSubstr("17/05/2024 10:00 2 1"), HasSubstr("ACM2"), Not(HasSubstr("ACM3"))));

    user.escape().press("Job Register").grid().select("ACM1");
    // ACM3 has LATHE from 12:00 to 14:00, so ACM1 turns from 14:00 to 16:00. Its milling skips the
    // holiday and runs from 08:00 to 10:00 on the 17th.
    EXPECT_THAT(user.press("W/Shop Route Details").grid().column("Scheduled End"),
                ElementsAre("15/05/2024-16:00", "17/05/2024-10:00"));
    user.escape().answer("you don't want any changes saved", Yes).escape();

    user.press("Reports").press("Machine Utilisation Report").type("Machine Name", "MILL").press("Preview");
    // MILL waits two hours for ACM3 to leave LATHE and then works on it for two, from 14:00 to
    // 16:00.
    EXPECT_THAT(user.readsPreview(), HasSubstr("Wed 15/05/2024 ........XXXXXXXX 2.00 2.00"));
    user.escape().escape();

    user.press("Other Utilities").press("Change WorkShop Details").tick("Use 'Simple'");
    user.press("Save WorkShop Details").escape();
    user.press("Milestone Resource Analysis").type("Milestone Resource Prefixes", "mill").press("Export Milestone");
    // One operation from each of the three jobs, then their sum.
    EXPECT_THAT(columnOf(readSheet(desktop.opened.last()), "MILL"), ElementsAre("1", "1", "1", "3"));
    user.press("Export 'Running Late' Items");
    EXPECT_THAT(columnOf(readSheet(desktop.opened.last()), "STARTBY"), ElementsAre("15/05/2024"));
}

TEST_F(SchedulingDay, WhileAnotherWorkstationReschedulesTheScheduleIsLeftAlone)
{
    user.press("Reports").press("Machine Loading Report").in("PRNMACHINELOADING").escape();
    app.changeSetting(&Settings::simplePlan, false);
    // Kept in a local so that it lives until the test ends; a discarded result would be destroyed
    // on this line, before the reports are tried.
    const auto claim = app.workshop().claim(Claim::Schedule);
    user.escape().press("Reports");
    for (const char* report : {"Job Schedule Report", "Machine Schedule Report", "Machine Utilisation Report"})
        user.press(report).sees("The Schedule is being rebuilt").in("REPT01");
    user.escape().press("Reschedule Jobs").press("Assign Priorities");
    user.sees("Unable to Get Exclusive Access to Schedule - Check for other users", "problem");
}

} // namespace
} // namespace qv
