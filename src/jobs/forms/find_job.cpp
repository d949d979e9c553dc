// "Find Jobs", and its twin that knows only serial numbers.
#include "jobs/find_job.h"

#include "jobs/job_search.h"
#include "library/finder.h"

namespace qv {
namespace {

// Searches the stored jobs by customer, number, purchase order, quote, date and what their items
// hold, and returns the job that is picked. The boxes about the job write to the app's own
// findCriteria, while those about its items write to the JobCriteria member made from it. When the
// search is run, search() hands that member to jobSearch(). The two public functions run the same
// form under different names, with and without trace and log numbers.
class FindJob : public Finder<QrnJob> {
public:
    FindJob(App& running, const QString& name, std::vector<QrnJob>& found, bool byTraceAndLog)
        : Finder(running, {name, "Find Jobs", "Job"}, found)
    {
        // Must be set before the layout below, because itemBoxes() reads it to choose its boxes.
        criteria.byTraceAndLog = byTraceAndLog;
        sortBy([](const QrnJob& job) { return job.job(); });
        results.column("Brand", &QrnJob::brand);
        results.column("W.O.N.", [](const QrnJob& job) { return job.job().shown(); }).width(11);
        results.column("Customer", &QrnJob::nameRef);
        results.column("Date Raised", &QrnJob::dateRaised);
        results.column("Contact", &QrnJob::contact).width(28);
        results.column("Cust. P.O.", &QrnJob::custPo).width(36);
        results.column("Quote No.", &QrnJob::quoteNo);

        FindCriteria& sought = app.findCriteria;
        layOutFinder(
            Fields{Row{soughtCustomerBox(*this, "From Customer"), workOrderBoxes(*this, sought.prefix, sought.jobNo)},
                   Row{text("Customer P.O.", sought.custPo), text("Quote No.", sought.quoteNo).upper()},
                   periodBoxes(*this, "Date Raised:", sought.dateRaised, sought.toDateRaised)},
            Group({}, Fields(itemBoxes())));
    }

private:
    Item::List itemBoxes()
    {
        Item::List boxes;
        // Puts the shared opening before each caption, so "Described" becomes "Has an Item
        // Described", and gives the box 20 letters unless told otherwise.
        const auto add = [&](const QString& what, TextCriterion& criterion, int letters = 20) {
            boxes.push_back(criterionBox(*this, "Has an Item " + what, criterion, letters));
        };
        add("Described", criteria.description, 30);
        add("With Part / Dwg No.", criteria.partNo, 40);
        // Without trace and log numbers their two criteria get no box here, and the serial number
        // has a fixed caption instead of the one from the settings.
        if (criteria.byTraceAndLog) {
            add("with " + settings().labelSerialNo, criteria.serialNo);
            add("with " + settings().labelTraceNo, criteria.traceNo);
            add("with " + settings().labelLogNo, criteria.logNo);
        } else {
            add("With Serial No.", criteria.serialNo);
        }
        add("With Matl. Spec.", criteria.matlSpec);
        add("With Size", criteria.size);
        return boxes;
    }

    Search<QrnJob> search(bool backwards) override { return jobSearch(store(), criteria, backwards); }

    JobCriteria criteria{app.findCriteria};
};

} // namespace

std::optional<QrnJob> findJob(App& app, std::vector<QrnJob>& found)
{
    return FindJob(app, "FINDJOB", found, true).run();
}

std::optional<QrnJob> findQuotePoss(App& app, std::vector<QrnJob>& found)
{
    return FindJob(app, "FINDQUOTEPOSS", found, false).run();
}

} // namespace qv
