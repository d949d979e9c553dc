// The changes to the data that go with some steps of the upgrade.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

struct Conversion {
    int version;
    std::function<void(Store&, const Clock&)> run;
    /// When a field is named, the conversion runs only in the transaction that adds it.
    const char* table = nullptr;
    const char* field = nullptr;
};

/// In the order in which they run.
const std::vector<Conversion>& conversions();

/// The normal shift pattern, with every quarter of an hour off shift.
void addShiftSlots(Store& store);
/// From a row of the "O" list, in which standard operations were kept before version 1.70.
QrnOps asStandardOperation(const QrnPm& row);

} // namespace qv
