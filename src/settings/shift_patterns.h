// The normal and the alternate shift pattern: what each quarter of an hour of a working day is.
#pragma once

#include "library/dates.h"
#include "platform/store/store.h"

#include <array>

namespace qv {

enum class Shift { None, Day, Night };
using ShiftSlots = std::array<Shift, minutesPerDay / minutesPerSlot>;

struct ShiftPatterns {
    ShiftSlots normal{};
    ShiftSlots alternate{};
};

/// A slot with no row, or with a type that is not known, is not on shift.
ShiftPatterns loadShiftPatterns(Store& store);
/// Adds the rows that either pattern lacks.
void saveShiftPatterns(Store& store, const ShiftPatterns& patterns);

} // namespace qv
