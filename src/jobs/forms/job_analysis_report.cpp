// "Job Analysis Report": one job's value and cost on paper, or those of many as a spreadsheet.
#include "jobs/job_analysis.h"
#include "jobs/job_reports.h"
#include "library/lookups/documents.h"
#include "library/printing.h"
#include "library/selection.h"
#include "library/spreadsheets.h"

namespace qv {
namespace {

// Reports on job value and cost in two ways from one form: a preview of a single job, or a
// spreadsheet of many. The customer, job and period members are bound to the boxes, and both
// buttons read them when pressed. The preview needs one job and leaves the period aside; the
// spreadsheet takes all three. beside() appends a button to the end of a row of ready-made boxes.
Form::Item beside(Form::Item row, const Form::Item::List& more)
{
    row.children.insert(row.children.end(), more.begin(), more.end());
    return row;
}

class JobAnalysisReport : public ReportForm {
public:
    explicit JobAnalysisReport(App& running) : ReportForm(running, "PRNJOBANAL", "Job Analysis Report")
    {
        layOutSelection(
            Fields{
                customerBox(*this, "From Customer", customer, job.prefix),
                beside(workOrderBoxes(*this, job.prefix, job.jobNo), {Stretch(), previewButton([this] { analyse(); })}),
                beside(periodBoxes(*this, "Date Raised", raised.from, raised.to),
                       {label("(only for Excel export)"), Stretch(), spreadsheetButton([this] { summarise(); })})},
            {});
    }

private:
    void analyse()
    {
        const QrnJob found = requireJobAskedFor(store(), customer, job);
        // Labour and purchase costs come separately from the analysis, and the total printed below
        // is their sum.
        const JobAnalysis analysis = analyseJob(store(), found);
        print(app, Output::Preview,
              {.layout = "PRNJOBANAL",
               .rows = rowsOf(analysis.rows),
               .values = {{"WON", job.shown()},
                          {"CURRENCY", found.currency},
                          {"TOTALVALUE", analysis.value},
                          {"LABOURCOST", analysis.labourCost},
                          {"PURCHASECOST", analysis.purchaseCost},
                          {"TOTALCOST", analysis.labourCost + analysis.purchaseCost}},
               .name = "Job Analysis " + job.shown()});
    }

    void summarise()
    {
        // A job number settles the customer, so the one found for that job replaces whatever was
        // chosen in the customer box.
        if (!job.jobNo.isBlank())
            customer = getNameRefByJobNo(store(), job);
        const auto rows = summariseJobs(store(), customer, job, raised, Progress("Analysing jobs...").stepper());
        showSpreadsheet(app, "JOBANALYSIS.XLS", Sheet::of(rows),
                        "Unable to create export file - it may already be open");
    }

    CompanyRef customer;
    JobKey job;
    // Starts at 1 January of the current year and runs to seven days from today, so late in
    // December it ends in the next year.
    Period raised{{app.today().year(), 1, 1}, app.today() + 7};
};

} // namespace

void showJobAnalysis(App& app)
{
    JobAnalysisReport(app).run();
}

} // namespace qv
