// Giving a job's items other numbers, in every table that refers to them.
#pragma once

#include "database/keys.h"
#include "platform/store/store.h"

#include <map>

namespace qv {

/// From each old number to its new one. Items that it does not name keep theirs.
using ItemMapping = std::map<ItemNo, ItemNo>;

/// All or nothing.
void renumberItems(Store& store, const JobKey& job, const ItemMapping& mapping);
void swapItems(Store& store, const JobKey& job, const ItemNo& one, const ItemNo& other);

} // namespace qv
