// The selection form of the orders report.
#include "library/lookups/parameters.h"
#include "library/printing.h"
#include "library/selection.h"
#include "library/spreadsheets.h"
#include "purchasing/orders_report.h"
#include "purchasing/purchasing.h"

namespace qv {
namespace {

// Names the file for both reading and writing the ticks; the two calls must agree or the choices
// would not come back.
constexpr const char* optionFile = "PRNORDERS.INI";

// Fills an OrderSelection from its controls; report() then turns that into lines with selectLines
// and hands them to the preview, the spreadsheet or both. The resource list lives in the shared
// settings, whereas the ticks go to the option file.
class PrnOrders : public ReportForm {
public:
    explicit PrnOrders(App& app)
        : ReportForm(app, "PRNORDERS", "Orders Report"), resources(loadSettings(store()).orderReportResources)
    {
        selection.due = Period::dueAround(app.today());
        // Stored ticks replace the defaults given at the members, so this comes before the
        // controls are laid out.
        readOptionFile(app, optionFile, ticks());
        const Item output =
            Group("Output", tick("Preview Report", previewReport), tick("Create Excel Spreadsheet", exportToExcel),
                  tick("Use 'Simplified Layout'", simpleLayout).enabledWhen([this] { return exportToExcel; }));
        // The customer and work order boxes share selection.job.prefix. The status options stand
        // in the same order as the subtitles that OrderSelection::subtitle() looks up by status,
        // so a new status has to be added in both places.
        layOutSelection(Column{Fields{supplierBox(*this, "From Supplier", selection.supplier),
                                      customerBox(*this, "For Customer", selection.customer, selection.job.prefix),
                                      workOrderBoxes(*this, selection.job.prefix, selection.job.jobNo),
                                      periodBoxes(*this, "Date Due", selection.due.from, selection.due.to)},
                               Tiles(2, {Group("Order Status",
                                               options({}, selection.status,
                                                       {"Orders Outstanding Receipt Only", "Received Orders only",
                                                        "All Orders - Regardless of Status", "Zero Value Orders Only",
                                                        "Received but Invoicing Incomplete"})
                                                   .named("Order Status")),
                                         output}),
                               memo("Resources to Export", resources).monospaced().lines(5).onLeave([this] {
                                   // Resource names are later compared with case counting, so the
                                   // text is put into capitals as soon as the box is left.
                                   resources = resources.toUpper();
                               }),
                               label("e.g. LATHE 200 or MILL 5X - one name per line").look({.italic = true})},
                        {primary("Create Report", [this] { report(); })});
    }

private:
    // Reading and writing both go through this one list, which keeps each stored value with the
    // member it came from.
    std::vector<bool*> ticks() { return {&previewReport, &exportToExcel, &simpleLayout}; }

    void report()
    {
        // Only the full spreadsheet uses the resources. Checking them first means a missing list
        // is refused before the orders are searched.
        if (exportToExcel && !simpleLayout)
            keepResources();
        const auto lines = selectLines(store(), selection, [this] { return carryOn(); });
        // An interrupted search returns only the lines found so far, so they are dropped instead
        // of being shown as a complete report. The ticks are not stored either.
        if (!carryOn())
            return;
        try {
            // A refusal is turned into a warning here so that control still reaches
            // writeOptionFile, even when there was nothing to report.
            show(lines);
        } catch (const Refusal& refusal) {
            warn(refusal.message(), refusal.title());
        }
        writeOptionFile(app, optionFile, ticks(), true);
    }

    void keepResources()
    {
        // The tidied text replaces what was typed: blank lines go and each name is padded, the
        // form in which fullSheet can match it. If nothing but blanks was typed, the result is
        // empty and the next check refuses it.
        resources = resourceList(resources);
        require(resources, "You must have some resources to report on if you do not want a simplified export",
                "No Resources Specified");
        // The row also says how the workshop plans, so a missing one must stay missing.
        const auto row = store().find<QrnPm>(designator::settings, "SP");
        // Writes only a changed list, to a row that exists, in a store that can be written.
        // Otherwise the typed list still serves for this run but is not kept.
        if (row && row->paramText2 != resources && !store().isReadOnly())
            app.changeSetting(&Settings::orderReportResources, resources);
    }

    void show(const std::vector<ReportedLine>& lines)
    {
        // Caught by report(), which shows it as a warning.
        if (lines.empty())
            refuse("Nothing To Report", "No Data");
        if (previewReport)
            preview(app, "PRNORDERS", reportRows(store(), lines),
                    {{"SUBREPT", selection.subtitle()}, {"SELECTION", selected()}});
        // Independent of the preview, so both ticks together give both outputs from the same
        // lines.
        if (exportToExcel)
            showSpreadsheet(app, "ORDERITEMS.XLS",
                            simpleLayout ? simplifiedSheet(store(), lines) : fullSheet(store(), lines, resources));
    }

    QString selected() const
    {
        // The period is stated even when nothing else was chosen, so the text is never empty. With
        // supplier ABC and no customer or work order it reads "due: ..., supplier ABC". The status
        // is missing because the subtitle carries it.
        QStringList parts{"due: " + selection.due.shown()};
        if (!selection.supplier.isBlank())
            parts << "supplier " + selection.supplier;
        if (!selection.customer.isBlank())
            parts << "customer " + selection.customer;
        if (!selection.job.jobNo.isBlank())
            parts << "work order " + selection.job.shown();
        return parts.join(", ");
    }

    OrderSelection selection;
    Memo resources;
    bool previewReport = true;
    bool exportToExcel = true;
    bool simpleLayout = false;
};

} // namespace

void ordersReport(App& app)
{
    PrnOrders(app).run();
}

} // namespace qv
