// "Management Reporting": the summary as a workbook, or as text on the clipboard.
#include "library/spreadsheets.h"
#include "reports/forms/report_forms.h"
#include "reports/management_summary.h"

namespace qv {
namespace {

// One summary serves both outputs, and the tick decides which is made.
class PrnManagementReporting : public ReportForm {
public:
    explicit PrnManagementReporting(App& running)
        : ReportForm(running, "PRNMANAGEMENTREPORTING", "Management Reporting")
    {
        layOutSelection(Column{Fields{periodBoxes(*this, "Date Range", period.from, period.to)},
                               label("(Note, for total order book and POs the date range is 12 months)"),
                               tick("Create Excel Spreadsheet", exportToExcel)},
                        {previewButton([this] { report(); })});
    }

private:
    void report()
    {
        const auto summary = summariseForManagement(store(), period, app.today(), watcherOf(*this));
        // A summary broken off by closing the form is dropped before it reaches a workbook or the
        // clipboard.
        if (!carryOn())
            return;
        // Leaves here, so the clipboard keeps its contents when a workbook is made.
        if (exportToExcel)
            return showWorkbook(app, "Management Summary", summary.sheet());
        // Copied before the message appears, since the message says that the text is already
        // there.
        app.desktop.copyText(summary.text());
        warn(summary.text() + crlf + crlf +
                 "(This text has been placed in your clipboard, use Ctrl-V to paste it into an email).",
             "Results");
    }

    // Both days start from the same weekday, seven days apart, so the default period spans one
    // week whatever day it is today.
    Period period{prevMonday(app.today() - 7), prevMonday(app.today())};
    bool exportToExcel = true;
};

} // namespace

void prnManagementReporting(App& app)
{
    PrnManagementReporting(app).run();
}

} // namespace qv
