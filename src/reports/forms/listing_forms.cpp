// The selection forms of the order value, late receipts and serial, tag and log number reports.
#include "library/forms/late_report_form.h"
#include "library/lists.h"
#include "library/report_preview.h"
#include "library/spreadsheets.h"
#include "reports/forms/report_forms.h"
#include "reports/listings.h"

namespace qv {
namespace {

// Finds the jobs once and uses the same rows twice, for the preview and for the spreadsheet, so
// the two agree even if the data changes in between.
class PrnJobValue : public ReportForm {
public:
    explicit PrnJobValue(App& running) : ReportForm(running, "PRNJOBVALUE", "Order Value Report")
    {
        layOutSelection(Fields{choice("From Customer", customer, customers(store())),
                               periodBoxes(*this, "Date Raised", raised.from, raised.to)},
                        {previewButton([this] { report(); })});
    }

private:
    void report()
    {
        const Printout found = jobValuePrintout(store(), customer, raised, [this] { return carryOn(); });
        // Closing the form stops the search partway, and a partial list must not be shown as the
        // report.
        if (!carryOn())
            return;
        print(app, Output::Preview, found);
        // The columns are picked by name from the printout's rows, so these names have to match
        // the ones jobValuePrintout gives them.
        if (confirm("Create and view as Excel Sheet", "Export"))
            showSpreadsheet(
                app, "JOBANALYSISREPORT.XLS",
                Sheet::of(found.rows, {"PREFIX", "JOBNO", "NAMEREF", "DATERAISED", "TOTALCOST", "CUSTNAME", "FLAG"}),
                sheetInUse("JOBANALYSISREPORT"));
    }

    CompanyRef customer;
    Period raised;
};

class PrnLateReceipts : public LateReportForm {
public:
    // The supplier list is an argument of the base class, which is not built yet, so the store is
    // taken from the application passed in.
    explicit PrnLateReceipts(App& running)
        : LateReportForm(running, "PRNLATERECEIPTS", "Late Receipts Report", suppliers(running.store()))
    {
        // The selection belongs to the base form and is read when the report runs.
        layOutLate("For Supplier(s):", [this] {
            previewFound(*this, lateReceiptsPrintout(store(), selection, [this] { return carryOn(); }));
        });
    }
};

// Looks for an identifier by the chosen way of matching, among the kinds that are ticked.
class PrnLogNumbers : public ReportForm {
public:
    explicit PrnLogNumbers(App& running) : ReportForm(running, "PRNLOGNUMBERS", "Serial / Tag / Log Numbers Report")
    {
        const auto report = [this] {
            // The choice counts from 0, so "Contains", the third, is 2 and gives the value two
            // after Starts. The captions below must therefore stay in the order of the FindOption
            // values from Starts on.
            selection.where = FindOption(int(FindOption::Starts) + mode);
            previewFound(*this, logNumbersPrintout(store(), selection, [this] { return carryOn(); }));
        };
        layOutSelection(
            Fields{text("Serial / Tag / Log Number", selection.sought).upper().width(30),
                   options({}, mode, {"Starts", "Ends", "Contains", "Exactly Equals"}).across().named("Search Mode"),
                   tick("Check Serial Numbers", selection.serials), tick("Check Tag Numbers", selection.tags),
                   tick("Check Log Numbers", selection.logs)},
            {previewButton(report)});
    }

private:
    IdentifierSelection selection;
    // The reverse of the sum made in the report, so the form opens on the selection's own default.
    // It reads selection and must stay declared after it.
    int mode = int(selection.where) - int(FindOption::Starts);
};

} // namespace

void prnJobValue(App& app)
{
    PrnJobValue(app).run();
}

void prnLateReceipts(App& app)
{
    PrnLateReceipts(app).run();
}

void prnLogNumbers(App& app)
{
    PrnLogNumbers(app).run();
}

} // namespace qv
