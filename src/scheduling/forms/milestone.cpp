// "Milestone Resource Analysis": the resource list of simple planning, and its two exports.
#include "library/app_form.h"
#include "library/spreadsheets.h"
#include "scheduling/milestones.h"
#include "scheduling/scheduling.h"

namespace qv {
namespace {

// Both exports go the same way: keepResources checks and stores the prefixes, the sheet is built
// from the criteria, and show replaces the old file with it.
class Milestone : public AppForm {
public:
    explicit Milestone(App& running) : AppForm(running, "MILESTONE", "Milestone Resource Analysis")
    {
        const auto toCapitals = [this] { criteria.resources = criteria.resources.toUpper(); };
        layOut(heading("Milestone Resource Analysis"),
               Column{memo("Milestone Resource Prefixes", criteria.resources).lines(9).onLeave(toCapitals),
                      label("MILL, TURN etc. enter one per line")},
               Fields{date("Plan forward to date (8 weeks)", criteria.planTo)},
               Row{tick("Base Milestones on Machines", criteria.machineBased), label("(as opposed to descriptions)"),
                   Stretch()},
               Buttons{primary("Export Milestone Resource Analysis", [this] { exportAnalysis(); }),
                       button("Export 'Running Late' Items", [this] { exportRunningLate(); }), quit()});
    }

private:
    void exportAnalysis()
    {
        keepResources("Unable to process a Milestone Resource Analysis without some identified resources");
        show("MILESTONERESOURCEANALYSIS.XLS", resourceAnalysis(store(), criteria, app.today()));
    }

    void exportRunningLate()
    {
        keepResources("Unable to process a Running Late Report without some identified resources");
        show("MILESTONERUNNINGLATE.XLS", runningLate(store(), criteria, app.workingDays(), app.today()));
    }

    // Blank resources would give no keys, and so no operation would match. The setting is changed
    // before the sheet is built, so the prefixes are there at the next opening even if the export
    // fails; a view-only user's prefixes last only as long as the form.
    void keepResources(const QString& whenBlank)
    {
        require(criteria.resources, whenBlank);
        if (!app.isViewOnly())
            app.changeSetting(&Settings::milestoneResources, criteria.resources);
    }

    void show(const QString& fileName, const Sheet& sheet)
    {
        const QString failure = "Unable to create the output analysis file.";
        // The old file is cleared first, so that one still open elsewhere is noticed here. Yes
        // goes on to showSpreadsheet, which has the same failure text to give; No ends with the
        // refusal.
        try {
            clearSpreadsheet(app, fileName);
        } catch (const Refusal&) {
            if (!confirm("Unable to create the output analysis file - it may already be open." + crlf +
                             "Do you want to try again?",
                         "Problem"))
                refuse(failure);
        }
        showSpreadsheet(app, fileName, sheet, failure);
    }

    // The plan reaches 56 days ahead at first: opened on 1 March, it proposes 26 April.
    MilestoneCriteria criteria{loadSettings(store()).milestoneResources, app.today() + 8 * 7};
};

} // namespace

void showMilestones(App& app)
{
    Milestone(app).run();
}

} // namespace qv
