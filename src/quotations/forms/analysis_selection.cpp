// "Quote Analysis Report".
#include "library/printing.h"
#include "library/selection.h"
#include "library/spreadsheets.h"
#include "quotations/quotations.h"
#include "quotations/quote_analysis.h"

namespace qv {
namespace {

// Gathers the customer, period and outcome in `selection`, which analyseQuotes() then works from.
// The result goes either to a spreadsheet or to the print preview, never to both.
class PrnQuoteAnal : public ReportForm {
public:
    // The period begins in the month of the day a week ago: on 5 March it starts on 1 February, on
    // 8 March on 1 March.
    explicit PrnQuoteAnal(App& running) : ReportForm(running, "PRNQUOTEANAL", "Quote Analysis Report")
    {
        // In its first week a month has little to show, so the one before is taken too.
        selection.raised.from = firstDay(app.today() - 7);
        layOutSelection(Fields{customerBox(*this, "Quotes to Customer", selection.customer),
                               periodBoxes(*this, "Date Raised", selection.raised.from, selection.raised.to),
                               options("Quote Status", selection.outcome, outcomes),
                               tick("Create Excel Spreadsheet", asSpreadsheet)},
                        {previewButton([this] { report(); })});
    }

private:
    void report()
    {
        // The dates are kept in the app before the checks, so they stay as chosen even if the
        // report is refused.
        app.fromDate = selection.raised.from;
        app.toDate = selection.raised.to;
        // Spares the full analysis when the chosen customer has nothing in range; a blank customer
        // skips this test.
        if (!selection.customer.isBlank() && !store().any(selection.range()))
            refuseAt(selection.customer, "No Quotations Found");
        const QuoteAnalysis analysis = analyseQuotes(store(), selection, Progress("Analysing quotations...").stepper());
        if (analysis.tally.empty())
            refuse("No Records Extracted", "Nothing to Report");
        if (asSpreadsheet)
            return showSpreadsheet(app, "QUOTEANALYSYS.XLS", sheetOf(analysis));
        print(app, Output::Preview,
              {.layout = "PRNQUOTEANAL",
               .rows = analysis.listed,
               .values = {{"STATUS", outcomes[selection.outcome]},
                          {"CUSTOMER", selection.customer},
                          {"PERIOD", selection.raised.shown()}},
               .lists = {{"TALLY", analysis.tally}},
               .name = "Quote Analysis"});
    }

    // The position in this list is the value of `selection.outcome`, and it also picks the printed
    // STATUS, so reordering the texts changes what each option means.
    const QStringList outcomes{"Successful Quotations", "Unsuccessful Quotations", "All Quotations",
                               "Quotations Not Confirmed"};
    QuoteSelection selection;
    bool asSpreadsheet = false;
};

} // namespace

void showQuoteAnalysis(App& app)
{
    PrnQuoteAnal(app).run();
}

} // namespace qv
