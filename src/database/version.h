// The structure version that a workshop has reached, against the one that this program needs.
#pragma once

#include "platform/store/store.h"

namespace qv {

/// In hundredths, as in the tables' declarations.
constexpr int firstVersion = 129;
constexpr int programVersion = 174;

/// 141 is "1.41".
QString versionText(int version);

/// Blank when the workshop has lost it.
QString storedVersion(Store& store);
/// The stored version as a number, a blank one being the first. Nothing when it is none that there has ever been.
std::optional<int> knownVersion(Store& store);
/// Leaves alone the settings that share the version's row.
void storeVersion(Store& store, int version);

enum class Structure { Older, Current, Newer };
Structure structureOf(Store& store);

} // namespace qv
