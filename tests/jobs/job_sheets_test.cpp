/*
 * Produces route sheets, job sheets, progress sheets and timesheets and checks what reaches the
 * preview, the printer or the desktop. The fixture's job has a pump without operations and a shaft
 * with three, so both the empty and the full case are at hand. Previews are read as text, and
 * spreadsheets are read back from the file opened last.
 */
#include "jobs/job_sheets.h"

#include "jobs/jobs.h"
#include "support/form_test.h"
#include "support/sheet_reader.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class JobSheetsTest : public FormTest {
protected:
    JobSheetsTest()
    {
        addIds(shaft, {"SN-1", "SN-2"});
        for (const char* step : {"Saw to length", "Turn both ends", "Inspect"})
            addOperation(shaft, step, [](QrnRout& operation) {
                operation.machine = "LATHE " + operation.opNo;
                operation.leadHours = 1.5_d;
                operation.doubleHgt = operation.opNo == "002";
                // With 001 complete, the progress sheet must show 002 of 3 as the next operation.
                operation.complTime = operation.opNo == "001" ? "09:00" : "";
            });
    }

    QrnJob job = addJob(addCompany("ACME", "C", [](auto& company) { company.stamping = "Low stress stamps only"; }),
                        [](auto& row) { row.notes = "Collect from goods inward"; });
    // Members are initialised in the order they are declared, so the job must come first, and the
    // pump becomes item 001 and the shaft 002.
    QrnItem pump = addItem(job, 2, 10, [](auto& item) { item.notes = "Pump overhaul"; });
    QrnItem shaft = addItem(job, 4, 10, [](auto& item) {
        item.notes = "=Drive shaft";
        item.revNo = "B";
        item.matlSpec = "EN24T";
        item.size = "50 dia x 300";
    });
};

TEST_F(JobSheetsTest, RouteSheetsFollowTheWorkshopsSettings)
{
    const auto previewed = [this] {
        // Opens a new preview on each call, so that it takes the settings as they stand then.
        return user.opens([this] { printRouteSheet(app, shaft.item(), Output::Preview); }).readsPreview();
    };
    const std::string usual = previewed();
    EXPECT_THAT(usual, AllOf(HasSubstr("Drive shaft"), HasSubstr("Low stress stamps only"), HasSubstr("EN24T")));
    // A place in the text stands for a place on the sheet: serial numbers follow the last
    // operation here and precede the first in the old layout.
    EXPECT_GT(usual.find("SN-1, SN-2"), usual.find("Inspect"));

    app.changeSetting(&Settings::oldRouteLayout, true);
    app.changeSetting(&Settings::hideRouteDetails, true);
    app.changeSetting(&Settings::labelTime, "Mins");
    addCode(designator::qaForms, "22", "Routing Sheet", [](auto& row) { row.paramText1 = "QF-22"; });
    const std::string old = previewed();
    EXPECT_THAT(old, AllOf(Not(HasSubstr("Drive shaft")), HasSubstr("Mins"), HasSubstr("QF-22")));
    EXPECT_LT(old.find("SN-1, SN-2"), old.find("Saw to length"));

    user.opens([this] { printRouteSheet(app, pump.item(), Output::Preview); });
    user.sees("No WorkShop Routing Details Entered", "Cannot Print Empty Route Sheet");
}

TEST_F(JobSheetsTest, AllRouteSheetsAskFirstAndTheJobSheetDoesNot)
{
    // Gives the pump a sheet too, which makes the two pages in the question. Both then go out in
    // one printed document.
    addOperation(pump, "Strip down");
    user.opens([this] { printRouteSheets(app, job.job(), Output::Printer); }).answer("at least 2 pages", No);
    EXPECT_TRUE(desktop.printed.empty());
    user.opens([this] { printRouteSheets(app, job.job(), Output::Printer); }).answer("at least 2 pages", Yes);
    EXPECT_THAT(desktop.printed.at(0).text(), AllOf(HasSubstr("ACM1, Item 001"), HasSubstr("ACM1, Item 002")));
    EXPECT_EQ(desktop.sounds.filter("WHOOSH").size(), 1);

    user.opens([this] { printJobSheet(app, job.job(), Output::Preview); });
    EXPECT_THAT(user.readsPreview(),
                AllOf(HasSubstr("Work Order ACM1"), HasSubstr("Pump overhaul"), HasSubstr("SN-2")));
}

