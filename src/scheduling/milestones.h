// The two spreadsheets of simple planning, in which an item's priority holds its duration in working days.
#pragma once

#include "library/working_days.h"
#include "platform/sheets/sheet.h"

namespace qv {

struct MilestoneCriteria {
    Memo resources; ///< a key on each line
    Date planTo;
    bool machineBased = true;
};

/// Every operation that matches a key, with its hours under that key; then a total for each machine.
Sheet resourceAnalysis(Store& store, const MilestoneCriteria& criteria, Date today);

/// The items that should have been started by now, or before their material is due.
/// It also takes away the default priority that the slot scheduler has left on an item, which is no duration.
Sheet runningLate(Store& store, const MilestoneCriteria& criteria, const WorkingDays& days, Date today);

} // namespace qv
