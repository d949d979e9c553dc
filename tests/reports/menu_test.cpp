// The Reports menu.
#include "reports/reports_test.h"

namespace qv {
namespace {

using ReportsMenu = ReportsTest;

TEST_F(ReportsMenu, EveryButtonOpensItsForm)
{
    // Pairs the text of a button with the name of the form it must open. A report added to the
    // menu is tested only once it has a pair here.
    const std::vector<std::pair<const char*, const char*>> reports{
        {"Deliveries Report", "PRNDELIVERIES"},
        {"Jobs Report", "PRNJOBS"},
        {"Orders Report", "PRNORDERS"},
        {"Machine Loading Report", "PRNMACHINELOADING"},
        {"Late Deliveries (by Job Item)", "PRNLATEDELIVERIES"},
        {"Late Deliveries (Job Level)", "PRNLATEJOBDELIVERIES"},
        {"Late Receipts", "PRNLATERECEIPTS"},
        {"Corrective Actions Register", "PRNCACTIONANALYSIS"},
        {"Jobs Analysis", "PRNJOBANAL"},
        {"Quotes Analysis", "PRNQUOTEANAL"},
        {"NCR Analysis", "PRNNCRANALYSIS"},
        {"Complaint Analysis", "PRNCOMPLAINTANALYSIS"},
        {"Work in Progress Analysis", "PRNWORKINPROGRESS"},
        {"Detailed Job Costing", "PRNJOBCOSTING"},
        {"Management Reporting", "PRNMANAGEMENTREPORTING"},
        {"Order Value Report", "PRNJOBVALUE"},
        {"Job Schedule Report", "PRNJOBSCHEDULE"},
        {"Machine Schedule Report", "PRNMACHINESCHEDULE"},
        {"Machine Utilisation Report", "PRNMACHINEUTILISATION"},
        {"Serial / Tag / Log Numbers Report", "PRNLOGNUMBERS"}};
    // The setting is changed before the menu is opened, so the menu is built with it already off.
    app.changeSetting(&Settings::simplePlan, false);
    user.opens([this] { showReportsMenu(app); });
    // Escape has to lead back to the menu each time, because the next button is pressed there. A
    // form that stayed open would therefore stop the loop at its own pair.
    for (const auto& [button, form] : reports)
        user.press(button).in(form).escape().in("REPT01");
}

} // namespace
} // namespace qv
