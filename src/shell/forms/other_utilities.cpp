#include "shell/forms/other_utilities.h"

#include "invoicing/invoicing.h"
#include "library/app_form.h"
#include "library/printers.h"
#include "shell/forms/system_updates.h"
#include "shell/support/registry_files.h"
#include "shell/templates.h"

namespace qv {
namespace {

class OthUtils : public AppForm {
public:
    OthUtils(App& app, const Opener& editWorkshop, const Utilities& utilities)
        : AppForm(app, "OTHUTILS", "Other Utilities"), utilities_(utilities)
    {
        const auto mayChange = [this] { return !this->app.isViewOnly(); };
        layOut(Pages{Page("&Utilities", utilitiesPage(editWorkshop)).enabledWhen(mayChange),
                     Page("&Import / Export Back-Up & Restore", dataPage()), Page("&System Updates", updatesPage()),
                     Page("Sage &Accounts Features", accountsPage()).enabledWhen(mayChange).onFront([this] {
                         noteAccountsFolders();
                     }),
                     Page("&Libraries", librariesPage()).enabledWhen(mayChange)},
               Buttons{quit()});
    }

private:
    Control& does(const QString& caption, Action action) { return button(caption, std::move(action)).lines(2); }
    Control& opens(const QString& caption, const Opener& opener) { return does(caption, opening(app, opener)); }
    static Item inColumns(Item::List left, Item::List right)
    {
        return Tiles(2, {Column(std::move(left)), Column(std::move(right))});
    }

    Item utilitiesPage(const Opener& editWorkshop)
    {
        return inColumns({opens("&Change WorkShop No.", utilities_.changeWorkshopNo),
                          opens("Pack and Reinde&x", utilities_.packAndReindex),
                          opens("Change &WorkShop Details", editWorkshop), opens("C&alendar", utilities_.calendar),
                          opens("Change &Job Between Customers", utilities_.changeJobCustomer),
                          opens("Change Order Between Suppliers", utilities_.changeOrderSupplier),
                          opens("Order Approval Pass Code", utilities_.approvalPassCode)},
                         {does("Select Default &Printer", [this] { selectPrinter(); }),
                          does("Select PDF Printer", [this] { selectPdfPrinter(); }),
                          opens("Commercial Invoices", utilities_.commercialInvoices),
                          opens("Seiki Export Scanner", utilities_.exportScanner),
                          opens("Update Job Item Progress", utilities_.updateJobItems),
                          tick("Allow Job Item Renumbering", app.jitemRenumbOk),
                          tick("Hide Scheduling Notes", app.workstation.hideSchedNotes).onChange([this] {
                              app.saveWorkstation();
                          })});
    }

    Item dataPage()
    {
        const bool mayChange = !app.isViewOnly();
        backUp_ = &opens("&Back-Up Data", utilities_.backUp);
        return inColumns(
            {opens("E&xport Base Data", utilities_.exportBaseData).enabled(mayChange),
             opens("&Import Base Data", utilities_.importBaseData).enabled(mayChange),
             opens("&Restore Data", utilities_.restore).enabled(mayChange), *backUp_,
             does("&Save Settings as Defaults for New Projects", [this] { saveDefaults(); }).enabled(mayChange),
             opens("Compact Database", utilities_.compact).enabled(mayChange)},
            {opens("Location To Export Data to", utilities_.exportLocation),
             opens("Location To Import Data From", utilities_.importLocation).shownWhen([this] {
                 return !isBlank(app.workstation.acctLocation);
             }),
             opens("Default Attachment Location", utilities_.attachmentLocation),
             opens("Location of Mail program", utilities_.mailLocation),
             opens("&Import 'Expended Hours'", utilities_.importExpendedHours).enabled(mayChange),
             does("Fix Registry for Logos", [this] { offerRegistryFiles(app); })});
    }

    Item updatesPage()
    {
        return inColumns({opens("Location to Check for &Updates (locally)", utilities_.updateLocation),
                          opens("Check On-line for Updates", utilities_.onlineUpdate),
                          does("Show Modification History", [this] { showModificationHistory(app); })},
                         {});
    }

    Item accountsPage()
    {
        return inColumns(
            {opens("Location of Sage Accounts Data", utilities_.accountsLocation),
             does("Read Sage Customers", [this] { readCustomers(); }).shownWhen([this] { return canRead_; }),
             opens("Export Invoices to Sage", utilities_.exportInvoices).shownWhen([this] { return canExport_; })},
            {});
    }

    Item librariesPage()
    {
        return Tiles(
            3,
            {Column{opens("&VAT Rates", utilities_.vatRates), opens("Accoun&ts Nominal Codes", utilities_.nominalCodes),
                    opens("&QA Assessment Codes", utilities_.qaAssessments),
                    opens("Quotes - &Rejection Reasons", utilities_.rejectionReasons),
                    opens("NCR &Error Codes", utilities_.errorCodes), opens("Currency Codes", utilities_.currencies)},
             Column{opens("&Machines", utilities_.machines),
                    opens("WorkShop &Operations", utilities_.standardOperations),
                    opens("Operatives", utilities_.operatives), opens("Stock Locations", utilities_.stockLocations),
                    opens("Stock Levels", utilities_.stockLevels), opens("&Branding", utilities_.branding)},
             Column{opens("QA Form Numbering", utilities_.qaFormNumbers),
                    opens("Delivery Note Distribution", utilities_.deliveryCopies),
                    opens("Quotation &Notes", utilities_.quoteNotes), opens("&Invoice Notes", utilities_.invoiceNotes),
                    opens("Purchase Order Notes", utilities_.orderNotes),
                    opens("COC Narrative", utilities_.cocNotes)}});
    }

    void activated() override
    {
        if (app.isViewOnly())
            focus(*backUp_);
    }

    void noteAccountsFolders()
    {
        canRead_ = !isBlank(app.workstation.acctLocation);
        canExport_ = canRead_ && !isBlank(app.workstation.exptPath);
    }

    void selectPrinter()
    {
        if (!confirm("Do you want to select the 'Windows DEFAULT' Printer", "Select Default")) {
            setPrinter(app);
            return;
        }
        app.workstation.printerName = "DEFAULT";
        app.temporaryPrinter.clear();
        app.saveWorkstation();
    }

    void selectPdfPrinter()
    {
        if (isBlank(app.workstation.acrobat) ||
            !confirm("Do you want to Clear the PDF Printer (i.e. Select None)", "Clear Selection")) {
            setAcrobatPrinter(app);
            return;
        }
        app.workstation.acrobat.clear();
        app.saveWorkstation();
    }

    void saveDefaults()
    {
        if (!confirm("Save current WorkShop settings as defaults for new WorkShops"))
            return;
        saveTemplates(store(), app.templatesFolder());
        warn("Saved WorkShop Settings", "Ok");
    }

    void readCustomers()
    {
        readAccountsCustomers(app);
        warn("Read Accounts", "Done");
    }

    Utilities utilities_;
    Control* backUp_ = nullptr;
    bool canRead_ = false;
    bool canExport_ = false;
};

} // namespace

void showOtherUtilities(App& app, const Opener& editWorkshop, const Utilities& utilities)
{
    OthUtils(app, editWorkshop, utilities).run();
}

} // namespace qv
