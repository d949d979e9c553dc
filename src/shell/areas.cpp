#include "shell/areas.h"

#include "companies/companies.h"

namespace qv {

Areas allAreas()
{
    Areas areas;

    areas.jobRegister = {};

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
