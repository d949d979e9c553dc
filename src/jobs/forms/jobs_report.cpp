// "Jobs Report": job items by status and date required, previewed or as a spreadsheet.
#include "jobs/item_report.h"
#include "jobs/job_reports.h"
#include "library/printing.h"
#include "library/selection.h"
#include "library/spreadsheets.h"

namespace qv {
namespace {

const QString optionFile = "PRNJOBS.INI";
const QString sheetFile = "JOBITEMSBYDATEREAD.XLS";
// The order must follow ItemSelection::Status, since subtitle() uses the status as an index into
// this list: Outstanding is 0, Delivered 1, All 2 and NotFullyInvoiced 3.
const QStringList statusNames{"Jobs Outstanding Delivery Only", "Delivered Jobs only",
                              "All Jobs - Regardless of Status", "Delivered, not fully invoiced"};

// Makes one row per item and sums each machine's hours for MACHINELIST on the way. An item with
// 1.50 hours at place 0 and 0.25 at place 2 gets two lines in MACHINEHOURS and 1.75 in HOURS,
// while totals[0] and totals[2] grow by 1.50 and 0.25. The hours are for one piece, and no
// quantity enters the sums.
Printout printoutOf(const ItemReport& report, bool byDate, const QString& subtitle)
{
    Printout printout{byDate ? "PRNJOBSBYDATEREQD" : "PRNJOBS"};
    printout.name = "Jobs Report";
    printout.values = {{"SUBTITLE", subtitle}};
    // Runs parallel to report.machines: the places in an item's hours are indexes into that list,
    // so they fit here too.
    std::vector<Decimal> totals(report.machines.size());
    for (const ReportedItem& reported : report.items) {
        QStringList machines;
        Decimal hoursOfItem;
        for (const auto& [place, hours] : reported.hours) {
            machines << report.machines[place] + ": " + hours.shown(2);
            hoursOfItem += hours;
            totals[place] += hours;
        }
        NamedValues& row = printout.rows.emplace_back(reported.values());
        row.insert({{"MACHINEHOURS", machines.join('\n')}, {"HOURS", hoursOfItem}});
    }
    ReportRows& machineList = printout.lists["MACHINELIST"];
    for (size_t place = 0; place < totals.size(); ++place)
        machineList.push_back({{"NAME", report.machines[place]}, {"HOURS", totals[place]}});
    return printout;
}

class JobsReport : public ReportForm {
public:
    explicit JobsReport(App& running) : ReportForm(running, "PRNJOBS", "Jobs Report")
    {
        selection.required = Period::dueAround(app.today());
        // Must come before the layout, because takeUpOptions() settles the captions with which the
        // id boxes are made, and an empty caption hides its box. If no options are read, the
        // defaults of the fields below stand.
        if (readOptionFile(app, optionFile, remembered()))
            takeUpOptions();
        const auto exporting = [this] { return exported; };
        layOutSelection(
            Column{Fields{customerBox(*this, "For Customer", selection.customer, selection.job.prefix),
                          workOrderBoxes(*this, selection.job.prefix, selection.job.jobNo),
                          periodBoxes(*this, "Date Required", selection.required.from, selection.required.to)},
                   Row{Group("Job Status", options({}, selection.status, statusNames).named("Job Status"),
                             tick("Only 'Flagged' Job Items", selection.flaggedOnly), Stretch()),
                       Group("Output", tick("Preview Report", previewed),
                             tick("Create Excel Spreadsheet", exported).onChange([this] { exportChanged(); }),
                             tick("Use 'Simplified Layout' ", sheet.simplified).enabledWhen(exporting).onChange([this] {
                                 layoutChanged();
                             }),
                             detailBox("Incl. Route Item Summary", sheet.routeLines, routeLinesOffered),
                             detailBox(idCaptions[0], sheet.serialNos, idsOffered),
                             detailBox(idCaptions[1], sheet.traceNos, idsOffered),
                             detailBox(idCaptions[2], sheet.logNos, idsOffered))}},
            {primary("Create Report", [this] { create(); })});
    }

private:
    // One list serves both reading and writing, so the two agree on which flags are kept and in
    // what order. The id ticks are not in it, as takeUpOptions() derives them from the captions.
    std::vector<bool*> remembered() { return {&previewed, &exported, &sheet.simplified, &sheet.routeLines}; }

