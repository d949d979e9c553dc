/*
 * Runs the export both through the scanner window and by calling it directly, then compares the
 * files, the log and the history it leaves. An export writes one file of live items and one of
 * items that are no longer required, and the history table remembers what was exported so that the
 * second file can be worked out. The fixture sends the output to a folder of its own and names
 * both files. Time is moved by the tests, through the clock and the window's countdown, so that
 * daily scans and pauses can be checked.
 */
#include "shopfloor/seiki_export.h"
#include "shopfloor_test.h"
#include "support/local_site.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SeikiExportTest : public ShopFloorTest {
protected:
    SeikiExportTest() { app.workstation.exportPath = out; }

    std::vector<QString> logged() { return user.grid().column("Description"); }
    // Opens the history table anew for each count, so it sees what the scanner has written to disk
    // and not an older view.
    qint64 historyRows() { return Store(app.workshop().file("SEIKIHIST.DBF")).count(allOf<SeikiHist>()); }

    // Has to stand before the two file names, which are built from it.
    QString out = makeFolder(folder / "Seiki");
    QString live = out + "Quernvale SHOP       Seiki Export.csv";
    QString gone = out + "Quernvale SHOP       Seiki No Longer Required Export.csv";
};

TEST_F(SeikiExportTest, AnExportedItemIsNoLongerRequiredOnceDelivered)
{
    change(acme, [](QrnNm& row) { row.name = "M\u00FCller, Jones"; });
    change(item, [](QrnItem& row) {
        row.delivered = 1;
        row.notes = " Shaft, long\r\nSecond line";
        row.matlSpec = " EN8";
        row.size = "25 dia";
    });
    // Delivered in full before the first export, so it appears neither among the live items nor,
    // later, among those no longer required.
    addItem(job, 3, 1, [](QrnItem& row) { row.delivered = 3; });
    // The awkward item: no quantity, no prefix and no date. It is still exported, with 0.00 and
    // 0000-00-00.
    addItem(job, 0, 1, [](QrnItem& row) {
        row.setJob({"", no(123)});
        row.delivered = 1;
        row.dateReqd = {};
    });
    opens(runScanner).in("SCANNER").press("Export Data Now!");
    // Commas inside a value become underscores, since they separate the columns, and only the
    // first line of the notes is used. The quantity is the 5 ordered, not the 4 still to deliver.
    // The ü is written as the single byte FC, and the file ends with the byte 1A and no line break
    // before it.
    EXPECT_EQ(
        readFile(live),
        "ORD_NAME,ORD_QTY,ORD_PART,ORD_PARTREV,ORD_DUEDATE,OP_NAME,OP_RESOURCE,OP_SETTIME,OP_CYCLETIME,OP_SUBCON,"
        "OP_SUBCONLEAD,ORD_DESCR,OP_DESCR,ORD_CUSTNAME,ORD_CUSTID,ORD_CUSTPO,OP_SUBCONNAME,OP_SUBCONID,ORD_DRAWNO,"
        "ORD_MAT,OP_EARLIEST,ORD_PARENTNAME,ORD_ADD1,ORD_ADD2,ORD_ADD3,OP_INFO,ORD_BOMLEVEL,OP_RESPRIO,OP_WAIT\r\n"
        "123-003,0.00,PART-003,,0000-00-00,,,,,,,,,,,,,,,,,,,,,,,,\r\n"
        "ACM       1-001,5.00,PART-001,,2024-05-29,,,,,,, Shaft_ long,,M\xFCller_ Jones,ACME,PO-1,,,EN8,25 dia"
        ",,,,,,,,,\x1A");
    EXPECT_EQ(readFile(gone), "ORD_NAME\x1A");
    EXPECT_EQ(user.reads("Message"), "Export Completed");
    // The log shows its newest entry first, so the steps of an export read from the bottom up.
    EXPECT_THAT(logged(),
                ElementsAre("Seiki Export Completed", "Seiki Export No Longer Required Items Exported...",
                            "Seiki Export Live Items Exported...", "Seiki Export Started...", "Loaded Quernvale"));

    // With all 5 delivered, the item moves from the live file to the other one on the next export.
    // Only names from an earlier export can appear there.
    change(item, [](QrnItem& row) { row.delivered = 5; });
    user.press("Export Data Now!").press("View No Longer Required File").press("Clear Seiki Export File");
    EXPECT_EQ(readFile(desktop.opened.last()), "ORD_NAME\r\n123-003\r\nACM       1-001\x1A");
    EXPECT_FALSE(fileExists(live));
    EXPECT_EQ(historyRows(), 3);

    user.press("Export Log to text File").press("Clear Log File").answer("Clear Log File", Yes);
    // A log line has a fixed width: 8 for the date, 8 for the time, 250 for the text and 2 for the
    // line end, 268 in all.
    EXPECT_EQ(readFile(desktop.opened.last()).left(268),
              "2024051512:00:00" + padRight("Seiki Export Completed", 250) + crlf);
    EXPECT_TRUE(logged().empty());
}

