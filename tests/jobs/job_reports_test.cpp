/*
 * Runs the job reports from choosing items to the finished preview and spreadsheet, and the form
 * that moves a job to another customer. Two steps, selectItems and itemSheet, are called directly;
 * the rest goes through the forms, whose spreadsheets are mostly read back from the file last
 * handed to the desktop. The choices made for the jobs report are kept in an options file, which
 * is compared as well.
 */
#include "jobs/job_reports.h"

#include "jobs/item_report.h"
#include "support/form_test.h"
#include "support/sheet_reader.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class JobReportsTest : public FormTest {
protected:
    // The move form works for customers without a prefix and disables its controls for ACME, which
    // has one.
    QrnNm addUnprefixed(const CompanyRef& ref)
    {
        return addCompany(ref, "C", [](auto& company) { company.prefix = ""; });
    }
    void addWork(const QrnItem& item, const QString& machine, const Decimal& hours, const Decimal& rate = 0)
    {
        addOperation(item, "Work on " + machine, [&](QrnRout& operation) {
            operation.machine = machine;
            operation.leadHours = operation.actHours = hours;
            operation.rate = rate;
            operation.startDate = today;
        });
    }
    SheetRows lastSheet() { return readSheet(desktop.opened.last()); }
    QString optionFile() { return fileIn(app.places.program, "PRNJOBS.INI"); }

    QrnNm acme = addCompany("ACME");
    QrnJob job = addJob(acme, [](auto& row) { row.dateReqd = today; });
};

TEST_F(JobReportsTest, ItemsAreTakenByTheirOwnQuantities)
{
    // These become items 001 to 005, so a digit in a result names a tuple here. Item 4 is
    // delivered beyond its quantity and item 5 has a quantity of 0; both count as outstanding and
    // as delivered.
    for (const auto& [qty, delivered, invoiced] : {std::tuple{5, 0, 0}, {5, 5, 4}, {5, 5, 5}, {5, 6, 0}, {0, 0, 0}})
        addItem(job, qty, 1, [&, d = delivered, i = invoiced](auto& item) { item.delivered = d, item.invoiced = i; });
    // This item would show up as a second 1, so the results prove that status S keeps its job out.
    addItem(addJob(acme, [](auto& row) { row.status = "S"; }));
    const auto taken = [this](const ItemSelection& selection) {
        QString numbers;
        for (const auto& reported : selectItems(store(), selection).items)
            numbers += reported.item.itemNo.str().back();
        return numbers;
    };
    EXPECT_EQ(taken({.status = ItemSelection::Outstanding}), "145");
    EXPECT_EQ(taken({.customer = "ACME", .status = ItemSelection::Delivered}), "2345");
    EXPECT_EQ(taken({.job = job.job(), .status = ItemSelection::All}), "12345");
    // Item 2 is fully delivered with 4 of 5 invoiced. Item 4, delivered 6 of 5, stays out although
    // none of it is invoiced.
    EXPECT_EQ(taken({.status = ItemSelection::NotFullyInvoiced}), "2");
    EXPECT_EQ(taken({.customer = "OTHER", .job = job.job()}), "");
    EXPECT_EQ(taken({.required = {today + 1}}), "");
    EXPECT_EQ(taken({.flaggedOnly = true}), "");
}

TEST_F(JobReportsTest, ALongSheetHasEveryItemAndLetsOthersInBetweenItsReads)
{
    ItemReport report;
    // One item repeated 1001 times, plus a heading row, gives 1002. The number of pauses depends
    // on how many rows are handled between them, so it changes with that batch size.
    report.items.assign(1001, {addItem(job), "ACME"});
    int pauses = 0;
    EXPECT_EQ(itemSheet(store(), report, {}, [&] { return ++pauses; }).rows().size(), 1002);
    EXPECT_EQ(pauses, 3);
}