    /// Something that only the full layout has.
    Control& detailBox(const QString& caption, bool& wanted, const bool& offered)
    {
        // The callbacks hold on to both references, so they must refer to members of the form and
        // not to locals. Ticking the box takes the simplified layout off; unticking it leaves that
        // choice as it was.
        return tick(caption, wanted)
            .shown(!caption.isEmpty())
            .enabledWhen([&offered] { return offered; })
            .onChange([this, &wanted] { sheet.simplified &= !wanted; });
    }

    /// A label that begins with a full stop says that the workshop has no such numbers.
    void takeUpOptions()
    {
        idCaptions = {settings().labelSerialNo.trimmed(), settings().labelTraceNo.trimmed(),
                      settings().labelLogNo.trimmed()};
        // The flags stand in the same order as idCaptions, which at steps through. A caption such
        // as ".Trace" is cleared, so its box is hidden and its flag is false; any other non-empty
        // caption starts ticked.
        for (int at = 0; bool* wanted : {&sheet.serialNos, &sheet.traceNos, &sheet.logNos}) {
            QString& caption = idCaptions[at++];
            if (caption.startsWith('.'))
                caption.clear();
            *wanted = !caption.isEmpty();
        }
        routeLinesOffered = idsOffered = exported && !sheet.simplified;
        if (exported && sheet.simplified)
            layoutChanged();
    }

    void withdrawIds() { idsOffered = sheet.serialNos = sheet.traceNos = sheet.logNos = false; }

    void exportChanged()
    {
        // Without an export the id ticks are cleared, but the tick for route lines is kept and its
        // box only disabled.
        routeLinesOffered = exported;
        if (!exported)
            withdrawIds();
    }

    void layoutChanged()
    {
        // Offered first and withdrawn again if the layout is the simplified one, which has neither
        // id columns nor route lines.
        idsOffered = true;
        if (sheet.simplified) {
            sheet.routeLines = false;
            withdrawIds();
        }
    }

    void create()
    {
        try {
            report();
        } catch (const Refusal&) {
            // A refusal still saves the ticks before it goes on to the caller. Other exceptions
            // pass by without saving.
            saveOptions();
            throw;
        }
        saveOptions();
    }

    void saveOptions() { writeOptionFile(app, optionFile, remembered(), false); }

    void report()
    {
        // The Progress is a temporary that lives until the end of this statement, so it spans the
        // whole selection. An empty result returns before any output, and the spreadsheet is then
        // not cleared either.
        ItemReport taken = selectItems(store(), selection, Progress("Selecting job items...").stepper());
        if (taken.items.empty())
            return;
        if (previewed) {
            const bool byDate = confirm("Do you want this report sorted by 'Date Required'", "Sort Order");
            taken.sort(byDate);
            print(app, Output::Preview, printoutOf(taken, byDate, subtitle()));
        }
        if (exported) {
            clearSpreadsheet(app, sheetFile);
            // Sorted afresh, because the preview may have left the items in the other order and
            // the user answers separately for each output.
            taken.sort(confirm("Do you want the Export to Excel sorted by 'Date Required'", "Sort Order For Export"));
            const Sheet rows = itemSheet(store(), taken, sheet, Progress("Building the spreadsheet...").stepper());
            showSpreadsheet(app, sheetFile, rows);
        }
    }

    QString subtitle() const
    {
        QStringList parts{statusNames[selection.status], "Required: " + selection.required.shown()};
        if (!selection.customer.isBlank())
            parts << "Customer " + selection.customer;
        if (selection.flaggedOnly)
            parts << "Flagged items only";
        return parts.join(";  ");
    }

    ItemSelection selection;
    ItemSheetOptions sheet;
    bool previewed = true;
    bool exported = true;
    // The detail boxes watch these two by reference, so setting them is enough to enable or
    // disable the boxes.
    bool routeLinesOffered = true;
    bool idsOffered = true;
    QStringList idCaptions{"Export Serial Nos.", "Export Trace Nos.", "Export Log Nos."};
};

} // namespace

void showJobsReport(App& app)
{
    JobsReport(app).run();
}

} // namespace qv