TEST_F(SeikiExportTest, TheCountdownExportsOnceADayUntilTheStopFileEndsTheProgram)
{
    app.workstation.interval = 2;
    // While the countdown is stopped, waiting uses up none of the interval. One step after the
    // restart is still too short for a scan.
    opens(runScanner).press("Stop Countdown").waits(2).press("Start Countdown").waits(1);
    EXPECT_FALSE(fileExists(live));
    // Long enough for the interval of 2 to run out more than once, yet only one export may follow
    // on the same day.
    user.waits(5);
    EXPECT_EQ(historyRows(), 1);
    // 1410 minutes are 23 hours and 30 minutes, shown as 23:30. With so late a pause a scan has to
    // wait until after 22:00, so nothing is exported now and the clock is moved to 22:01.
    user.press("Not Done!").type("Do Not Scan After (minutes)", 1410).press("Scan Quernvale Data");
    EXPECT_EQ(user.reads("Do Not Scan After"), "23:30");
    EXPECT_EQ(historyRows(), 1);
    app.clock.set(today, QTime(22, 1));
    user.waits(2);
    EXPECT_EQ(historyRows(), 2);

    const QString stopFile = app.places.program + "QuernvaleABORT.TXT";
    writeFile(stopFile, {});
    EXPECT_TRUE(user.waits(2).programWasEnded());
    EXPECT_FALSE(fileExists(stopFile));
    // Read back from the ini file by a fresh object, to prove that the new pause was saved and not
    // just held in memory.
    Workstation saved(app.places);
    saved.readIniFile({});
    EXPECT_EQ(saved.pauseStart, "23:30");
}

TEST_F(SeikiExportTest, TheHoursOfATimedScan)
{
    // Both ends of the period are covered. With a pause from 21:00 scans run from 05:00 up to and
    // including 21:00; with a pause from 23:30 they do not start until 22:01.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"21:00", "04:59", false}, {"21:00", "05:00", true},  {"21:00", "21:00", true}, {"21:00", "22:30", false},
        {"22:00", "12:00", true},  {"23:30", "22:00", false}, {"23:30", "22:01", true}, {"23:30", "23:31", false}};
    for (const auto& [pauseStart, time, exports] : cases) {
        app.workstation.pauseStart = pauseStart;
        EXPECT_EQ(isExportTime(app.workstation, time), exports) << pauseStart << " " << time;
    }
}

TEST_F(SeikiExportTest, AFailedExportLeavesEverythingAsItWasAndGoesOnCounting)
{
    writeFile(gone, "yesterday's");
    writeFile(live, "yesterday's");
    // A folder with the name of the new file stands in the way, so the export fails before
    // yesterday's files are replaced.
    makeFolder(gone + ".new");
    opens(runScanner).press("Scan Quernvale Data").waits(1);
    EXPECT_EQ(readFile(live), "yesterday's");
    // Just the two old files remain, so the failed attempt leaves no half-written file behind.
    EXPECT_EQ(filesMatching(out, "*").size(), 2);
    EXPECT_EQ(historyRows(), 0);
    EXPECT_TRUE(user.reads("Message").startsWith("Seiki Export Failed"));
    EXPECT_TRUE(logged().front().startsWith("Seiki Export Failed"));
    EXPECT_EQ(user.reads("Last Export"), "");
    // The countdown has started again after the failure and gone down by one, so the next attempt
    // will come by itself.
    EXPECT_EQ(user.reads("Next Scan (secs)"), "119");

    user.press("Browse").picks(makeFolder(app.workshop().folder() + "out")).press("Export Data Now!");
    user.sees("Current and Export Paths are the same!", "Error").press("Browse").picks("").press("Export Data Now!");
    user.sees("Quernvale Database Exists in Export Path", "Error");
}

TEST_F(SeikiExportTest, ASecondScannerDoesNotOpen)
{
    // Holds the activity log of the program folder for the whole test, which is how the second
    // scanner notices the first. It needs a name, as an unnamed object would be gone at once.
    const ActivityLog first(app.places.program, app.clock);
    opens(runScanner).sees("A scanner is already running");
    EXPECT_TRUE(user.isDone());
}

TEST_F(SeikiExportTest, TheMakerIsToldAndAnUndeliveredNoticeIsOnlyLogged)
{
    LocalSite site;
    app.workstation.site = site.address();
    app.workstation.supportMail = "help";
    ActivityLog log(app.places.program, app.clock);
    // Takes the second newest entry. The newest one closes the export, so an alert that failed
    // shows up just before it.
    const auto lineBeforeLast = [&] { return log.store().rows(LogLine::newestFirst()).at(1).note; };
    exportToSeiki(app, log, out);
    EXPECT_EQ(lineBeforeLast(), "Problem encountered while alerting Varnhold Ltd.: ");

    // With the page in place the alert succeeds, and the entry before the last is the ordinary one
    // again.
    site.pages["/cgi-bin/online/remotemessage.cgi"] = "Thank you";
    exportToSeiki(app, log, out);
    EXPECT_EQ(lineBeforeLast(), "Seiki Export No Longer Required Items Exported...");
    EXPECT_THAT(
        QByteArray::fromPercentEncoding(site.requests.last().replace('+', ' ')).toStdString(),
        HasSubstr("SystemName=Quernvale&ErrMsg=Scanned for Seiki Export Successfully&Project=Success&MailTo=help"));
}

} // namespace
} // namespace qv
