// Which jobs meet the finder's criteria.
#pragma once

#include "library/app.h"
#include "library/search.h"

namespace qv {

/// Its texts are those of `sought`, which must outlive it.
struct JobCriteria {
    explicit JobCriteria(FindCriteria& entries) : sought(entries) {}

    FindCriteria& sought;
    /// One item must pass all four.
    TextCriterion description{sought.desc};
    TextCriterion partNo{sought.clientDrg};
    TextCriterion matlSpec{sought.matlSpec};
    TextCriterion size{sought.size};
    /// Each may be met on any item.
    TextCriterion serialNo{sought.idDesc};
    TextCriterion traceNo{sought.traceNo};
    TextCriterion logNo{sought.logNo};
    bool byTraceAndLog = true;
};

Search<QrnJob> jobSearch(Store& store, const JobCriteria& criteria, bool backwards);

} // namespace qv