TEST_F(JobReportsTest, JobsReportInBothOrdersAndBothSheetLayouts)
{
    const QrnItem shaft = addItem(job, 10, 5, [](auto& item) { item.notes = "=Shaft\r\nEN8", item.comments = "Rush"; });
    addWork(shaft, "LATHE", 1.5_d);
    addWork(shaft, "LATHE", 2.25_d);
    // BENCH has no hours and gets no column. LATHE comes to 1.5 + 2.25 = 3.75, and the 4 hours on
    // QTY bring the total to 7.75.
    addWork(shaft, "BENCH", 0);
    addIds(shaft, {"SN-1", "SN-2"});
    addWork(addItem(job, 1, 5, [](auto& item) { item.dateReqd = {}; }), "QTY", 4);

    user.opens([this] { showJobsReport(app); }).in("PRNJOBS");
    EXPECT_EQ(user.reads("From") + user.reads("To"), "01/03/202422/05/2024");
    user.tick("Incl. Route Item Summary").tick("Export Serial Nos.").press("Create Report");
    user.answer("report sorted by 'Date Required'", No);
    EXPECT_THAT(user.readsPreview(), AllOf(HasSubstr("LATHE: 3.75"), HasSubstr("7.75"), HasSubstr("TEST ENGINEERING")));
    user.answer("Export to Excel sorted", Yes);
    SheetRows rows = lastSheet();
    // By date the undated item comes first with its one operation, then the shaft with three,
    // which puts the shaft in row 3.
    EXPECT_THAT(columnOf(rows, "UOM"), ElementsAre("EACH", "Op.:001", "EACH", "Op.:001", "Op.:002", "Op.:003"));
    EXPECT_EQ(rows[0].mid(30).join('|').remove(' '),
              "COMPLETED|LATHE|QTY|CUSTOMER|CUSTNAME|CUSTPO|DESCRIP1|DESCRIP2|DESCRIP3|DESCRIP4|SERIALNO");
    // Each serial number as stored, in its 30 characters.
    EXPECT_EQ(rows[3].mid(28).join('|'),
              "|Y||3.75|0|ACME|ACME Ltd|PO-1|=Shaft|EN8|||" + padRight("SN-1", 30) + '\n' + padRight("SN-2", 30));

    user.tick("Use 'Simplified Layout'").press("Create Report").answer("report sorted", Yes);
    EXPECT_THAT(user.readsPreview(), HasSubstr("No date required"));
    user.answer("Export to Excel sorted", No);
    rows = lastSheet();
    EXPECT_EQ(rows[0].mid(17).join('|'), "LATHE|QTY|CUSTOMER|CUSTNAME|CUSTPO|DESCRIP1|Notes|Comments");
    // In the other order the shaft comes first. Its text begins with = and must come back as text,
    // not as a formula.
    EXPECT_EQ(rows[1].mid(21).join('|'), "PO-1|=Shaft|=Shaft\nEN8|Rush");
    EXPECT_EQ(rows[1][0], "ACM       1");
    EXPECT_EQ(readFile(optionFile()), ".T.\r\n.T.\r\n.T.\r\n.F.");
}

TEST_F(JobReportsTest, OptionsAreRememberedEvenWhenTheSheetCannotBeShown)
{
    addItem(job);
    app.changeSetting(&Settings::labelTraceNo, ".");
    // A file with two lines, the second with text after its mark, must still be accepted. The
    // second line holds the route summary and the fourth the log numbers.
    writeFile(optionFile(), ".F.\r\n.T. and more");
    desktop.canOpen = false;
    user.opens([this] { showJobsReport(app); });
    EXPECT_EQ(user.reads("Log Numbers"), "Yes");
    user.tick("Incl. Route Item Summary").press("Create Report").answer("Export to Excel", No).sees("Unable to open");
    // The options are saved, and the sheet is written to the temporary folder, although it could
    // not be opened.
    EXPECT_EQ(readFile(optionFile()), ".F.\r\n.T.\r\n.F.\r\n.T.");
    EXPECT_THAT(readSheet(app.places.madeTemporary() + "JOBITEMSBYDATEREAD.XLS")[0].join('|').toStdString(),
                testing::EndsWith("DESCRIP4|SERIALNO|LOGNO"));

    user.in("PRNJOBS").tick("Create Excel Spreadsheet", false);
    EXPECT_FALSE(user.canUse("Use 'Simplified Layout'") || user.canUse("Log Numbers"));
    EXPECT_EQ(user.reads("Log Numbers") + user.reads("Incl. Route Item Summary"), "NoYes");
}

