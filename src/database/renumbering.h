// Giving a workshop a new code.
#pragma once

#include "database/workshop.h"

namespace qv {

/// Its record and the documents that bear its brand, all or nothing. Refuses a code that a brand has.
void renumberWorkshop(Store& store, const Text<10>& oldCode, const Text<10>& newCode);

/// The path that a folder named after the old code would have. Nothing when it is not so named, or the path is taken.
std::optional<QString> renumberedFolder(const QString& folder, const Text<10>& oldCode, const Text<10>& newCode);

} // namespace qv
