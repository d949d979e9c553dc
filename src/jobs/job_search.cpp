#include "jobs/job_search.h"

#include "library/lookups/items.h"

#include <memory>
#include <set>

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

/// A job's key as it is stored, which is how the tags order it: byte by byte.
using StoredJobKey = std::pair<std::string, std::string>;

StoredJobKey storedOrder(const JobKey& key)
{
    return {key.prefix.str().toStdString(), key.jobNo.str().toStdString()};
}

JobKey jobKeyOf(const StoredJobKey& stored)
{
    return {QString::fromStdString(stored.first), QString::fromStdString(stored.second)};
}

/// The jobs that have lines in a range of items or identifiers. One scan of the lines in record order, before the
/// walk, is far quicker than one by their tag for each stretch of jobs, which has to look up every line it passes.
/// Lines added since are numbered after those read, and each stretch reads them first, so that a job still ahead of
/// the walk that another workstation gives such a line meanwhile is met.
template <class Line> class JobsHaving {
public:
    JobsHaving(Store& store, const Range<Line>& lines)
        : store_(store), lines_(lines.reading(&Line::prefix, &Line::jobNo))
    {
    }

    bool collect(const std::function<bool()>& between)
    {
        readTo_ = lastLineNo();
        bool carriedOn = true;
        store_.each(
            lines_, [this](const Line& line) { keys_.insert(storedOrder(line.job())); },
            [&] { return carriedOn = between(); });
        return carriedOn;
    }

    /// Those from `first` to `last`, in that order.
    std::vector<QrnJob> from(const QrnJob& first, const QrnJob& last)
    {
        readAdded();
        auto lowest = storedOrder(first.job());
        auto highest = storedOrder(last.job());
        const bool backwards = highest < lowest;
        if (backwards)
            std::swap(lowest, highest);
        const auto begin = keys_.lower_bound(lowest);
        const auto end = keys_.upper_bound(highest);
        std::vector<QrnJob> jobs;
        const auto add = [&](const auto& key) {
            if (auto job = store_.find<QrnJob>(jobKeyOf(key)))
                jobs.push_back(std::move(*job));
        };
        if (backwards)
            std::for_each(std::make_reverse_iterator(end), std::make_reverse_iterator(begin), add);
        else
            std::for_each(begin, end, add);
        return jobs;
    }

private:
    /// The number of the last line stored, 0 when there is none. A number is never given twice, so every line
    /// added after this is numbered higher.
    qint64 lastLineNo() const
    {
        const auto last = store_.page(allOf<Line>().reversed().reading(&Line::prefix), {}, 1);
        return last.empty() ? 0 : last.front().recNo;
    }

    void readAdded()
    {
        const qint64 last = lastLineNo();
        if (last == readTo_)
            return;
        Line reached;
        reached.recNo = readTo_;
        for (const Line& line : store_.page(lines_, {&reached}, -1))
            keys_.insert(storedOrder(line.job()));
        readTo_ = last;
    }

    Store& store_;
    Range<Line> lines_;
    std::set<StoredJobKey> keys_;
    /// Every line up to this number has been read.
    qint64 readTo_ = 0;
};

template <class Line> void searchJobsHaving(Search<QrnJob>& search, Store& store, const Range<Line>& lines)
{
    const auto having = std::make_shared<JobsHaving<Line>>(store, lines);
    search.prepare = [having](const std::function<bool()>& between) { return having->collect(between); };
    search.candidates = [having](const QrnJob& first, const QrnJob& last) { return having->from(first, last); };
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
        searchJobsHaving(search, store, ids.front().narrow(allOf<QrnIds>()));
    else if (byItem)
        searchJobsHaving(search, store, itemsSought(criteria, allOf<QrnItem>()));
    return search;
}

} // namespace qv
