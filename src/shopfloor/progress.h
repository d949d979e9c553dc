// What the progress form's four stamps do to an operation. Each is stored at once.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"
#include "shopfloor/history.h"

namespace qv {

inline constexpr const char* usualDuration = "01:00";
inline constexpr const char* pauseVerb = "Clear/Pause";

/// Between two times of one day; the usual duration when the second is the earlier.
Text<5> durationBetween(const Text<5>& from, const Text<5>& to);

/// `shown` is the operation as the user saw it, which decides the words of the history line.
void putWithWorkshop(Store& store, const QrnRout& shown, const OperativeEntry& entry);
void clearWorkshop(Store& store, const QrnRout& shown, const OperativeEntry& entry);
void completeOperation(Store& store, const QrnRout& shown, const OperativeEntry& entry);
void clearCompletion(Store& store, const QrnRout& shown, const OperativeEntry& entry);

} // namespace qv