TEST_F(JobSheetsTest, TheRegisterCopiesARouteAndPrintsIt)
{
    addJob(store().get<QrnNm>("ACME"));
    user.opens([this] { showJobs(app, {}, job.job()); });
    const auto startCopy = [this] {
        user.press("W/Shop Route Details").answer("Copy Routing", Yes).in("COMPANYPICKER").grid().doubleClick();
    };
    startCopy();
    // The picker starts on the newest job, ACM2, which has no items. The refusal leads back to the
    // route, where leaving means agreeing to drop the changes.
    user.in("PICKJOB").press("Select").sees("Sorry No Items on the Selected Job").in("SHOWROUT").escape();
    user.answer("don't want any changes saved", Yes);
    startCopy();
    // The second attempt copies within one job, from the shaft to the pump.
    user.grid().select("ACM1").doubleClick();
    user.in("JOBITEMPICKER").grid().select("002").doubleClick();
    user.in("SHOWROUT").press("Save");
    user.in("JOBLIST").press("Preview Item's Route Sheet");
    EXPECT_THAT(user.readsPreview(), AllOf(HasSubstr("ACM1, Item 001"), HasSubstr("Turn both ends")));
    user.press("Print Job Sheet").press("Show Progress").press("T.Shts").sees("No Timesheet information");
    // One job sheet printed and one progress sheet opened; the preview and the missing timesheets
    // add to neither count.
    EXPECT_EQ(desktop.printed.size(), 1);
    EXPECT_EQ(desktop.opened.size(), 1);
}

TEST_F(JobSheetsTest, ProgressShowsAnAwaitedOrderBeforeTheNextOperation)
{
    const QrnItem casting = addItem(job);
    addOperation(casting, "Fettle");
    addOrderLine(addOrder(addCompany("STEEL", "S"), job), casting, 1, 5, [](auto& line) { line.dateReqd = today + 4; });
    showProgress(app, job.job());
    const auto cells = [this](const QString& names) {
        return askWorkbook(desktop.opened.last(),
                           "'|'.join(str(sheet[name].value).strip() for name in '" + names + "'.split())");
    };
    // From J1 to R1 is eight columns and 56 days, so a column stands for a week.
    EXPECT_EQ(cells("J1 R1 B2 C2"), "06 May 2024|01 July 2024|Pump overhaul|2");
    EXPECT_EQ(cells("B4 D4 F4 G4 H4"), "002|=Drive shaft|Operation|2 (Out of 3)|LATHE 002");
    // The order due on 19 May, today + 4, takes the casting's row, and operation 001 moves into a
    // cell comment.
    EXPECT_EQ(cells("F5 G5 H5 J5 K5"), "Order|1|STEEL|None|19 May 2024");
    // Type s marks text; read as a formula, the leading = would give f.
    EXPECT_EQ(askWorkbook(desktop.opened.last(), "sheet['D4'].data_type + sheet['G5'].comment.text[:15]"),
              "sOperation : 001");
    // Dates in 17 characters, and the order number as stored.
    EXPECT_EQ(askWorkbook(desktop.opened.last(), "'|'.join([sheet['J1'].value, sheet['K5'].value, sheet['G5'].value])"),
              "06 May 2024      |19 May 2024      |       1");

    user.opens([this] { showProgress(app, addJob(store().get<QrnNm>("ACME")).job()); });
    user.sees("No items on job, no progress possible");
}

TEST_F(JobSheetsTest, TimesheetsOfOneItemInDateOrder)
{
    // Entered latest first, so the expected 1 then 2 must come from sorting by date and not from
    // the order of entry.
    for (const int day : {2, 1})
        add<QrnTshts>([&](QrnTshts& entry) {
            entry.setItem(shaft.item());
            entry.tDate = today + day;
            entry.actHours = day;
        });
    showTimesheets(app, shaft.item());
    EXPECT_THAT(columnOf(readSheet(desktop.opened.last()), "ACTHOURS"), ElementsAre("1", "2"));
    user.opens([this] { showTimesheets(app, pump.item()); }).sees("No Timesheet information located", "No Data");
}

} // namespace
} // namespace qv
