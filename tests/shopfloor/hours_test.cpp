/*
 * Follows working hours from where they are entered to where they are reported. Operations are
 * started, completed and cleared in the progress window, which records each step in the
 * operation's history; the timesheet print then reads the completions back out of that history.
 * Daily timesheets are a second way in, costed by an hourly rate that is kept in a file between
 * reports. A workbook of hours can also be imported, which adds to the operation's actual hours.
 * The tests share one item with a single operation, and most results are checked by reading the
 * stored rows or the finished sheets again.
 */
#include "platform/sheets/sheet.h"
#include "shopfloor/forms/shopfloor_forms.h"
#include "shopfloor/operatives.h"
#include "shopfloor/time_reports.h"
#include "shopfloor/timesheets.h"
#include "shopfloor_test.h"
#include "support/sheet_reader.h"

namespace qv {
namespace {

using testing::ElementsAre;

class ShopFloorHoursTest : public ShopFloorTest {
protected:
    User& openProgress()
    {
        // The second function stands in for the job picker and returns the fixture's job whatever
        // key it is given.
        return user.opens([this] { updateJobItems(app, [this](const JobKey&) { return job; }); });
    }
    User& showOperation()
    {
        // Typed the short way, with a small-letter prefix and no leading zeros, and must still
        // find the item 001 and its operation 001.
        openProgress().type("Work Order No.", "acm").type("Job Number", "-1").type("Item No.", "1");
        return user.type("Operation No.", "1").tab();
    }
    void enrol(const QStringList& names)
    {
        Store operatives = openOperatives(app);
        for (const QString& name : names)
            enrolOperative(operatives, name);
    }
    /// Job 123 has no prefix, as the import needs.
    QrnRout addImportable()
    {
        const QrnJob plain = addJob(acme, [](QrnJob& row) { row.setJob({"", no(123)}); });
        return addOperation(addItem(plain), "Mill", [](QrnRout& row) { row.opNo = "007"; });
    }
    // Writes the rows beneath a heading, so the first lands in row 2 of the workbook. It stops at
    // the question, which leaves the test free to answer it or to change something first.
    User& importRows(const std::vector<Sheet::Row>& rows)
    {
        Sheet sheet({"Operative", "Job", "Date", "Hours", "Item", "Op"});
        for (const auto& row : rows)
            sheet.add(row);
        writeXlsx(workbook, sheet);
        return opens(importExpended).press("Select File").picks(workbook).press("Import Data");
    }

