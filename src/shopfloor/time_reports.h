// The two spreadsheets of hours: each operative's completed operations, and what each job item has cost.
#pragma once

#include "database/tables.h"
#include "platform/sheets/sheet.h"
#include "platform/store/store.h"
#include "shopfloor/history.h"

#include <set>

namespace qv {

struct CompletedOperation {
    OperativeEntry entry;
    QrnRout operation; ///< its key and description
};

/// The completion lines of those operatives in the period. `reached` is told the latest now and then, outside any
/// transaction, and stops the search by giving false.
std::vector<CompletedOperation> findCompletions(Store& store, const std::set<OperativeName>& operatives, Date from,
                                                Date to, const std::function<bool(const CompletedOperation&)>& reached);
/// By operative and time, with an empty row between operatives and a marker at the end.
Sheet completionsSheet(std::vector<CompletedOperation> completions);

/// The items of the jobs that are not stopped: of one customer or all, and from `first` on when that has a number.
/// Nothing when there are none.
std::optional<Sheet> jobTimesSheet(Store& store, const CompanyRef& customer, const JobKey& first,
                                   const Decimal& hourlyRate, const std::function<bool()>& between = {});

} // namespace qv
