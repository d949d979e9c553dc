/*
 * Joins the program's separate areas: it fills the tables of functions through which the shell
 * opens screens and utilities. Some screens need to reach into other areas, for instance from a
 * job to its invoices, and they receive link tables built here for that. The links hold the App by
 * reference, so it must outlive them. The tables for the shell hold no App; it is handed in when
 * something is opened.
 */
#include "shell/areas.h"

#include "attachments/attachments.h"
#include "companies/companies.h"
#include "deliveries/deliveries.h"
#include "invoicing/invoicing.h"
#include "jobs/job_reports.h"
#include "jobs/jobs.h"
#include "jobs/pickers.h"
#include "library/forms/calendar.h"
#include "purchasing/purchasing.h"
#include "quality/quality.h"
#include "quotations/quotations.h"
#include "reports/reports.h"
#include "scheduling/scheduling.h"
#include "settings/settings.h"
#include "shell/forms/maintenance.h"
#include "shell/forms/make_tables.h"
#include "shell/forms/other_utilities.h"
#include "shell/forms/system_updates.h"
#include "shipping/shipping.h"
#include "shopfloor/shopfloor.h"

namespace qv {
namespace {

CompanyLinks companyLinks(App& app)
{
    return {.pickSageRef = [&app](const Text<8>& current) { return pickSageRef(app, current); }};
}

// The company links travel inside the purchasing links, so that a Sage reference can also be
// picked from within purchasing.
PurchasingLinks purchasingLinks(App& app)
{
    PurchasingLinks links{.companies = companyLinks(app)};

    links.consignments = [&app](const QrnOrder& order) { showOrderConsignments(app, order); };

    return links;
}

// The lists of deliveries, invoices and orders pass their own result back to the caller. Links to
// consignments and NCRs have no job to report, so they show their list and then return an empty
// JobKey to fit the same kind of link.
JobLinks jobLinks(App& app)
{
    JobLinks links;

    links.deliveries = [&app](const QrnJob& job) { return showJobDeliveries(app, job); };

    links.invoices = [&app](const QrnJob& job) { return showJobInvoices(app, job); };

    // The purchasing links are built at the moment of the call, so the job links need not store a
    // set of their own.
    links.orders = [&app](const QrnJob& job) { return showJobOrders(app, purchasingLinks(app), job); };
    links.itemOrders = [&app](const QrnJob& job, const ItemNo& itemNo) {
        return showItemOrders(app, purchasingLinks(app), job, itemNo);
    };

    links.consignments = [&app](const QrnJob& job) {
        showJobConsignments(app, job);
        return JobKey();
    };

    links.ncrs = [&app](const QrnJob& job) {
        showJobNcrs(app, job.job());
        return JobKey();
    };

    // Part and revision arrive separately and are combined into the single argument that pickStock
    // takes.
    links.pickStock = [&app](const Text<40>& part, const Text<2>& revNo) { return pickStock(app, {part, revNo}); };

    return links;
}

} // namespace

Areas allAreas()
{
    Areas areas;

    // The job links can be made only here, at opening time, because they need the App and the
    // table is built without one.
    areas.jobRegister = [](App& app) { showJobs(app, jobLinks(app)); };

    areas.deliveryNotes = [](App& app) { showDeliveries(app); };

    areas.invoices = showInvoices;

    areas.purchaseOrders = [](App& app) { showOrders(app, purchasingLinks(app)); };

    areas.receiptNotes = showReceipts;

    areas.quotations = showQuotations;

    areas.ncReports = showNcrs;

    areas.reschedule = reschedule;

    areas.milestone = showMilestones;

    areas.timesheets = showTimesheets;

    areas.consignments = showConsignments;

    areas.companies = [](App& app) { showCompanies(app, companyLinks(app)); };

    areas.reports = showReportsMenu;

    // allAreas() is called when the utilities are opened, not while this table is being built,
    // where it would call itself without end. Copying areas.editWorkshop at this point would not
    // do either, as it is assigned only further down.
    areas.otherUtilities = [](App& app) { showOtherUtilities(app, allAreas().editWorkshop, allUtilities()); };

    areas.editWorkshop = editWorkshopDetails;

    areas.systemUpdates = systemUpdates;

    return areas;
}

// Where a utility needs nothing but the App, its function is entered directly. A lambda stands
// where further arguments, such as links or a picker, have to be supplied as well.
Utilities allUtilities()
{
    Utilities utilities;

    utilities.changeWorkshopNo = changeWorkshopNumber;

    utilities.packAndReindex = packAndReindex;

    utilities.calendar = editDaysOff;

    utilities.changeJobCustomer = moveJobBetweenCustomers;

    utilities.changeOrderSupplier = changeOrderSupplier;
    utilities.approvalPassCode = editApprovalPassCode;

    utilities.commercialInvoices = showCommercialInvoices;

    utilities.exportScanner = runScanner;
    // The job picker is handed over as a function, so that updateJobItems can ask for a job itself
    // and name the key to start from.
    utilities.updateJobItems = [](App& app) {
        updateJobItems(app, [&app](const JobKey& start) { return pickJob(app, {}, start); });
    };

    utilities.exportBaseData = exptData;

    utilities.importBaseData = imptData;

    utilities.restore = restoreWorkshop;

    utilities.backUp = backUpWorkshop;

    utilities.exportLocation = editExportLocation;

    utilities.importLocation = editImportLocation;

    utilities.attachmentLocation = editAttachmentLocation;

    utilities.compact = compactDatabase;

    utilities.importExpendedHours = importExpended;

    utilities.mailLocation = editMailLocation;

    utilities.updateLocation = checkUpdateLocation;

    utilities.onlineUpdate = onlineUpdate;

    utilities.accountsLocation = editAccountsLocation;

    // The export takes the same company links as the companies screen, and with them the means to
    // pick a Sage reference.
    utilities.exportInvoices = [](App& app) { exportToAccounts(app, companyLinks(app)); };

    utilities.vatRates = editVatRates;

    utilities.nominalCodes = editNominalCodes;

    utilities.qaAssessments = editQaAssessments;

    utilities.machines = editMachines;

    utilities.rejectionReasons = editRejectionReasons;

    utilities.errorCodes = editErrorCodes;

    utilities.qaFormNumbers = editQaFormNumbers;

    utilities.deliveryCopies = editDeliveryCopies;

    utilities.stockLocations = editStockLocations;

    utilities.standardOperations = editStandardOperations;

    utilities.branding = editBrands;

    utilities.quoteNotes = editQuoteNotes;

    utilities.invoiceNotes = editInvoiceNotes;

    // Stock levels get the full set of job links, the same as the job register.
    utilities.stockLevels = [](App& app) { showStock(app, jobLinks(app)); };

    utilities.cocNotes = editCocNotes;

    utilities.currencies = editCurrencies;

    utilities.orderNotes = editOrderNotes;

    utilities.operatives = editOperatives;

    return utilities;
}

Action opening(App& app, const Opener& opener)
{
    // An empty opener gives an empty Action, so that a caller can still see that there is nothing
    // to open; wrapping it in a lambda would hide that until the call. The opener is copied into
    // the Action, which may therefore outlive the table it came from, while the App is held by
    // reference.
    return opener ? Action([&app, opener] { opener(app); }) : Action();
}

} // namespace qv