TEST_F(JobReportsTest, JobAnalysisCostsLabourAndOrdersAndSummarisesTheChosenCustomer)
{
    // ACMEX begins with ACME, so the customer must be matched in full. It also shares the prefix,
    // which makes this job number 2.
    const QrnJob second = addJob(addCompany("ACMEX"));
    const QrnItem item = addItem(second, 10, 50, [](auto& row) { row.notes = "Drive shaft", row.matlSpec = "EN8"; });
    addWork(item, "LATHE", 2, 30);
    addWork(item, "MILL", 1.5_d, 40);
    // The three totals differ, so the 100 in the sheet can only be the net.
    const auto totalled = [](QrnOrder& order) { order.totalNet = 100, order.totalVat = 20, order.totalOrd = 120; };
    addOrderLine(addOrder(addCompany("STEEL", "S"), second, totalled), item, 10);

    user.opens([this] { showJobAnalysis(app); }).in("PRNJOBANAL");
    user.press("Preview").sees("You must complete a Customer Reference").type("From Customer", "ACMEX");
    user.press("Spreadsheet");
    const SheetRows rows = lastSheet();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].size(), 35);
    for (const auto& [heading, cell] :
         {std::pair{"NAMEREF", "ACMEX   "}, {"TOTALCOST", "500"}, {"ACTHOURS", "3.5"}, {"TOTALORD", "100"}})
        EXPECT_THAT(columnOf(rows, heading), ElementsAre(cell));

    user.press("Preview").sees("You must complete a Job Number");
    user.type("Work Order No.", "9").press("Preview").sees("No Details Of Specified Job Found");
    user.type("Work Order No.", "2").press("Preview");
    // Labour of 2 x 30 + 1.5 x 40 = 120, plus the order's 100 net.
    EXPECT_THAT(user.readsPreview(), AllOf(testing::ContainsRegex("Total Cost +220.00"), HasSubstr("STEEL Ltd")));
    user.type("Work Order No.", "1").press("Spreadsheet");
    EXPECT_EQ(user.reads("From Customer"), "ACME");
}

TEST_F(JobReportsTest, MovingAJobTakesItsDocumentsAndNoOthers)
{
    const QrnJob moved = addJob(addUnprefixed("OLD"));
    const QrnBill invoice = addInvoice(moved), otherInvoice = addInvoice(job);
    const QrnDesp note = addDelivery(moved);
    addUnprefixed("NEW");
    addUnprefixed("WRONG");
    addCompany("STEEL", "S");

    user.opens([this] { moveJobBetweenCustomers(app); }).in("CHANGJOB").type("From Customer", "ACME").tab();
    EXPECT_FALSE(user.canUse("Work Order No.") || user.canUse("To Customer") || user.canUse("Move Job Now"));
    // Job 001 belongs to OLD although WRONG is typed, and the question names OLD: the job number
    // decides.
    user.type("From Customer", "WRONG").tab().type("Work Order No.", "001");
    for (const char* noCustomer : {"NOBODY", "STEEL"})
        user.type("To Customer", noCustomer).press("Move Job Now").sees("You must complete a new Customer Reference");
    user.type("To Customer", "NEW").press("Move Job Now").answer("FROM : OLD", Yes).sees("Done", "Changed");
    // The invoice moves with its job but is still billed to OLD.
    EXPECT_THAT((std::vector{fresh(moved).nameRef, fresh(invoice).nameRef, fresh(note).nameRef, fresh(invoice).billTo,
                             fresh(otherInvoice).nameRef}),
                ElementsAre("NEW", "NEW", "NEW", "OLD", "ACME"));

    user.type("To Customer", "OLD").press("Move Job Now");
    // Erased while the question waits; the move must then leave the invoice as it is.
    store().erase(moved);
    user.answer("TO : OLD", Yes).sees("The specified job does not exist :");
    EXPECT_EQ(fresh(invoice).nameRef, "NEW");
    user.type("To Customer", "ACME");
    EXPECT_FALSE(user.canUse("Move Job Now"));
}

} // namespace
} // namespace qv
