#include "jobs/job_search.h"

#include "library/lookups/items.h"

namespace qv {
namespace {

Range<QrnItem> itemsSought(const JobCriteria& criteria, Range<QrnItem> items)
{
    items = criteria.description.narrow(items, &QrnItem::notes);
    items = criteria.partNo.narrow(items, &QrnItem::clientDrg);
    items = criteria.matlSpec.narrow(items, &QrnItem::matlSpec);
    return criteria.size.narrow(items, &QrnItem::size);
}

bool asksForItem(const JobCriteria& criteria)
{
    return !itemsSought(criteria, QrnItem::byKey()).conditions.empty();
}

struct IdCriterion {
    IdType type;
    TextCriterion text;

    Range<QrnIds> narrow(const Range<QrnIds>& ids) const
    {
        return text.narrow(ids.where(&QrnIds::idType, type), &QrnIds::idDesc);
    }
};

std::vector<IdCriterion> idsSought(const JobCriteria& criteria)
{
    std::vector<IdCriterion> ids{{idType::serial, criteria.serialNo}};
    if (criteria.byTraceAndLog)
        ids.insert(ids.end(), {{idType::trace, criteria.traceNo}, {idType::log, criteria.logNo}});
    std::erase_if(ids, [](const IdCriterion& id) { return !id.text.isGiven(); });
    return ids;
}

bool jobItselfPasses(const FindCriteria& sought, const QrnJob& job)
{
    return (sought.jobNo.isBlank() || job.jobNo == sought.jobNo) &&
           job.quoteNo.trimmed().startsWith(sought.quoteNo.trimmed()) && job.custPo.startsWith(sought.custPo) &&
           isRaisedBetween(job.dateRaised, sought.dateRaised, sought.toDateRaised);
}

/// With a job number the walk starts at that job under the prefix shown; forwards, the job must exist.
Range<QrnJob> walkFor(Store& store, const FindCriteria& sought, bool backwards)
{
    const bool byCustomer = !sought.nameRef.isBlank();
    Range<QrnJob> jobs =
        byCustomer ? CompanyCriterion(store, sought.nameRef).rowsBy(QrnJob::byCustomer) : QrnJob::byKey();
    const bool goesByKey = !jobs.beginning;
    if (sought.jobNo.isBlank() || !goesByKey)
        return backwards ? jobs.reversed() : jobs;
    const JobKey start{sought.prefix, sought.jobNo};
    if (backwards)
        return jobs.endingAt(start).reversed();
    jobs = jobs.startingAt(start);
    return store.any(jobs.endingAt(start)) ? jobs : jobs.endingAt(start);
}

/// One scan of the items or identifiers of a stretch of jobs is far quicker than a look-up for each job.
template <class Line> auto jobsHaving(Store& store, const Range<Line>& lines)
{
    return [&store, lines = lines.reading(&Line::itemNo)](const QrnJob& first, const QrnJob& last) {
        const bool backwards = last.job() < first.job();
        const auto stretch = backwards ? lines.startingAt(last.job()).endingAt(first.job()).reversed()
                                       : lines.startingAt(first.job()).endingAt(last.job());
        std::vector<QrnJob> jobs;
        for (const Line& line : store.rows(stretch))
            if (jobs.empty() || jobs.back().job() != line.job())
                if (auto job = store.find<QrnJob>(line.job()))
                    jobs.push_back(std::move(*job));
        return jobs;
    };
}

} // namespace

Search<QrnJob> jobSearch(Store& store, const JobCriteria& criteria, bool backwards)
{
    const bool byItem = asksForItem(criteria);
    const auto ids = idsSought(criteria);
    Search<QrnJob> search{walkFor(store, criteria.sought, backwards)};
    search.passes = [&store, &criteria, byItem, ids](const QrnJob& job) {
        const auto hasId = [&](const IdCriterion& id) { return store.any(id.narrow(QrnIds::byKey(job.job()))); };
        return jobItselfPasses(criteria.sought, job) &&
               (!byItem || store.any(itemsSought(criteria, QrnItem::byKey(job.job())))) &&
               std::ranges::all_of(ids, hasId);
    };
    if (!criteria.sought.nameRef.isBlank())
        return search;
    if (!ids.empty())
        search.candidates = jobsHaving(store, ids.front().narrow(QrnIds::byKey()));
    else if (byItem)
        search.candidates = jobsHaving(store, itemsSought(criteria, QrnItem::byKey()));
    return search;
}

} // namespace qv
