// The selection forms of the job schedule, machine schedule, utilisation and loading reports.
#include "library/selection.h"
#include "library/spreadsheets.h"
#include "scheduling/machine_loading.h"
#include "scheduling/schedule_reports.h"
#include "scheduling/scheduling.h"
#include "shopfloor/shopfloor.h"

#include <QScopedValueRollback>

namespace qv {
namespace {

// The base of the reports that depend on the schedule, which must not be read while a run is
// rebuilding it. The machine loading report adds up the routes instead, so it derives from
// ReportForm directly and opens at any time.
class ScheduleReport : public ReportForm {
protected:
    ScheduleReport(App& running, const QString& name, const QString& title, const QString& prompt)
        : ReportForm(running, name, title)
    {
        // Thrown from the constructor, this ends the opening before run() is reached. The claim is
        // looked at only here, not again when the preview is asked for.
        if (app.workshop().isClaimed(Claim::Schedule))
            throw Refusal(
                "The Schedule is being rebuilt at another workstation - please try again when it has finished");
        message = prompt;
    }

    void show(const Printout& printout)
    {
        // An empty printout is refused, so that no blank preview opens.
        if (printout.rows.empty())
            refuse("Nothing To Report", "Nothing Extracted");
        print(app, Output::Preview, printout);
    }
};

class PrnJobSchedule : public ScheduleReport {
public:
    explicit PrnJobSchedule(App& running)
        : ScheduleReport(running, "PRNJOBSCHEDULE", "Job Schedule", "Enter Details to search for Job")
    {
        layOutSelection(Fields{customerBox(*this, "From Customer", sought.nameRef, sought.prefix),
                               workOrderBoxes(*this, sought.prefix, sought.jobNo)},
                        {previewButton([this] { show(jobSchedule(store(), jobs())); })});
    }

private:
    // Picks the narrowest key for the boxes that are filled. With neither customer nor job number
    // it takes all jobs, and the prefix alone does not narrow them.
    Range<QrnJob> jobs() const
    {
        if (sought.nameRef.isBlank())
            return sought.jobNo.isBlank() ? QrnJob::byKey() : QrnJob::byKey(sought.prefix, sought.jobNo);
        return sought.jobNo.isBlank() ? QrnJob::byCustomer(sought.nameRef, sought.prefix)
                                      : QrnJob::byCustomer(sought.nameRef, sought.prefix, sought.jobNo);
    }

    // A reference to the application's own criteria: the form opens with what was last sought, and
    // what is typed here stays there after it closes.
    FindCriteria& sought = app.findCriteria;
};

// The shared form of the two machine reports. A derived class gives the name, the first look-ahead
// and the text shown during the work, and builds its rows in printout().
class MachineReport : public ScheduleReport {
protected:
    MachineReport(App& running, const QString& name, int days, const QString& working)
        : ScheduleReport(running, name, "Machine Schedule", "Enter Machine Name to Report On"), lookAhead(days)
    {
        // Both names are set together, which is how a picked name is told from a typed one later.
        // If nothing is picked, both take the name of an empty QrnPm.
        const auto pick = [this] {
            picked = machine = pickMachine(app, machine).value_or(QrnPm()).descrip;
            focus(machine);
        };
        const auto report = [this, working] {
            // The working text has to be painted before printout() starts, since that keeps the
            // form busy. The rollback brings the prompt back however the report ends, also when
            // show() refuses.
            const QScopedValueRollback prompt(message, working);
            repaint();
            show(printout());
        };
        layOutSelection(Fields{Row{text("Machine Name", machine), pictureButton("search", "Select Machine", pick)},
                               Row{number("Look Ahead ", lookAhead), label("(Days)"), Stretch()}},
                        {previewButton(report)});
    }

    virtual Printout printout() = 0;

    MachineName machine;
    MachineName picked;
    SmallInteger lookAhead;
};

class PrnMachineSchedule : public MachineReport {
public:
    explicit PrnMachineSchedule(App& running) : MachineReport(running, "PRNMACHINESCHEDULE", 3, "Extracting Data...") {}

private:
    /// A name that was picked means that machine alone; a typed one, every machine that begins with it.
    Printout printout() override
    {
        // Picking "MILL 1" gives that machine alone. Typing "MILL" differs from the picked name,
        // so it gives every machine that begins with it, and editing a picked name has the same
        // effect.
        const auto wanted = machine.isBlank()   ? QrnSched::byKey()
                            : machine == picked ? QrnSched::byKey(machine)
                                                : QrnSched::byKey().beginningWith(machine);
        // The look-ahead goes through the working days here, whereas the utilisation report adds
        // it to today's date as calendar days.
        return machineSummary(store(), wanted, app.workingDays().getDate(app.today(), int(lookAhead.whole())));
    }
};

class PrnMachineUtilisation : public MachineReport {
public:
    explicit PrnMachineUtilisation(App& running)
        : MachineReport(running, "PRNMACHINEUTILISATION", 10, "Creating Look Ahead...")
    {
    }

private:
    Printout printout() override
    {
        return utilisationStrips(store(), machine, app.today(), app.today() + lookAhead.whole());
    }
};

class PrnMachineLoading : public ReportForm {
public:
    explicit PrnMachineLoading(App& running) : ReportForm(running, "PRNMACHINELOADING", "Machine Loading Report")
    {
        // The status captions stand in the order of the LoadingCriteria::Delivery values, and have
        // to be kept so.
        layOutSelection(Fields{customerBox(*this, "For Customer", criteria.customer),
                               periodBoxes(*this, "Date Required", criteria.required.from, criteria.required.to),
                               options("Job Status", criteria.delivery,
                                       {"Jobs Outstanding Delivery Only", "Delivered Jobs only",
                                        "All Jobs - Regardless of Status"})},
                        {previewButton([this] { report(); })});
    }

private:
    // The empty result is refused before the question is asked. The sheet is this report's only
    // output, so No leaves the user on the form with nothing shown.
    void report()
    {
        const auto loads = machineLoading(store(), criteria);
        if (loads.empty())
            refuse("No Information Matched your Criteria", "No Data");
        if (!confirm("Create and view as Excel Sheet", "Export"))
            return;
        Sheet sheet({"MACHINE", "ACTHOURS", "ESTDAYS", "ESTHOURS"});
        for (const MachineLoad& load : loads)
            sheet.add({load.machine, load.actHours, load.estDays, load.estHours});
        showSpreadsheet(app, "MACHINELOADING.XLS", sheet);
    }

    LoadingCriteria criteria{.required = Period::dueAround(app.today())};
};

} // namespace

void jobScheduleReport(App& app)
{
    PrnJobSchedule(app).run();
}

void machineScheduleReport(App& app)
{
    PrnMachineSchedule(app).run();
}

void machineUtilisationReport(App& app)
{
    PrnMachineUtilisation(app).run();
}

void machineLoadingReport(App& app)
{
    PrnMachineLoading(app).run();
}

} // namespace qv
