// The walk over the work that is still to do, which the scheduler and the milestone analyses share.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

inline constexpr const char* defaultPriority = "500";

inline Range<QrnRout> openOperations()
{
    return QrnRout::byOpen("Y");
}

/// Visits, in key order, the open operations of the items that are not fully delivered and whose job is not stopped.
/// `advanced` is told between batches how many operations have been looked at.
void eachOutstandingOperation(Store& store, const std::function<void(const QrnRout&, const QrnItem&)>& visit,
                              const std::function<void(int)>& advanced = {});

} // namespace qv
