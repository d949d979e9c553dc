#include "shell/forms/main_menu.h"

#include "database/version.h"
#include "library/app_form.h"
#include "platform/forms/program.h"
#include "platform/os/files.h"
#include "shell/forms/select_workshop.h"
#include "shell/steps.h"
#include "shell/support/support_files.h"

namespace qv {
namespace {

constexpr int buttonWidth = 36;
constexpr int explanationWidth = 62;

struct Register {
    const char* caption;
    Opener Areas::*opener;
    const char* explanation;
};

constexpr Register registers[] = {
    {"&Job Register", &Areas::jobRegister,
     "If you want to review the list of Jobs, and either add more or update some - click on the 'Job Register' "
     "button."},
    {"&Delivery Notes", &Areas::deliveryNotes,
     "If you want to raise a Delivery Note or review the existing ones - click on the 'Delivery Notes' button."},
    {"&Invoices", &Areas::invoices,
     "If you want to raise an Invoice or review the existing ones - click on the 'Invoices' button."},
    {"&Purchase Orders", &Areas::purchaseOrders,
     "If you want to raise a Purchase Order or review the existing ones - click on the 'Purchase Orders' button."},
    {"&Receipt Notes", &Areas::receiptNotes,
     "If you want to raise a Receipt Note or review the existing ones - click on the 'Receipt Notes' button."},
    {"&Quotations", &Areas::quotations,
     "If you want to enter a quotation or review the existing ones - click on the 'Quotations' Button."},
    {"&NCR / C.A. Request", &Areas::ncReports,
     "If you want to enter an NCR (or Corrective Action Request) or review the existing ones - click on the "
     "'NCR / C.A. Request' Button."},
    {"&Timesheets", &Areas::timesheets, "If you want to update the timesheets, click on the 'Timesheets' button"},
    {"&Consignment Notes", &Areas::consignments,
     "If you want to create or review a Consignment Note - click on the 'Consignment Notes' button."},
};

Areas withOperativesRequired(Areas areas)
{
    if (areas.timesheets)
        areas.timesheets = [timesheets = areas.timesheets](App& app) {
            if (!fileExists(app.workshop().file("OPERATIVES.DBF")))
                refuse("You must set up some operatives before you can do this");
            timesheets(app);
        };
    return areas;
}

class MenuMain : public AppForm {
public:
    MenuMain(App& app, const Areas& areas)
        : AppForm(app, "MENUMAIN", "Main Menu"), areas_(withOperativesRequired(areas))
    {
        const QString version = padRight(versionText(programVersion), 8) + ' ' + subVersion;
        layOut(Row{picture([] { return "quernvale"; }).width(5).lines(2), heading(systemName), Stretch(),
                   display("Version", [version] { return version; }).width(10), display("Project", this->app.project)});
        for (const Register& entry : registers)
            layOut(explained(opens(entry.caption, entry.opener), entry.explanation));
        layOut(Row{Group("Customers, Suppliers & Planning", planning()),
                   Group("Utilities & Reports", Tiles(2, {opens("Reports", &Areas::reports),
                                                          opens("Other Utilities", &Areas::otherUtilities)}))},
               explained(button("Switch to an Alternative WorkShop", [this] { close(); }),
                         "If you want to go back to the list of WorkShops, click on the 'Switch to an Alternative "
                         "WorkShop' button."),
               Buttons{label("Quit Quernvale"), quit([] { confirmExit(); })});
    }

private:
    Control& opens(const QString& caption, Opener Areas::*opener)
    {
        return button(caption, opening(app, areas_.*opener));
    }

    Item explained(Control& control, const QString& explanation)
    {
        return Row{control.width(buttonWidth).look({.bold = true}), label(explanation).width(explanationWidth)};
    }

    Item planning()
    {
        return Row{opens("Review List of &Customers and Suppliers", &Areas::companies),
                   opens("Reschedule Jobs", &Areas::reschedule).shownWhen([this] { return !app.settings.simplePlan; }),
                   opens("Milestone Resource Analysis", &Areas::milestone).shownWhen([this] {
                       return app.settings.simplePlan;
                   })};
    }

    void activated() override
    {
        setMainWindowTitle(systemName + " WorkShop: " + app.project.padded() + " Name: " + app.projTitle +
                           " Year End :" + app.yearEnd().shown());
        attemptAloud([this] { app.readWorkstation(); });
        if (!app.isViewOnly())
            furnishWorkshop(app.workshop().folder());
        app.settings.inhibitDays = loadSettings(store()).inhibitDays;
    }

    static void confirmExit()
    {
        if (confirm("Quit System", "Exit Now"))
            endProgram();
    }

    Areas areas_;
};

} // namespace

void mainMenu(App& app, const Areas& areas, const QString& proposedTitle)
{
    if (app.project.isBlank())
        selectWorkshopRecord(app, areas, proposedTitle);
    if (app.project.isBlank())
        endProgram();
    MenuMain(app, areas).run();
}

} // namespace qv
