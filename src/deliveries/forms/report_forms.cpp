// The selection forms of the deliveries report and of the two late reports.
#include "deliveries/deliveries.h"
#include "deliveries/delivery_reports.h"
#include "library/forms/late_report_form.h"
#include "library/lists.h"
#include "library/report_preview.h"

namespace qv {
namespace {

// The boxes write straight into `selection`, and the button's handler reads it when pressed, so a
// preview goes by what the boxes hold at that moment.
class PrnDeliveries : public ReportForm {
public:
    explicit PrnDeliveries(App& app) : ReportForm(app, "PRNDELIVERIES", "Deliveries Report")
    {
        // Set before the boxes are laid out, so that Date Raised has the latest month as its
        // starting range.
        selection.raised = Period::latestMonth(app.today());
        const auto report = [this] {
            previewFound(*this, deliveriesPrintout(store(), selection, [this] { return carryOn(); }));
        };
        layOutSelection(Fields{customerBox(*this, "To Customer", selection.customer, selection.job.prefix),
                               workOrderBoxes(*this, selection.job.prefix, selection.job.jobNo),
                               text("Customer P.O.", selection.custPo),
                               periodBoxes(*this, "Date Raised", selection.raised.from, selection.raised.to),
                               tick("Exclude Deliveries to Stock", selection.exclStock),
                               tick("Include Item descriptions", selection.inclItemDescs)},
                        {previewButton(report)});
    }

private:
    DeliverySelection selection;
};

// One form serves both late reports. They differ only in the function that gathers the rows, the
// layout of the summary, and the name and title.
class PrnLateDeliveries : public LateReportForm {
public:
    PrnLateDeliveries(App& app, const QString& name, const QString& level, decltype(lateItemsPrintout)* gather,
                      const QString& summaryLayout)
        : LateReportForm(app, name, "Late Deliveries Report (" + level + ")", customers(app.store()))
    {
        // `gather` and `summaryLayout` are captured by value, because the constructor's parameters
        // are gone by the time the button is pressed.
        const auto report = [this, gather, summaryLayout] {
            Printout found = gather(store(), selection, job, [this] { return carryOn(); });
            // The summary needs the same full gathering, since its counters are in `found.values`.
            // The detail rows are swapped for one blank row, so 40 rows become 1. An empty result
            // is left empty, so that previewFound() still sees that nothing was found.
            if (summaryOnly && !found.rows.empty()) {
                found.layout = summaryLayout;
                found.rows.assign(1, {});
            }
            previewFound(*this, found);
        };
        // Labels the prefix box and also names the number box beside it, which has no label of its
        // own.
        const QString caption = "Work Order No.";
        layOutLate(
            "For Customer(s):", report,
            {Row{text(caption, job.prefix).named("Prefix").upper(), text({}, job.jobNo).named(caption).rightAligned()}},
            {tick("Print Summary Only", summaryOnly)});
    }

private:
    JobKey job;
    bool summaryOnly = false;
};

} // namespace

void deliveriesReport(App& app)
{
    PrnDeliveries(app).run();
}

void lateDeliveriesReport(App& app)
{
    PrnLateDeliveries(app, "PRNLATEDELIVERIES", "by Job Item", lateItemsPrintout, "PRNLATEDELIVERYSUMMARY").run();
}

void lateJobDeliveriesReport(App& app)
{
    PrnLateDeliveries(app, "PRNLATEJOBDELIVERIES", "at Job Level", lateJobsPrintout, "PRNLATEJOBDELIVERYSUMMARY").run();
}

} // namespace qv
