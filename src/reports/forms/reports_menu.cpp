// The Reports menu: five pages of buttons, each of which opens a report's selection form.
#include "deliveries/deliveries.h"
#include "jobs/job_reports.h"
#include "library/app_form.h"
#include "purchasing/purchasing.h"
#include "quality/quality.h"
#include "quotations/quotations.h"
#include "reports/forms/report_forms.h"
#include "reports/reports.h"
#include "scheduling/scheduling.h"

namespace qv {
namespace {

// A button's caption and the plain function it calls. New reports are added to one of the lists
// below and need no other change to the menu.
struct Report {
    const char* caption;
    void (*open)(App&);
};
using Reports = std::vector<Report>;

// Buttons appear in the order of the list: the first four fill the left column and the other four
// the right.
const Reports generalReports{
    {"Deliveries Report", deliveriesReport},
    {"Jobs Report", showJobsReport},
    {"Orders Report", ordersReport},
    {"Machine Loading Report", machineLoadingReport},
    {"Late Deliveries (by Job Item)", lateDeliveriesReport},
    {"Late Deliveries (Job Level)", lateJobDeliveriesReport},
    {"Late Receipts", prnLateReceipts},
    {"Corrective Actions Register", correctiveActionRegister},
};

// Seven reports, which gives four on the left and three on the right.
const Reports analysisReports{
    {"Jobs Analysis", showJobAnalysis},
    {"Quotes Analysis", showQuoteAnalysis},
    {"NCR Analysis", ncrAnalysis},
    {"Complaint Analysis", complaintAnalysis},
    {"Work in Progress Analysis", prnWorkInProgress},
    {"Detailed Job Costing", prnJobCosting},
    {"Management Reporting", prnManagementReporting},
};

const Reports valueReports{
    {"Order Value Report", prnJobValue},
};

const Reports schedulingReports{
    {"Job Schedule Report", jobScheduleReport},
    {"Machine Schedule Report", machineScheduleReport},
    {"Machine Utilisation Report", machineUtilisationReport},
};

const Reports numberReports{
    {"&Serial / Tag / Log Numbers Report", prnLogNumbers},
};

// The lists above are turned into pages once, when the form is built.
class Rept01 : public AppForm {
public:
    explicit Rept01(App& app) : AppForm(app, "REPT01", "Reports")
    {
        // A function and not a value, so the setting is looked up when the form asks. It is
        // applied to the buttons and not to the page, so under the simple plan the page keeps its
        // title but shows no buttons.
        const auto schedulesMachines = [this] { return !settings().simplePlan; };
        layOut(heading("Reports"),
               Pages{Page("General Reports", buttons(generalReports)),
                     Page("Analysis Reports", buttons(analysisReports)),
                     Page("Value / Cost Reports", buttons(valueReports)),
                     Page("Scheduling Reports", buttons(schedulingReports).shownWhen(schedulesMachines)),
                     Page("Serial / Tag / Log Number Reports", buttons(numberReports))},
               Buttons{quit()});
    }

private:
    /// Down the left column, then down the right.
    Item buttons(const Reports& reports)
    {
        // The left column takes four; whatever is left goes to the right, which has no limit of
        // its own.
        constexpr size_t perColumn = 4;
        Item::List columns[2];
        for (const Report& report : reports) {
            // The report is captured by copy, so the button does not depend on the loop or on the
            // list passed in.
            const auto open = [this, report] { report.open(app); };
            // The comparison serves as the index: 0 while the left column has fewer than four,
            // then 1. The fifth report is thus the first on the right.
            columns[columns[0].size() == perColumn].push_back(button(report.caption, open).lines(2));
        }
        return Tiles(2, {Column(columns[0]), Column(columns[1])});
    }
};

} // namespace

void showReportsMenu(App& app)
{
    Rept01(app).run();
}

} // namespace qv
