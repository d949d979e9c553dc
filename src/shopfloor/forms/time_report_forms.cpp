// The selection forms of the two spreadsheets of hours.
#include "library/dates.h"
#include "library/selection.h"
#include "library/spreadsheets.h"
#include "platform/os/files.h"
#include "shopfloor/forms/shopfloor_forms.h"
#include "shopfloor/operatives.h"
#include "shopfloor/time_reports.h"

namespace qv {
namespace {

class PrnTimesheets : public ReportForm {
public:
    explicit PrnTimesheets(App& running) : ReportForm(running, "PRNTIMESHEETS", "Print TimeSheets")
    {
        layOutSelection(Fields{operativeBox(*this, app, operative), periodBoxes(*this, "Date Range", from, to)},
                        {primary("Create Report", [this] { create(); })});
    }

private:
    void create()
    {
        // showing() overwrites the form's message for each operation reached, so the invitation is
        // put back after the search.
        const QString invitation = message;
        std::set<OperativeName> chosen;
        // Names are matched by their beginning: J SM takes in J SMITH as well as J SMYTHE.
        for (const Operative& listed : openOperatives(app).rows(Operative::byName().beginningWith(operative)))
            chosen.insert(listed.operative);
        auto found =
            findCompletions(store(), chosen, from, to, [this](const CompletedOperation& at) { return showing(at); });
        message = invitation;
        // Asked again here because showing() may have cut the search short; what was found is then
        // dropped and no spreadsheet appears.
        if (!carryOn())
            return;
        // The quoted parts are literal, and the time has dashes because a Windows file name cannot
        // hold colons: 15 May 2024 at 16:00:05 gives TimeSheets20240515 16-00-05.xls.
        showSpreadsheet(app, app.clock.now().toString("'TimeSheets'yyyyMMdd HH-mm-ss'.xls'"),
                        completionsSheet(std::move(found)));
        warn("Done - look on your taskbar for the Excel File", "Done");
    }

    bool showing(const CompletedOperation& reached)
    {
        const QrnRout& operation = reached.operation;
        message = reached.entry.operative.trimmed() + " WON:" + operation.prefix.trimmed() + "-" + operation.jobNo +
                  " Item:" + operation.itemNo + " Op.No.:" + operation.opNo;
        return carryOn();
    }

    OperativeName operative;
    // From the first of the month two months back to a week ahead: on 15/05/2024 that is
    // 01/03/2024 to 22/05/2024.
    Date from = firstDay(app.today().plusMonths(-2));
    Date to = app.today() + 7;
};

class PrnTshtsReport : public ReportForm {
public:
    explicit PrnTshtsReport(App& running) : ReportForm(running, "PRNTSHTSREPORT", "Jobs Report")
    {
        // The rate last used is read back before the boxes are laid out; with no file yet, the
        // initial 50 stands.
        if (fileExists(criteriaFile))
            rate = Decimal::leadingOrZero(fromWindows1252(readFile(criteriaFile)), decltype(rate)::places);
        layOutSelection(Fields{customerBox(*this, "For Customer", customer, first.prefix),
                               Row{display("From Work Order No.", first.prefix).named("Prefix"),
                                   text({}, first.jobNo).named("From Work Order No.").rightAligned(), Stretch()},
                               number("Hourly Rate", rate)},
                        {primary("Create Report", [this] { create(); })});
    }

private:
    void create()
    {
        // Saved before the sheet is made, so the rate is remembered even when no sheet comes of
        // it.
        writeFile(criteriaFile, toWindows1252(rate.shown(8, 2)));
        // Called on the spot, so that the progress display is gone before the spreadsheet opens.
        const auto sheet = [this] {
            Progress progress("Creating Report");
            return jobTimesSheet(store(), customer, first, rate, progress.stepper());
        }();
        if (sheet)
            showSpreadsheet(app, "JOBTIMES.XLS", *sheet);
    }

    const QString criteriaFile = app.workshop().file("TIMESHEET.CRIT");
    CompanyRef customer;
    JobKey first;
    Number<9, 2> rate = 50;
};

} // namespace

void prnTimesheets(App& app)
{
    PrnTimesheets(app).run();
}

void prnTshtsReport(App& app)
{
    PrnTshtsReport(app).run();
}

} // namespace qv
