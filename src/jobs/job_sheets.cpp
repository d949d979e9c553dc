// The way to an item's route, the route sheets and the job sheet.
#include "jobs/job_sheets.h"

#include "companies/companies.h"
#include "jobs/pickers.h"
#include "library/lookups/documents.h"
#include "library/opening.h"
#include "shopfloor/shopfloor.h"

namespace qv {
namespace {

NamedValues jobValues(Store& store, const JobKey& job)
{
    // A blank prefix is scanned too, so that every job takes the same scans.
    return valuesOf(store.require<QrnJob>(job), {{"WON", job.shown()}, {"SCANPREFIX", job.prefix.padded()}});
}

/// Each row is an operation, over the fields of its item.
Printout routeSheets(App& app, const JobKey& job, const Range<QrnRout>& operations)
{
    Store& store = app.store();
    Printout sheets{app.settings.oldRouteLayout ? "PRNROUT" : "PRNNEWROUTE2"};
    sheets.name = "Route Sheet " + job.shown();
    store.read([&] {
        sheets.values = jobValues(store, job);
        for (const QrnRout& operation : store.rows(operations))
            sheets.rows.push_back(valuesOf(store.get<QrnItem>(operation.item()), valuesOf(operation)));
    });
    return sheets;
}

std::optional<QrnItem> pickItemToCopy(App& app, const CompanyRef& customer)
{
    const auto company = pickCompany(app, customer);
    const auto job = company ? pickJob(app, company->nameRef) : std::nullopt;
    if (!job)
        return std::nullopt;
    if (app.store().any(QrnItem::byKey(job->job())))
        return jobItemPicker(app, job->job());
    warn("Sorry No Items on the Selected Job");
    return std::nullopt;
}

} // namespace

void editRoute(App& app, const ItemKey& item)
{
    editItemRoute(app, item, [&] { return pickItemToCopy(app, getNameRefByJobNo(app.store(), item.job)); });
}

void printRouteSheet(App& app, const ItemKey& item, Output where)
{
    Printout sheet = routeSheets(app, item.job, QrnRout::byKey(item));
    if (sheet.rows.empty())
        return warn("No WorkShop Routing Details Entered", "Cannot Print Empty Route Sheet");
    sheet.name += '-' + item.itemNo;
    print(app, where, sheet);
}

void printRouteSheets(App& app, const JobKey& job, Output where)
{
    const int highest = app.store().get(QrnItem::byKey(job).reversed()).itemNo.number();
    if (highest > 1 && !confirm(QString("This will probably print at least %1 pages").arg(highest)))
        return;
    const Printout sheets = routeSheets(app, job, QrnRout::byKey(job));
    if (!sheets.rows.empty()) {
        if (print(app, where, sheets))
            playWhoosh(app);
    } else if (where == Output::ChosenPrinter) {
        tmpPrinter(app); // the choice holds for the rest of the run, whether or not anything is printed
    }
}

void printJobSheet(App& app, const JobKey& job, Output where)
{
    Store& store = app.store();
    print(app, where,
          {.layout = "PRNJOB",
           .rows = rowsOf(store.rows(QrnItem::byKey(job))),
           .values = jobValues(store, job),
           .name = "Work Order " + job.shown()});
}

} // namespace qv
