#include "shell/areas.h"

#include "companies/companies.h"
#include "jobs/jobs.h"

namespace qv {
namespace {

JobLinks jobLinks([[maybe_unused]] App& app)
{
    JobLinks links;

    links.deliveries = {};

    links.invoices = {};

    links.orders = {};
    links.itemOrders = {};

    links.consignments = {};

    links.ncrs = {};

    links.pickStock = {};

    return links;
}

} // namespace

Areas allAreas()
{
    Areas areas;

    areas.jobRegister = [](App& app) { showJobs(app, jobLinks(app)); };

    areas.deliveryNotes = {};

    areas.invoices = {};

    areas.purchaseOrders = {};

    areas.receiptNotes = {};

    areas.quotations = {};

    areas.ncReports = {};

    areas.reschedule = {};

    areas.milestone = {};

    areas.timesheets = {};

    areas.consignments = {};

    areas.companies = [](App& app) { showCompanies(app, {}); };

    areas.reports = {};

    areas.otherUtilities = {};

    areas.editWorkshop = {};

    areas.systemUpdates = {};

    areas.localUpdate = {};

    return areas;
}

Action opening(App& app, const Opener& opener)
{
    return opener ? Action([&app, opener] { opener(app); }) : Action();
}

} // namespace qv
