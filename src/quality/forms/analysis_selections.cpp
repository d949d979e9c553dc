// The selection forms of the three quality analyses.
#include "library/printing.h"
#include "library/search.h"
#include "library/selection.h"
#include "library/spreadsheets.h"
#include "quality/analyses.h"
#include "quality/ncr_rules.h"
#include "quality/quality.h"

namespace qv {
namespace {

struct AnalysisWords {
    QString form; ///< also the layout's name
    QString title;
    QString customerCaption;
    QString noneForCustomer;
};

// The shared part of the three forms. A derived constructor calls layOutWith in its body, when the
// filter fields that the boxes are tied to have been built. The Preview button later calls report,
// which makes the analysis and hands it to show.
class AnalysisForm : public ReportForm {
protected:
    AnalysisForm(App& running, const AnalysisWords& words) : ReportForm(running, words.form, words.title), words_(words)
    {
    }

    virtual void report() = 0;

    void layOutWith(Item::List filters)
    {
        filters.insert(filters.begin(), {customerBox(*this, words_.customerCaption, scope.customer),
                                         periodBoxes(*this, "Date Raised", scope.period.from, scope.period.to)});
        layOutSelection(Fields(std::move(filters)), {previewButton([this] { report(); })});
    }

    void rememberPeriod()
    {
        // The dates are left in app, which outlives the form; the period boxes here start from
        // scope's own default instead.
        app.fromDate = scope.period.from;
        app.toDate = scope.period.to;
    }

    /// `chosen` names the further filters, for the page's heading.
    void show(const Analysis& analysis, QStringList chosen = {})
    {
        // Looks for the customer's rows whatever their date or status, so a customer with none
        // gets the form's own message at its box, and one whose rows are merely filtered out gets
        // the general message below.
        if (!scope.customer.isBlank() &&
            !store().any(CompanyCriterion(store(), scope.customer).rowsBy(QrnNcr::byCustomer)))
            refuseAt(scope.customer, words_.noneForCustomer);
        if (analysis.rows.empty())
            refuse("No Records Extracted", "Nothing to Report");
        // Filters left blank come from named as null strings and are removed before joining, or
        // the heading would show separators with nothing between them.
        chosen = QStringList{"Date raised: " + scope.period.shown(), named("Customer", scope.customer)} + chosen;
        chosen.removeAll(QString());
        print(app, Output::Preview,
              {.layout = words_.form,
               .rows = rowsOf(analysis.rows),
               .values = {{"SUBTITLE", chosen.join(".   ")}},
               .lists = {{"TALLIES", rowsOf(analysis.tallies)}},
               .name = words_.title});
    }

    static QString named(const QString& filter, const TextValue& value)
    {
        return value.isBlank() ? QString() : filter + ": " + value.trimmed();
    }

    // Just the start is given: opened on 5 May, the form proposes 1 April, and on 20 May, 1 May.
    NcrScope scope{.period = {startOfReportingMonth(app.today())}};

private:
    AnalysisWords words_;
};

class PrnNcrAnalysis : public AnalysisForm {
public:
    explicit PrnNcrAnalysis(App& running)
        : AnalysisForm(running, {"PRNNCRANALYSIS", "NCR Analysis Report", "NCRs for Customer", "No NCRs Found"})
    {
        layOutWith({supplierBox(*this, "From Supplier", filter.supplier),
                    options("NCR Status", filter.status, statuses),
                    choice("Error Code", filter.errorCode, errorCodes(store())).width(30),
                    text("Person Responsible for Non-Conformance:", filter.person)});
    }

private:
    void report() override
    {
        Analysis analysis = analyseNcrs(store(), scope, filter);
        show(analysis, {statuses[filter.status], named("Supplier", filter.supplier),
                        named("Error code", filter.errorCode), named("Responsible", filter.person)});
        if (!confirm("Create and view as Excel Sheet", "Export"))
            return;
        // The tallies become the last rows of the sheet. They are added to the local analysis
        // after the preview, which takes rows and tallies separately and would otherwise print the
        // tallies among the NCRs.
        std::ranges::copy(analysis.tallies, std::back_inserter(analysis.rows));
        showSpreadsheet(app, "NCRANALYSIS.XLS", Sheet::of(analysis.rows));
    }

    // In the order of NcrFilter::Status, whose value is the index into this list: NotReviewed is 3
    // and picks the last caption.
    const QStringList statuses{"Accepted NCRs", "Unaccepted NCRs", "All NCRs", "NCRs Not Reviewed"};
    NcrFilter filter;
};

class PrnComplaintAnalysis : public AnalysisForm {
public:
    explicit PrnComplaintAnalysis(App& running)
        : AnalysisForm(running, {"PRNCOMPLAINTANALYSIS", "Complaint Analysis Report", "Complaints from Customer",
                                 "No Complaints Found"})
    {
        layOutWith({options("Complaint Status", status, statuses)});
    }

private:
    void report() override
    {
        rememberPeriod();
        show(analyseComplaints(store(), scope, status, app.today()), {statuses[int(status)]});
    }

    // In the order of ComplaintStatus, which is cast to int to pick the caption for the heading.
    const QStringList statuses{"Closed Complaints", "Open Complaints", "All Complaints"};
    ComplaintStatus status = ComplaintStatus::Closed;
};

class PrnCActionAnalysis : public AnalysisForm {
public:
    explicit PrnCActionAnalysis(App& running)
        : AnalysisForm(running, {"PRNCACTIONANALYSIS", "Corrective Action Register", "Raised / Caused by Customer",
                                 "No Corrective Actions Found"})
    {
        layOutWith({});
    }

private:
    void report() override
    {
        rememberPeriod();
        // This analysis has no tallies, so the layout gets an empty TALLIES list.
        show(correctiveActions(store(), scope));
    }
};

} // namespace

void ncrAnalysis(App& app)
{
    PrnNcrAnalysis(app).run();
}

void complaintAnalysis(App& app)
{
    PrnComplaintAnalysis(app).run();
}

void correctiveActionRegister(App& app)
{
    PrnCActionAnalysis(app).run();
}

} // namespace qv
