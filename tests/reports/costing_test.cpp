// Work in progress and job costing.
#include "reports/costing.h"

#include "reports/reports_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

struct Costings : ReportsTest {
    // Closes on today and opens thirty days before, so the tests' offsets from today fall on
    // either side of these two limits.
    Costing inProgress(bool ignoreInvoiced = true)
    {
        return workInProgressCosting(store(), {today, today - 30, ignoreInvoiced}, {},
                                     [](const QString&) { return true; });
    }
    // Finds the item by the second and third cells, JOBNO and ITEMNO in the sheet's heading. The
    // prefix is not compared, so the jobs within a test must differ in number.
    bool isReported(const QrnItem& item, bool ignoreInvoiced = true)
    {
        const Sheet sheet = inProgress(ignoreInvoiced).sheet;
        return std::ranges::any_of(
            sheet.rows(), [&](const Sheet::Row& row) { return row[1] == item.jobNo && row[2] == item.itemNo; });
    }
    // Raises a new invoice for each call, so that one item can have lines of different dates and
    // types. Type "C" is a credit, whose quantity counts against what was invoiced.
    void bill(const QrnItem& item, int qty, Date date, const char* type = "")
    {
        addInvoiceLine(addInvoice(job,
                                  [&](QrnBill& row) {
                                      row.dateRaised = date;
                                      row.billType = type;
                                  }),
                       item, qty);
    }
};

TEST_F(Costings, AnItemIsInProgressUntilItIsInvoicedNetOfCredits)
{
    const QrnItem item = addItem(job, 10);
    // Tomorrow's 10 fall after the closing date, and 5 less 5 credited is 0, so nothing of the 10
    // counts as invoiced yet. The second 10 dated today makes the net equal to the quantity and
    // the item drops out.
    bill(item, 10, today + 1);
    bill(item, 5, today);
    bill(item, 5, today, "C");
    EXPECT_TRUE(isReported(item));
    bill(item, 10, today);
    EXPECT_FALSE(isReported(item));

    // The net here is -1, less than the quantity of 0, yet an item with nothing ordered is not in
    // progress.
    const QrnItem none = addItem(job, 0);
    bill(none, 1, today, "C");
    EXPECT_FALSE(isReported(none));
}

TEST_F(Costings, WhichJobsAreInProgress)
{
    const auto itemOfJob = [this](const More<QrnJob>& more) { return addItem(addJob(acme, more)); };
    // The opening date is a lower limit that includes its own day: 30 days back is in, 31 is out.
    // The closing date is no upper limit for the job's own date.
    EXPECT_TRUE(isReported(itemOfJob([](QrnJob& row) { row.dateRaised = today + 9; })));
    EXPECT_TRUE(isReported(itemOfJob([](QrnJob& row) { row.dateRaised = today - 30; })));
    EXPECT_FALSE(isReported(itemOfJob([](QrnJob& row) { row.dateRaised = today - 31; })));
    EXPECT_FALSE(isReported(itemOfJob([](QrnJob& row) { row.status = "S"; })));
    // The remark alone marks the job as invoiced, without any invoice, and it counts only while
    // invoiced work is being ignored.
    const QrnItem marked = itemOfJob([](QrnJob& row) { row.comments = "Was invoiced in sage"; });
    EXPECT_FALSE(isReported(marked));
    EXPECT_TRUE(isReported(marked, false));
}

TEST_F(Costings, OnlyLinesReceivedExactlyInFullByTheClosingDateCount)
{
    const QrnItem item = addItem(job);
    const QrnOrder order = addOrder(steel, job);
    // The lines are worth 10, 200 and 3000, so the total tells which of them were counted.
    // Receiving 12 of 10 rules out the second, and the third has 6 of 10 by the closing date, as
    // its last 4 come a day later.
    auto full = addOrderLine(order, item, 10, 1), over = addOrderLine(order, item, 10, 20),
         late = addOrderLine(order, item, 10, 300);
    receiveOn(today, full, 10);
    receiveOn(today, over, 12);
    receiveOn(today, late, 6);
    receiveOn(today + 1, late, 4);
    EXPECT_EQ(inProgress().orders, 10);
}

TEST_F(Costings, TheDatesCountBackInDaysAndTheTicksChooseTheColumns)
{
    app.clock.set({2024, 5, 1});
    open("Work in Progress").in("PRNWORKINPROGRESS");
    EXPECT_EQ(user.reads("Period Closing") + user.reads("Period Opening"), "01/04/202401/04/2023");
    // Three years are 3 x 365 = 1095 days back from the closing date. The span holds 29 February
    // 2024, so it ends on 1 April 2021 and not on 31 March.
    EXPECT_EQ(user.type("Period Closing", Date(2024, 3, 31)).press("3 Yrs Ago").reads("Period Opening"), "01/04/2021");
    const QString usual = "PREFIX|JOBNO|ITEMNO|ORDERS|ACTHOURS|BATCHINV";
    user.press("Create Report").answer("see the details", Yes, "View Details");
    EXPECT_THAT(sheetOpened(), ElementsAre(usual, "|||0|0|"));
    user.tick("Itemise Order").press("Create Report").answer("see the details", Yes);
    EXPECT_EQ(sheetOpened().first(), usual + "|ORDERVAL|ORDERFLAG");
    user.tick("Itemise Order", false).tick("Itemise Actual").press("Create Report").answer("see the details", Yes);
    EXPECT_EQ(sheetOpened().first(), usual + "|LABOURVAL|LABOURFLAG|MACHINE");

    // The lock must stay in scope while the report is created again, because it is what keeps the
    // workbook from being replaced.
    const auto openElsewhere = FileLock::take(desktop.opened.last(), FileLock::Exclusive);
    user.press("Create Report").sees("it may already be open as [WORKINPROGRESS]", "Problem");
}

TEST_F(Costings, APickedJobOfAnEarlierPrefixIsCostedEvenWithoutItems)
{
    QrnJob older = addJob(acme, [](QrnJob& row) { row.setJob({"OLD", no(1)}); });
    addOrderLine(addOrder(steel, older), itself(older), 2, 40, [](QrnOitem& line) { line.notes = QString(90, 'x'); });
    addOrderLine(addOrder(steel, older), itself(older), 0, 0);
    open("Detailed Job Costing").press("Create Report").sees("You must complete a Customer Reference");
    user.type("From Customer", "acme").press("Create Report").sees("You must complete a Job Number");
    user.type("Work Order No.", "abc").press("Create Report").sees("No Details Of Specified Job Found");
    // The 80.00 is the first order line, 2 at 40. The job has no items, so its cost can come only
    // from lines booked against the job itself.
    user.press("Jobs").press("Select").tick("Itemise Order").press("Create Report").answer("80.00", Yes);
    // An itemised line has its value under ORDERVAL with a flag of 1 and leaves ORDERS at 0, so
    // adding up ORDERS does not count it twice. Its text stops at 100 characters: 22 for order,
    // line and supplier leave 78 of the 90 in the notes. A line worth nothing is still listed.
    EXPECT_THAT(sheetOpened().mid(1),
                ElementsAre("|||80|0||0|0", "OLD|       1||80|0||0|0",
                            "OLD|       1||0|0|       1 001 STEEL    " + QString(78, 'x') + "|80|1",
                            "OLD|       1||0|0|       2 001 STEEL    |0|1"));
    // Status "S" takes the job's costs out even though the job was picked by hand.
    change(older, [](QrnJob& row) { row.status = "S"; });
    user.press("Create Report").answer("Total Value of Orders :£          0.00", No);
}

} // namespace
} // namespace qv
