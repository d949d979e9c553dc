// An item's internal breakdown, which is stored in its comments as lines of fixed columns.
#pragma once

#include "database/keys.h"

namespace qv {

struct BreakdownRow {
    Text<30> operation;
    Text<20> delivery;
    Money unitCost;
    Money margin; ///< headed "+15%", but typed like the price
};

std::vector<BreakdownRow> breakdownOf(const Memo& comments);
/// Blank rows are left out.
Memo breakdownText(const std::vector<BreakdownRow>& rows);

} // namespace qv
