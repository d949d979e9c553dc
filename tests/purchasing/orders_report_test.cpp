// The orders report and its spreadsheets.
#include "purchasing/orders_report.h"
#include "purchasing_test.h"
#include "support/sheet_reader.h"

namespace qv {
namespace {

using testing::ElementsAre;

struct OrdersReport : PurchasingTest {
    /// The descriptions of the lines taken.
    QString taken(const OrderSelection& selection)
    {
        QStringList notes;
        for (const ReportedLine& row : selectLines(store(), selection))
            notes << row.line.notes;
        return notes.join(' ');
    }
    void line(const QrnOrder& order, const QString& notes, int qty, int received, Date due = today)
    {
        // The notes serve as the line's name in the expected results. The comment looks like a
        // formula and has to reach the spreadsheet as text.
        aLine(order, qty, 10, [&](QrnOitem& row) {
            row.notes = notes;
            row.received = received;
            row.dateReqd = due;
            row.comments = "=1+1";
        });
    }
    User& open()
    {
        return user.opens([this] { ordersReport(app); }).in("PRNORDERS");
    }
    QString optionFile() { return app.places.program + "PRNORDERS.INI"; }
};

TEST_F(OrdersReport, EachStatusTakesItsLines)
{
    // A total of 1 keeps an order out of the zero value report.
    const auto valued = [](QrnOrder& row) { row.totalOrd = 1; };
    const auto mixed = anOrder(valued);
    line(mixed, "part", 9, 1);
    line(mixed, "full", 2, 2);
    line(mixed, "none", 0, 0);
    line(mixed, "over", 1, 2);
    line(anOrder(valued), "unbilled", 1, 1);
    line(anOrder([](QrnOrder& row) { row.purchInv = "incomplete"; }), "free", 1, 1);

    // The states overlap: a line with 0 of 0 received and one with 2 of 1 count both as
    // outstanding and as received.
    EXPECT_EQ(taken({.status = OrderSelection::Outstanding}), "part none over");
    EXPECT_EQ(taken({.status = OrderSelection::Received}), "full none over unbilled free");
    EXPECT_EQ(taken({.status = OrderSelection::All}), "part full none over unbilled free");
    EXPECT_EQ(taken({.status = OrderSelection::ZeroValue}), "free");
    // Neither the order with a line still to come nor the one whose invoice text reads
    // "incomplete" is taken.
    EXPECT_EQ(taken({.status = OrderSelection::InvoicingIncomplete}), "unbilled");
}

TEST_F(OrdersReport, DatesCompaniesAndTheJobNarrowIt)
{
    line(anOrder(), "due", 1, 0);
    line(anOrder(), "later", 1, 0, today + 1);
    line(addOrder(addCompany("TOOLS", "S"), job), "undated", 1, 0, {});

    // A range of dates lets a line without a date through; only "later" is left out.
    EXPECT_EQ(taken({.due = {today, today}}), "due undated");
    EXPECT_EQ(taken({.supplier = "TOOLS", .customer = "ACME", .job = job.job()}), "undated");
    EXPECT_EQ(taken({.customer = "BOLT"}), "");
    // The job's prefix counts as well: its number with an empty prefix is another job.
    EXPECT_EQ(taken({.job = {{}, job.jobNo}}), "");
}

TEST_F(OrdersReport, TheFullSpreadsheetHasTheHoursOfTheListedResources)
{
    line(anOrder(), "First\r\nSecond", 1, 0);
    // MILL comes twice so that its hours must be added up, 1.25 and 1.25 making 2.5. SAW is not
    // asked for and must get no column.
    for (const char* machine : {"MILL", "SAW", "LATHE", "MILL"})
        addOperation(shaft, "Cut", [&](QrnRout& row) {
            row.machine = machine;
            row.leadHours = 1.25_d;
        });
    // Without this setting there is no list of resources to start from, and the report refuses to
    // run. The options are not written either, as the next check shows.
    store().eraseAll(QrnPm::byKey(designator::settings, "SP"));
    open().press("Create Report").sees("You must have some resources", "No Resources Specified");
    EXPECT_FALSE(fileExists(optionFile()));

    // Small letters, an empty line and trailing blanks are all accepted; the names are matched and
    // headed in capitals, padded to 30.
    user.type("Resources to Export", "lathe\n\nmill  ").press("Create Report").readsPreview();
    const auto rows = readSheet(desktop.opened.at(0));
    // Each resource is headed by its name in full, as the list holds it.
    EXPECT_THAT(rows.at(0).mid(10), ElementsAre("DESCRIP1", "Comments", padRight("MILL", 30), padRight("LATHE", 30)));
    // Only the first line of the notes goes into this layout, which has a single description
    // column.
    EXPECT_THAT(rows.at(1).mid(10), ElementsAre("First", "=1+1", "2.5", "1.25"));
    EXPECT_FALSE(store().any(QrnPm::byKey(designator::settings, "SP")));

    app.changeSetting(&Settings::simplePlan, true);
    user.tick("Preview Report", false).press("Create Report");
    // The first report left the list unstored; with simplePlan on, the next one keeps it, in the
    // order typed, without the empty line and with a line break after each name.
    EXPECT_EQ(loadSettings(store()).orderReportResources, padRight("LATHE", 30) + crlf + padRight("MILL", 30) + crlf);
}

TEST_F(OrdersReport, TheSimplifiedSpreadsheetAndTheOptionsKept)
{
    line(anOrder(), "First\r\nSecond", 1, 0);
    // A file with a single option is accepted. The simplified layout can be chosen only once a
    // spreadsheet is asked for.
    writeFile(optionFile(), ".F.\r\n");
    EXPECT_FALSE(open().canUse("Use 'Simplified Layout'"));
    user.tick("Create Excel Spreadsheet").tick("Use 'Simplified Layout'").press("Create Report");
    const auto rows = readSheet(desktop.opened.at(0));
    EXPECT_EQ(rows.at(0).join(' '),
              "ORDERNO ORDERITEM PREFIX JOBNO ITEMNO QTY UOM CLIENTDRG REVNO UNITCOST TOTALCOST FIXEDPRICE DATEREQD "
              "RECEIVED MATLSPEC SIZE DISCOUNT PARTNO DRAWING DRGREV SUPPLIER SUPPNAME DESCRIP1 DESCRIP2 DESCRIP3 "
              "DESCRIP4");
    // Columns 20 to 23, counted from 0, run from SUPPLIER to DESCRIP2; here each line of the notes
    // has a column of its own.
    EXPECT_THAT(rows.at(1).mid(20, 4), ElementsAre("STEEL", "STEEL Ltd", "First", "Second"));

    eraseFile(optionFile());
    desktop.canOpen = false;
    user.press("Create Report").sees("ORDERITEMS.XLS", "Problem").in("PRNORDERS");
    // The options are kept although the spreadsheet could not be opened. The first is unchanged,
    // and the two ticked above follow it.
    EXPECT_EQ(readFile(optionFile()), ".F.\r\n.T.\r\n.T.\r\n");
}

} // namespace
} // namespace qv
