// The reports of a month's end, from the main menu.
#include "reports/reports_test.h"
#include "shell/forms/main_menu.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Sets up one job with known costs and runs five reports over it. The constructor puts in an item
// with hours and serials and three purchases, received late, in time and not at all; it then opens
// the Reports menu, where the test starts. As the records don't change afterwards, the reports can
// be checked against the same few figures, and each begins by escaping from the one before.
struct MonthEnd : ReportsTest {
    MonthEnd()
    {
        // A supplier without orders, for the report that must find nothing.
        addCompany("FORGE", "S");
        const QrnItem shaft = addItem(job, 2, 900, [](QrnItem& item) {
            item.notes = "Drive shaft";
            item.machine = "Lathe";
        });
        addOperation(shaft, "Turn", [](QrnRout& operation) {
            operation.actHours = 3.5_d;
            operation.machine = "Lathe 2";
        });
        // Has no hours, so it gets no line in the work in progress.
        addOperation(shaft, "Inspect");
        addIds(shaft, {"SN-1", "SN-2"});
        // One of two serials is delivered, so the serial report has both kinds to show.
        deliverId(shaft, "SN-2");

        const QrnOrder order = addOrder(steel, job);
        // Buys two at the given price, required ten days ago, on 05/05/2024.
        const auto buy = [&](const QrnItem& item, int price, const Memo& notes) {
            return addOrderLine(order, item, 2, price, [&](QrnOitem& line) {
                line.notes = notes;
                line.dateReqd = today - 10;
            });
        };
        // The crate is bought for the job itself and not for an item, so its item number is blank
        // in the reports.
        auto bar = buy(shaft, 600, "Bar"), crate = buy(itself(job), 15, "Crate");
        buy(shaft, 50, "Keys");
        // The bar comes eight days late and the crate on the very day it was due. The keys are
        // left outstanding.
        receiveOn(today - 2, bar, 2);
        receiveOn(today - 10, crate, 2);
        user.opens([this] { mainMenu(app); }).press("Reports");
    }
};

TEST_F(MonthEnd, FromWorkInProgressToTheWeeklySummary)
{
    user.press("Work in Progress").type("Period Closing Date", today).tick("Itemise Order").tick("Itemise Actual");
    // Counts what has been received: 2 x 600 for the bar and 2 x 15 for the crate. The keys are
    // left out.
    user.press("Create Report").answer("Total Value of W.I.P. Orders to Closing date:£      1,230.00", Yes);
    EXPECT_THAT(
        sheetOpened(),
        ElementsAre("PREFIX|JOBNO|ITEMNO|ORDERS|ACTHOURS|BATCHINV|ORDERVAL|ORDERFLAG|LABOURVAL|LABOURFLAG|MACHINE",
                    "|||1230|3.5||0|0|0|0|", "ACM|       1||30|0||0|0|0|0|Lathe",
                    "ACM|       1||0|0|       1 002 STEEL    Crate|30|1|0|0|Lathe",
                    "ACM|       1|001|1200|3.5||0|0|0|0|Lathe",
                    "ACM|       1|001|0|0|       1 001 STEEL    Bar|1200|1|0|0|Lathe",
                    "ACM|       1|001|0|0|Turn|0|0|3.5|1|Lathe 2"));

    user.escape().press("Detailed Job Costing").type("From Customer", "acme").type("Work Order No.", "1");
    user.press("Create Report").answer("Total Manhours on Order:          3.50", Yes);
    // Here the keys' 100 count too: 1200 + 100 for the item and 30 for the job itself, 1330
    // together.
    EXPECT_THAT(columnOf(readSheet(desktop.opened.last()), "ORDERS"), ElementsAre("1330", "30", "1300"));

    user.escape().press("Late Receipts").choose("For Supplier", "FORGE").press("Add >");
    user.press("Preview").sees("Nothing To Report", "Nothing Extracted").press("<< None").press("Add >");
    // Two of three lines are late, which is 66.7 per cent: the bar and the overdue keys. The crate
    // was on time and must not be listed.
    EXPECT_THAT(user.press("Preview").readsPreview(),
                AllOf(HasSubstr("STEEL Ltd"), HasSubstr("Bar 05/05/2024 13/05/2024 8"),
                      HasSubstr("Keys 05/05/2024 Overdue"), Not(HasSubstr("Crate")), HasSubstr("66.7")));

    // Part of a serial in small letters finds both; under Exactly Equals the same text finds
    // neither.
    user.escape().press("Serial / Tag").type("Serial / Tag / Log Number", "sn");
    EXPECT_THAT(user.press("Preview").readsPreview(),
                AllOf(HasSubstr("SN-1 Not delivered"), HasSubstr("SN-2 1 / 001 15/05/2024")));
    user.press("Exactly Equals").press("Preview").sees("Nothing To Report");

    // With the spreadsheet turned off, the summary goes to the clipboard.
    user.escape().press("Management Reporting").type("To", today).tick("Create Excel", false);
    user.press("Preview").sees("use Ctrl-V");
    // The net value is the item's two at 900.
    EXPECT_TRUE(desktop.clipboard.contains("No. of Jobs Raised :         1     Net Value :£     1,800.00"));
}

} // namespace
} // namespace qv
