// The selection forms of the two spreadsheets of hours.
#include "library/dates.h"
#include "library/lists.h"
#include "library/spreadsheets.h"
#include "platform/os/files.h"
#include "shopfloor/forms/shopfloor_forms.h"
#include "shopfloor/operatives.h"
#include "shopfloor/time_reports.h"

namespace qv {
namespace {

class TimeReport : public AppForm {
protected:
    using AppForm::AppForm;

    void layOutWith(Item criteria, Action create)
    {
        layOut(display({}, [this] { return message; }).named("Message").width(64), criteria,
               Buttons{primary("Create Report", std::move(create)), quit()});
    }

    static constexpr const char* invitation = "Enter Details to Report On";
    QString message = invitation;
};

class PrnTimesheets : public TimeReport {
public:
    explicit PrnTimesheets(App& running) : TimeReport(running, "PRNTIMESHEETS", "Print TimeSheets")
    {
        layOutWith(Column{Fields{operativeBox(*this, app, operative)},
                          Group("Date Range", Row{date("From", from), date("To", to), Stretch()})},
                   [this] { create(); });
    }

private:
    void create()
    {
        std::set<OperativeName> chosen;
        for (const Operative& listed : openOperatives(app).rows(Operative::byName().beginningWith(operative)))
            chosen.insert(listed.operative);
        auto found = findCompletions(store(), chosen, from, to, [this](const CompletedOperation& at) { return showing(at); });
        message = invitation;
        if (!carryOn())
            return;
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
    Date from = firstDay(app.today().plusMonths(-2));
    Date to = app.today() + 7;
};

class PrnTshtsReport : public TimeReport {
public:
    explicit PrnTshtsReport(App& running) : TimeReport(running, "PRNTSHTSREPORT", "Jobs Report")
    {
        if (fileExists(criteriaFile))
            rate = Decimal::leading(fromWindows1252(readFile(criteriaFile)));
        const auto takePrefix = [this] {
            first.prefix = customer.isBlank() ? JobPrefix() : store().get<QrnNm>(customer).prefix;
        };
        layOutWith(Fields{choice("For Customer", customer, customers(store())).upper().onLeave(takePrefix),
                          Row{display("From Work Order No.", first.prefix).named("Prefix"),
                              text({}, first.jobNo).named("From Work Order No.").rightAligned(), Stretch()},
                          number("Hourly Rate", rate)},
                   [this] { create(); });
    }

private:
    void create()
    {
        writeFile(criteriaFile, toWindows1252(rate.shown(8, 2)));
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
