// "Work In Progress Analysis" and "Detailed Job Costing Report", which make the same kind of spreadsheet.
#include "jobs/job_analysis.h"
#include "jobs/pickers.h"
#include "library/opening.h"
#include "library/spreadsheets.h"
#include "reports/costing.h"
#include "reports/forms/report_forms.h"

namespace qv {
namespace {

// What the two costing forms share. A derived form passes its own fields and report to layOutWith,
// and its report ends by handing the finished costing to offer. The itemising ticks are held here,
// so the report reads them when it runs.
class CostingForm : public ReportForm {
protected:
    using ReportForm::ReportForm;

    void layOutWith(Item::List fields, Action report)
    {
        fields.insert(fields.end(),
                      {tick("Itemise Order Details", itemising.orders), tick("Itemise Actual Hours", itemising.hours)});
        layOutSelection(Fields(std::move(fields)), {primary("Create Report", std::move(report))});
    }

    void offer(const Costing& costing, const QString& name, const QString& ordersLabel, const QString& hoursLabel)
    {
        // The form may have been closed during the run, which leaves the costing incomplete, so no
        // file is written.
        if (!carryOn())
            return;
        // Written before the question is asked, so the spreadsheet exists even if the answer is
        // no.
        const QString path = writeSpreadsheet(app, name + ".XLS", costing.sheet, sheetInUse(name));
        // Both figures get the same width, two decimals and grouped digits, because they stand
        // under each other.
        const auto figure = [](const Decimal& total) { return padLeft(total.grouped(2), 14); };
        if (confirm(ordersLabel + "£" + figure(costing.orders) + crlf + hoursLabel + figure(costing.actHours) + crlf +
                        crlf + "Do you want to see the details?",
                    "View Details"))
            browser(app, path);
    }

    Itemising itemising;
};

class PrnWorkInProgress : public CostingForm {
public:
    explicit PrnWorkInProgress(App& running) : CostingForm(running, "PRNWORKINPROGRESS", "Work In Progress Analysis")
    {
        // Must be set before goBack, which counts from it.
        selection.closingDate = firstDay(app.today() - 1);
        goBack(1);
        // Selection and ticks are read when the button is pressed, not when the form is built.
        const auto report = [this] {
            offer(workInProgressCosting(store(), selection, itemising, watcherOf(*this)), "WORKINPROGRESS",
                  "Total Value of W.I.P. Orders to Closing date:", "Total Manhours on W.I.P. Orders to Closing date:");
        };
        layOutWith({date("Period Closing Date", selection.closingDate),
                    Row{display("Period Opening Date", selection.openingDate),
                        button("2 Yrs Ago", [this] { goBack(2); }), button("3 Yrs Ago", [this] { goBack(3); })},
                    tick("Ignore Jobs 'Invoiced in Sage'", selection.ignoreInvoiced)},
                   report);
    }

private:
    // Years are taken as 365 days, so two are 730, before firstDay is applied. It counts from the
    // closing date as it stands at that moment; changing that date later does not move the opening
    // date.
    void goBack(int years) { selection.openingDate = firstDay(selection.closingDate - years * 365); }

    WorkInProgressSelection selection;
};

class PrnJobCosting : public CostingForm {
public:
    explicit PrnJobCosting(App& running) : CostingForm(running, "PRNJOBCOSTING", "Detailed Job Costing Report")
    {
        // The customer chosen on the form is handed to the picker, and the job picked is put into
        // the same two fields that can be typed in.
        const auto pick = [this] { takePickedJob(*this, pickJob(app, customer), job.prefix, job.jobNo); };
        layOutWith({customerBox(*this, "From Customer", customer, job.prefix),
                    workOrderBoxes(*this, job.prefix, job.jobNo, pick)},
                   [this] { report(); });
    }

private:
    void report()
    {
        // The job is required before any costing starts, as it is an argument of the call. Nothing
        // is offered if that step refuses.
        offer(jobCosting(store(), requireJobAskedFor(store(), customer, job), itemising, watcherOf(*this)),
              "DETAILEDJOBCOSTING", "Total Value of Orders :", "Total Manhours on Order:");
    }

    CompanyRef customer;
    JobKey job;
};

} // namespace

void prnWorkInProgress(App& app)
{
    PrnWorkInProgress(app).run();
}

void prnJobCosting(App& app)
{
    PrnJobCosting(app).run();
}

} // namespace qv