    QrnRout turn = addOperation(item, "Turn");
    QString workbook = folder / "week.20.xlsx";
};

TEST_F(ShopFloorHoursTest, ACompletionKeepsTheStartAndReachesTheTimesheetPrint)
{
    // The operation already has a start. Sending it to the workshop and completing it must both
    // leave this 08:05 alone.
    change(turn, [](QrnRout& row) { startStamp.set(row, today, "08:05"); });
    app.clock.set(today, QTime(14, 14));
    openProgress().in("UPDATEJOBITEMS").press("Select Work Order").press("Select Item").in("PICKJOBITEM");
    user.press("Select").press("Select Operation").in("PICKJOBITEMOPERATION").press("Select");
    EXPECT_EQ(user.reads("Outstanding"), "5.00");
    user.press("With Workshop Now...").in("OPERATIONDETAILS").press("Ok").sees("to coplete this operation");
    // An unknown operative is accepted only after Yes. No returns to the dialog, so Ok has to be
    // pressed again.
    user.type("Operative", "j smith").press("Ok").answer("Operative [J SMITH] is new to Quernvale", No);
    user.press("Ok").answer("Do You Want to Add", Yes, "Add to list of Operatives");

    // Times taken from the clock are rounded down: 14:14 was stored as 14:00, and 16:10 now gives
    // a duration of two hours from there.
    app.clock.set(today, QTime(16, 10));
    user.press("Completed Now...");
    EXPECT_EQ(user.reads("Duration"), "02:00");
    // The duration follows the time: 13:00 is one hour away from 14:00. Typing 16:20 later also
    // replaces the impossible 02:85, giving 02:20.
    user.type("Time", "27:15").press("Ok").sees("between 00:00 and 23:59").type("Time", "13:00").tab();
    EXPECT_EQ(user.reads("Duration"), "01:00");
    user.type("Duration", "02:85").press("Ok").sees("59 minutes").type("Time", "16:20").press("Ok");
    turn = fresh(turn);
    // New entries go in front of older ones, and the name is padded to a fixed width inside its
    // brackets.
    EXPECT_EQ(turn.history, "*[J SMITH                       ] [15/05/2024-16:20] [02:20] Completed Now...\r\n"
                            "*[J SMITH                       ] [15/05/2024-14:00] With Workshop Now...\r\n");
    EXPECT_EQ(std::tie(turn.wshopTime, turn.startTime, turn.complTime), std::tuple("14:00", "08:05", "16:20"));
    user.escape();
    EXPECT_FALSE(user.has("History"));
    user.escape();

    opens(editOperatives).press("Print").in("PRNTIMESHEETS");
    // The period proposed begins on the first day of the month two months back, seen from 15 May.
    EXPECT_EQ(user.reads("From"), "01/03/2024");
    user.press("Select Operative").in("PICKOPERATIVE").grid().doubleClick();
    user.press("Create Report").sees("Done - look on your taskbar for the Excel File", "Done");
    EXPECT_EQ(nameOf(desktop.opened.last()), "TimeSheets20240515 16-10-00.xls");
    // Durations are printed as decimal hours: 02:20 is 2 + 20/60, or 02.33. Row 0 holds the
    // headings and row 1 is blank.
    EXPECT_EQ(readSheet(desktop.opened.last()).at(2),
              QStringList({"J SMITH", "Turn", "15/05/2024", "02.33", "ACM-       1-001", "001"}));

    // When the finished sheet cannot be opened, the message has to name the file so that it can
    // still be found.
    desktop.canOpen = false;
    user.press("Create Report").sees("TimeSheets20240515", "Problem");
}

TEST_F(ShopFloorHoursTest, ClearingTakesBackWhatCompletingAnUnstartedOperationWrote)
{
    enrol({"A BROWN"});
    // For work done outside, the same steps are called Ordered and Received instead of With
    // Workshop and Completed.
    change(turn, [](QrnRout& row) { row.extSupply = true; });
    showOperation().press("Received Now...").escape();
    EXPECT_EQ(fresh(turn).history, "");
    user.press("Received Now...").type("Operative", "A BROWN").press("Ok");
    // Completing an operation that was never started also writes a start. Clearing has to remove
    // that start along with the completion and its history line, as if nothing had been entered.
    EXPECT_EQ(fresh(turn).startTime, "01:00");
    user.press("Clear Received").type("Operative", "A BROWN").press("Ok");
    turn = fresh(turn);
    EXPECT_EQ(std::tie(turn.startTime, turn.complTime, turn.history), std::tuple("", "", ""));

    user.press("Ordered Now...").type("Operative", "A BROWN").press("Ok");
    user.press("Clear/Pause Ordered").type("Operative", "A BROWN").press("Ok").press("History");
    // Clearing an order is different: it adds a history line of its own and takes away the
    // workshop date.
    EXPECT_TRUE(user.reads("History").section('\n', 0, 0).endsWith("] Clear/Pause Ordered"));
    EXPECT_EQ(fresh(turn).wshopDate, Date());
}

TEST_F(ShopFloorHoursTest, ThePrintGroupsTheListedOperativesCompletionsOfThePeriod)
{
    enrol({"A BROWN", "J SMITH"});
    change(turn, [](QrnRout& row) {
        // One entry for each rule: 00:05 is 0.08 hours and 01:90 counts as 2.50; a date 8 days
        // ahead lies outside the period; LEFT is not an enrolled operative; an entry without a
        // date is kept.
        for (const OperativeEntry& entry : {OperativeEntry{"J SMITH", today - 1, "09:00", "00:05"},
                                            {"J SMITH", today, "09:00", "01:90"},
                                            {"J SMITH", today + 8, "09:00", "03:00"},
                                            {"LEFT", today, "09:00", "04:00"},
                                            {"A BROWN", {}, "09:00", "02:45"}})
            addHistory(row.history, completionLine(entry, "Completed!"));
    });
    opens(prnTimesheets).press("Create Report").sees("Done");
    const auto rows = readSheet(desktop.opened.last());
    // A blank row stands before each operative's group, and a row of underscores closes the sheet.
    EXPECT_THAT(columnOf(rows, "OPERATIVE"), ElementsAre("", "A BROWN", "", "J SMITH", "J SMITH", "", "________"));
    EXPECT_THAT(columnOf(rows, "DURATION"), ElementsAre("", "02.75", "", "00.08", "02.50", "", ""));
}

TEST_F(ShopFloorHoursTest, ADaysTimesheetIsBookedAndCosted)
{
    addOrderLine(addOrder(addCompany("BARS", "S"), job), item, 2, 30);
    startTimesheet(store(), today - 1, "A BROWN");
    opens(showTimesheets).in("TIMESHEETS").type("Operative", "j smith").tab();
    auto lines = user.grid("Lines");
    // A new timesheet gets its ten lines at once, to be filled in place. That is why ten rows are
    // left later, when only the other operative's sheet remains.
    EXPECT_EQ(lines.rowCount(), 10);
    int line = 0;
    // The letter x belongs to no kind of work, so its 2000 hours count in the total of 2,003.50
    // but in none of the columns, not even Other.
    for (const auto& [hours, letter] : {std::pair{"2.5", "t"}, {"1", "i"}, {"2000", "x"}}) {
        lines.selectRow(line++).type("Prefix", "acm").type("Job No", "1").type("Item", "1").type("No Hours", hours);
        lines.startTyping("T/M/B/O/R/S/W", letter);
    }
    EXPECT_THAT(QStringList({user.reads("Turn"), user.reads("Inspect"), user.reads("Other"), user.reads("Total")}),
                ElementsAre("2.50", "1.00", "0.00", "2,003.50"));
    // An operative has one timesheet a day, so a second start is refused and reported as false.
    EXPECT_FALSE(startTimesheet(store(), today - 1, "J SMITH"));

    user.press("Report").in("PRNTSHTSREPORT").type("Hourly Rate", "60").press("Create Report").escape();
    EXPECT_EQ(nameOf(desktop.opened.last()), "JOBTIMES.XLS");
    const auto rows = readSheet(desktop.opened.last());
    EXPECT_EQ(rows.at(0).mid(12).join(' '), "TURN MILL BENCH INSPECT OTHER REWORK SPARK WIRE TOTHRS MACHCOST ORDERS "
                                            "TOTCOST PROFIT CUSTOMER CUSTPO DESCRIP1");
    // 2003.5 hours at 60 cost 120210. The order line adds 2 x 30 = 60, making 120270, and against
    // the item's value of 500 that leaves -119770.
    EXPECT_EQ(rows.at(1).mid(12).join(' '), "2.5 0 0 1 0 0 0 0 2003.5 120210 60 120270 -119770 ACME PO-1 ");
    // The rate is saved in eight places and proposed again the next time the report is opened.
    EXPECT_EQ(readFile(app.workshop().file("TIMESHEET.CRIT")), "   60.00");
    EXPECT_EQ(user.press("Report").reads("Hourly Rate"), "60.00");

    user.escape().press("Delete Timesheet").answer("Delete Timesheet for : J SMITH on 14/05/2024", Yes);
    EXPECT_THAT(user.grid("Operatives").column("Operative"), ElementsAre("A BROWN"));
    EXPECT_EQ(all<QrnTshts>().size(), 10u);
    user.type("Timesheet Date", today).tab();
    EXPECT_EQ(lines.rowCount(), 0);
}

TEST_F(ShopFloorHoursTest, ASavedRateTooLargeToHoldIsReadAsNone)
{
    const QString saved = app.workshop().file("TIMESHEET.CRIT");
    // Forty nines are more than a rate can hold. The dialog must still open, show no rate and let
    // a new one replace the saved text.
    writeFile(saved, QByteArray(40, '9'));
    EXPECT_EQ(opens(prnTshtsReport).in("PRNTSHTSREPORT").reads("Hourly Rate"), "0.00");
    user.type("Hourly Rate", "45").press("Create Report");
    EXPECT_EQ(readFile(saved), "   45.00");
}

TEST_F(ShopFloorHoursTest, TheJobsReportRunsOnFromItsFirstJobAndLeavesOutStoppedOnes)
{
    addItem(addJob(acme));
    // This stopped job would be ACM3. It lies between the others in order, so its absence shows
    // that it was skipped and did not end the report.
    addItem(addJob(acme, [](QrnJob& row) { row.status = "S"; }));
    addItem(addJob(addCompany("ZED")));
    const auto reported = [&](const CompanyRef& customer, const JobKey& first) {
        QStringList jobs;
        // No sheet comes back when nothing is found; an empty one takes its place, so the list of
        // jobs is simply empty.
        const Sheet sheet = jobTimesSheet(store(), customer, first, 50).value_or(Sheet());
        for (const auto& row : sheet.rows() | std::views::drop(1))
            jobs << row[0].text() + row[1].text().trimmed();
        return jobs.join(' ');
    };
    EXPECT_EQ(reported("", {}), "ACM1 ACM2 ZED1");
    // The first job is a starting point and not a filter: without a customer the report runs on
    // into the next prefix. A customer limits it, and a first job that does not exist gives
    // nothing.
    EXPECT_EQ(reported("", {"ACM", no(2)}), "ACM2 ZED1");
    EXPECT_EQ(reported("ACME", {"ACM", no(2)}), "ACM2");
    EXPECT_EQ(reported("", {"", no(1)}), "");
}

TEST_F(ShopFloorHoursTest, ImportedHoursAreAddedAndUnmatchedRowsMarked)
{
    const QrnRout mill = addImportable();
    // The job column has a fixed form, the number padded to five places, a hyphen and the item.
    // Only rows in that form that match no operation are marked; a date in place of hours or a
    // malformed job is passed over without a mark.
    std::vector<Sheet::Row> rows{{"J Smith", "", today - 1, 7.5_d, "  123-001", 7},
                                 {"Leading zeros", "", today, 1, "00123-001", 7},
                                 {"Too long", "", today, 1, "  123-001", "0071"},
                                 {"Date for hours", "", today, today, "  123-001", 7},
                                 {"Malformed", "", today, 1, "123-001", 7}};
    // Nineteen blank rows do not end the import, so A Brown below them is still read. After twenty
    // it stops, and the last row is never reached.
    rows.resize(rows.size() + 19);
    rows.push_back({"A Brown", "", "Monday", 1, "123  -001", " 7 "});
    rows.resize(rows.size() + 20);
    rows.push_back({"Too far down", "", today, 1, "  123-001", 7});
    importRows(rows).answer("Import Expended Hours from [", Yes, "Import").sees("Import Complete", "Done");

    // 7.5 and 1 are added together. The date is only copied into the history, so even the word
    // Monday is accepted.
    EXPECT_EQ(fresh(mill).actHours, 8.5_d);
    EXPECT_EQ(fresh(mill).history,
              "15/05/2024 - A Brown Monday       1.00\r\n15/05/2024 - J Smith 14/05/2024       7.50\r\n");
    EXPECT_EQ(askWorkbook(workbook, "[c.value for c in sheet['A'] if c.fill.fgColor.rgb == 'FFFFFF00']"),
              "['Leading zeros', 'Too long']");
}

TEST_F(ShopFloorHoursTest, AFailedImportChangesNoHoursAndAFailedSaveSaysSo)
{
    const QrnRout mill = addImportable();
    const Sheet::Row good{"J Smith", "", today, 2, "  123-001", 7};
    // The second row's hours are too many to store. The good row before it must be undone too, so
    // the import takes effect as a whole or not at all.
    importRows({good, {"J Smith", "", today, 1'000'000, "  123-001", 7}}).answer("Import", Yes).sees("", "Problem");
    // Cut off after 900 bytes, the file is still there but can no longer be read as a workbook,
    // which gives a different message from a missing one.
    writeFile(workbook, readFile(workbook).left(900));
    user.press("Import Data").answer("Import", Yes).sees("Unable to read the workbook", "Problem");
    user.type("File Name", "missing").press("Import Data").sees("Unable to find the workbook", "Problem").escape();
    EXPECT_EQ(fresh(mill).actHours, 0);

    // The row for job 999 matches nothing and has to be marked, so the workbook must be written
    // back after the import.
    importRows({good, {"J Smith", "", today, 1, "  999-001", 7}});
    // Taken only after importRows has written the file and chosen it. The lock makes saving the
    // marks fail, but by then the hours are stored and they stay.
    const auto openElsewhere = FileLock::take(workbook, FileLock::Exclusive);
    user.answer("Import", Yes).sees("The hours were imported, but").sees("Import Complete");
    EXPECT_EQ(fresh(mill).actHours, 2);
}

} // namespace
} // namespace qv
