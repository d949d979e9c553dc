// The management summary, as text and as a workbook.
#include "reports/reports_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

struct Summary : ReportsTest {
    // Values have a different leading digit for each record that matters, so a total shows which
    // were counted: 321 is 1 + 20 + 300. Among the jobs, 4000 marks those that no figure may
    // include. The period ends on Monday, which keeps records dated today out of it but inside the
    // year.
    Summary()
    {
        const Date monday = today - 2;
        addQuote(acme, [&](QrnQuote& quote) {
            quote.dateRaised = monday;
            quote.unitSell = 12345678.9_d;
        });
        addQuote(acme, [](QrnQuote& quote) { quote.unitSell = 1; });
        // The year reaches back 365 days from today and does not go past today. A job without a
        // date counts in both the period and the year, so the period has 1 + 300 = 301. Statuses
        // "C" and "S" are left out although their dates fit.
        const std::vector<std::tuple<const char*, Date, int>> jobs{
            {"I", monday - 7, 1}, {"D", today - 365, 20},   {"P", {}, 300},        {"C", monday, 4000},
            {"S", monday, 4000},  {"P", today - 366, 4000}, {"P", today + 1, 4000}};
        // The lambda gets its own names for status and raised because not all compilers let it
        // capture structured bindings directly.
        for (const auto& [status, raised, value] : jobs)
            addItem(addJob(acme,
                           [&, status = status, raised = raised](QrnJob& row) {
                               row.status = status;
                               row.dateRaised = raised;
                           }),
                    1, value);

        // The order's value is taken from totalNet, not from its line, which is worth 2 whatever
        // the value given.
        const auto orderOf = [&](int value, int received, const Memo& invoices = {}) {
            const auto order = addOrder(steel, job, [&](QrnOrder& row) {
                row.totalNet = value;
                row.purchInv = invoices;
            });
            addOrderLine(order, itself(job), 2, 1, [&](QrnOitem& line) { line.received = received; });
        };
        orderOf(1, 0);
        // One received of two is enough to count as delivered. The next order is fully received,
        // but the text in its invoices keeps it out of the orders not yet invoiced.
        orderOf(20, 1);
        orderOf(300, 2, "INV 7 complete");
        // An order without lines counts as delivered, so that figure is 20 + 4000 = 4020. It is
        // also the one order raised within the period.
        addOrder(steel, job, [&](QrnOrder& row) {
            row.totalNet = 4000;
            row.dateRaised = monday;
        });
    }
};

TEST_F(Summary, AsTextOnTheClipboard)
{
    open("Management Reporting")
        .tick("Create Excel", false)
        .press("Preview")
        .sees("placed in your clipboard", "Results");
    // The year's four jobs include the fixture's own, which has no items and adds 0. It is also
    // the second of the two pending ones. The last empty string shows that the text ends with a
    // line break.
    EXPECT_THAT(
        desktop.clipboard.split(crlf),
        ElementsAre("Management Summary for Period 06/05/2024 to 13/05/2024", "",
                    "No. of Quotations Raised :         1     Net Value :£ 12,345,678.90",
                    "No. of Jobs Raised :         2     Net Value :£       301.00",
                    "No. of Orders Raised :         1     Net Value :£     4,000.00", "",
                    "Total Orders FOR YEAR:         4     Net Value :£         321.00",
                    "Delivered Orders FOR YEAR (not Invoiced):         1     Net Value :£          20.00",
                    "Pending Orders FOR YEAR (not Delivered & Invoiced):         2     Net Value :£         300.00", "",
                    "Total P.Orders FOR YEAR:         4     Net Value :£       4,321.00",
                    "Delivered P.Orders FOR YEAR (not Invoiced):         2     Net Value :£       4,020.00", ""));
    EXPECT_EQ(user.reads("Message"), "Done");
}

TEST_F(Summary, AsAWorkbookWhichMayNotOpen)
{
    open("Management Reporting").press("Preview");
    // The figures are those of the text, but as plain numbers without thousands separators or
    // padding.
    EXPECT_THAT(sheetOpened(),
                ElementsAre("Management Summary for Period 06/05/2024 to 13/05/2024||", "|No.|Net Value",
                            "Quotations Raised|1|12345678.9", "Jobs Raised|2|301", "Purchase Orders Raised|1|4000",
                            "||", "||", "Total Orders FOR YEAR|4|321", "Delivered Orders FOR YEAR (not Invoiced)|1|20",
                            "Pending Orders FOR YEAR (not Delivered & Invoiced)|2|300", "||",
                            "Total Purchase Orders FOR YEAR|4|4321",
                            "Delivered Purchase Orders FOR YEAR (Not Invoiced)|2|4020"));
    // Failing to open the workbook is reported and leaves the user in the form, free to try again.
    desktop.canOpen = false;
    user.press("Preview").sees("Unable to open", "Problem").in("PRNMANAGEMENTREPORTING");
}

TEST_F(Summary, QuittingDuringTheRunShowsNothing)
{
    // The press of Quit has to be arranged before Preview, since the run starts and ends within
    // that press.
    open("Management Reporting").pressWhileWorking("Quit").press("Preview").in("REPT01");
    EXPECT_TRUE(desktop.opened.empty());
}

} // namespace
} // namespace qv
