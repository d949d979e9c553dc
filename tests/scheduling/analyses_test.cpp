/*
 * Drives the scheduling reports through their forms and reads back the workbooks they write. The
 * tests set up items with chosen due dates, give them work on named machines, export, and then
 * compare single columns of the last workbook opened. Items are placed just inside and just
 * outside a limit, so the rows that appear show where the limit lies. The last test needs no
 * workbook: it checks how the form for a range of dates hands its result back to the application.
 */
#include "scheduling_test.h"
#include "support/sheet_reader.h"

namespace qv {
namespace {

using testing::ElementsAre;

struct Analyses : SchedulingTest {
    // Adds 3 at 10 each. The due date is set by a second write after the item exists, so it
    // overrides any date given through more.
    QrnItem itemDue(Date date, const More<QrnItem>& more = {})
    {
        QrnItem item = addItem(job, 3, 10, more);
        change(item, [&](QrnItem& row) { row.dateReqd = date; });
        return item;
    }
    SheetRows lastSheet() { return readSheet(desktop.opened.last()); }
};

TEST_F(Analyses, TheResourceAnalysisPutsHoursUnderAnyKeyAndTotalsTheMachines)
{
    // With 1 of 3 delivered, 2 remain: the expected cost is 2 x 10 = 20 and the 1.5 hours become 3
    // under TOTMILL. The items that follow mark the limits: 89 days back and 56 ahead are in, 90
    // back and 57 ahead are out.
    const QrnItem item = itemDue(today + 56, [](QrnItem& row) { row.delivered = 1; });
    addWork(item, "MILL 2", 1.5_d);
    addWork(item, "5 AXIS", 4);
    addWork(item, "", 9);
    addWork(itemDue(today - 89), "MILL 2", 1);
    addWork(itemDue(today - 90), "MILL 2", 9);
    addWork(itemDue(today + 57), "MILL 2", 9);
    addWork(itemDue(today, [](QrnItem& row) { row.matlDue = today + 56; }), "MILL 2", 9);
    // With the stored setting gone, what is read back from it below must have been written by the
    // form.
    store().eraseAll(QrnPm::byKey("0", "SP"));

    opens(showMilestones).in("MILESTONE").type("Milestone Resource Prefixes", " \n").press("Export Milestone");
    user.sees("Unable to process a Milestone Resource Analysis without some identified resources");
    // Keys are put in capitals, and blank or repeated lines are dropped, which leaves three. QTY
    // matches no machine and still gets its two columns.
    user.type("Milestone Resource Prefixes", "mill\n\n5 ax\nMILL\nqty").press("Export Milestone");
    const SheetRows rows = lastSheet();
    EXPECT_THAT(rows[0].mid(22), ElementsAre("ESTHOURS", "MILL", "TOTMILL", "5 AX", "TOT5 AX", "QTY", "TOTQTY"));
    // Three rows of work come first, then a total for each machine. The total of MILL 2 has 1.5 +
    // 1 = 2.5 hours and a cost of 20 + 30 = 50, while its TOTMILL stays 0.
    EXPECT_THAT(columnOf(rows, "MACHINE"), ElementsAre("MILL 2", "5 AXIS", "MILL 2", "5 AXIS", "MILL 2"));
    EXPECT_THAT(columnOf(rows, "MILL"), ElementsAre("1.5", "0", "1", "0", "2.5"));
    EXPECT_THAT(columnOf(rows, "TOTMILL"), ElementsAre("3", "0", "3", "0", "0"));
    EXPECT_THAT(columnOf(rows, "TOTALCOST"), ElementsAre("20", "20", "30", "20", "50"));
    EXPECT_TRUE(getParamBool1ByRef(store(), "0", "SP"));
    EXPECT_TRUE(getParamText1ByRef(store(), "0", "SP").startsWith("MILL"));

    // This text is not used as a prefix: it takes in all the machines, with the work that names
    // none under a heading of its own. The first four rows are the work itself, so the totals
    // start at index 4.
    user.type("Milestone Resource Prefixes", "MACHINE TO SIZE")
        .tick("Base Milestones", false)
        .press("Export Milestone");
    EXPECT_THAT(columnOf(lastSheet(), "MACHINE").mid(4), ElementsAre("(Machine Not Specified)", "5 AXIS", "MILL 2"));

    // Even a shared lock keeps the file from being replaced. Yes tries again while it is still
    // held, which brings the final message, and the count stays at the two earlier exports.
    const auto held = FileLock::take(desktop.opened.last(), FileLock::Shared);
    user.press("Export Milestone").answer("Do you want to try again?", Yes, "Problem");
    user.sees("Unable to create the output analysis file.");
    EXPECT_EQ(desktop.opened.size(), 2);
}

TEST_F(Analyses, RunningLateCountsBackWorkingDaysAndDropsTheSchedulersPriority)
{
    const auto taking = [](const char* days) { return [=](QrnItem& item) { item.priority = days; }; };
    // A priority of 500 is not taken as days needed, or this item would be long overdue and appear
    // in the sheet.
    const QrnItem scheduled = itemDue(today + 1, [](QrnItem& item) {
        item.priority = "500";
        item.schedDate = item.sendDate = today;
    });
    // Braces evaluate their entries from left to right, so these become items 002 to 004. Five
    // working days back from Wednesday the 22nd is today, which is late; four is tomorrow, which
    // is not. Item 004 is late because its material comes a day after it is due.
    for (const QrnItem& item : {scheduled, itemDue(today + 7, taking("005")), itemDue(today + 7, taking("004")),
                                itemDue(today + 7, [](QrnItem& row) { row.matlDue = today + 8; })}) {
        // Two operations on the item show that it is still listed once.
        addWork(item, "MILL", 1);
        addWork(item, "MILL", 1);
    }
    opens(showMilestones).type("Milestone Resource Prefixes", "MILL").press("Export 'Running Late'");
    // The item's fields as stored, each at its width.
    const SheetRows rows = lastSheet();
    const std::pair<const char*, QStringList> columns[] = {
        {"PREFIX", {"ACM", "ACM"}},
        {"JOBNO", {"       1", "       1"}},
        {"ITEMNO", {"002", "004"}},
        {"UOM", {"EACH ", "EACH "}},
        {"CLIENTDRG", {"PART-002" + QString(32, ' '), "PART-004" + QString(32, ' ')}},
        {"MACHINE", {QString(30, ' '), QString(30, ' ')}},
        {"STARTBY", {"15/05/2024", "22/05/2024"}}};
    for (const auto& [heading, expected] : columns)
        EXPECT_EQ(columnOf(rows, heading), expected) << heading;
    // The export itself clears the priority and schedDate of the item in the store, and leaves
    // sendDate alone.
    EXPECT_TRUE(fresh(scheduled).priority.isBlank() && fresh(scheduled).schedDate.isEmpty());
    EXPECT_EQ(fresh(scheduled).sendDate, today);
}

TEST_F(Analyses, MachineLoadingAddsHoursAsStoredHoweverLarge)
{
    // The hours are added without regard to the quantity of 3, so SAW has 2 x 99999 = 199998. Work
    // without a due date is included, as is that due in 7 days, but not in 8. The fully delivered
    // item shows up only when delivered jobs are asked for.
    addWork(itemDue(today), "SAW", 99999);
    addWork(itemDue({}), "", 2);
    addWork(itemDue(today + 7), "SAW", 99999);
    addWork(itemDue(today + 8), "TOO FAR", 1);
    addWork(itemDue(today, [](QrnItem& item) { item.delivered = 3; }), "DONE", 1);
    opens(machineLoadingReport).in("PRNMACHINELOADING").press("Preview").answer("Create and view", Yes, "Export");
    EXPECT_THAT(columnOf(lastSheet(), "MACHINE"), ElementsAre("SAW", ""));
    EXPECT_THAT(columnOf(lastSheet(), "ESTHOURS"), ElementsAre("199998", "2"));
    user.press("Delivered Jobs only").type("For Customer", "AC").press("Preview").answer("Create and view", Yes);
    EXPECT_THAT(columnOf(lastSheet(), "MACHINE"), ElementsAre("DONE"));
    user.type("For Customer", "B").press("Preview").sees("No Information Matched your Criteria", "No Data");
}

TEST_F(Analyses, ARangeOfDatesIsKeptOnlyByOk)
{
    // Starts as true, so that the escape below must really return false.
    bool selected = true;
    const auto open = [&]() -> User& { return user.opens([&] { selected = selectDates(app); }).in("SELDATES"); };
    app.fromDate = app.toDate = today;
    open().press("Clear").escape();
    EXPECT_TRUE(!selected && app.fromDate == today);
    // The first Ok closes the calendar and the second the form. Today is the 15th, so the 18th is
    // today + 3. An empty From is accepted, which leaves the range open at its start.
    open().press("Clear").click("To").key(Qt::Key_F7).in("CALENDAR").press("18").press("Ok");
    EXPECT_EQ(user.cursor(), "From");
    user.press("Ok");
    EXPECT_TRUE(selected && app.fromDate.isEmpty() && app.toDate == today + 3);
}

} // namespace
} // namespace qv
