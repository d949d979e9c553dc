// The cells in which a day's shift pattern is painted, with their legend.
#pragma once

#include "platform/forms/form.h"
#include "settings/shift_patterns.h"

namespace qv {

/// Each cell is known by `name` and its time, as "Normal 08:15".
Form::Item shiftCells(Form& form, const QString& name, ShiftSlots& pattern);

} // namespace qv
