// The value of the jobs raised in a period.
#include "library/lookups/companies.h"
#include "reports/listings.h"

namespace qv {

// Adds up the total cost of the job's items; a job without items comes to zero.
Decimal valueOfJob(Store& store, const JobKey& job)
{
    Decimal value = Money();
    for (const QrnItem& item : store.rows(QrnItem::byKey(job).reading(&QrnItem::totalCost)))
        value += item.totalCost;
    return value;
}

Printout jobValuePrintout(Store& store, const CompanyRef& customer, const Period& raised,
                          const std::function<bool()>& carryOn)
{
    // A blank customer stands for all of them, here in the wording and below in the choice of
    // jobs.
    const QString whose = customer.isBlank() ? "All customers" : "Customer " + customer;
    Printout printout{.layout = "PRNJOBVALUE", .values = {{"SELECTION", whose + ", raised: " + raised.shown()}}};
    const auto take = [&](const QrnJob& job) {
        // Stopped jobs and those outside the period are dropped first, so the items and the
        // customer's name are looked up just for jobs that will be printed.
        if (job.status != "S" && raised.holds(job.dateRaised))
            printout.rows.push_back({{"PREFIX", job.prefix},
                                     {"JOBNO", job.jobNo},
                                     {"NAMEREF", job.nameRef},
                                     {"DATERAISED", job.dateRaised},
                                     {"TOTALCOST", valueOfJob(store, job.job())},
                                     {"CUSTNAME", getNameByRef(store, job.nameRef)},
                                     {"FLAG", false}});
    };
    const auto jobs = customer.isBlank() ? QrnJob::byCustomer() : QrnJob::byCustomer(customer);
    // If the caller's function ends the walk, the rows found so far are returned, and the caller
    // must check before showing them.
    store.each(jobs.reading(&QrnJob::status, &QrnJob::dateRaised), take, carryOn);
    return printout;
}

} // namespace qv
