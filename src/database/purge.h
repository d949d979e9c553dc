// Removing old documents for good.
#pragma once

#include "database/workshop.h"

namespace qv {

/// All or nothing: every document raised before the cut-off with its lines, and the schedule up to it. A document
/// without a date is not known to be old, and stays. `note` is called inside the transaction.
void purge(Workshop& workshop, const ExclusiveUse&, Date cutOff, const std::function<void(const QString&)>& note);

} // namespace qv
