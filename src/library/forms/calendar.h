// The calendar: the one date picker, in which a right-click also makes a day off or takes one away.
#pragma once

#include "library/app.h"
#include "platform/forms/form.h"

namespace qv {

/// The day chosen, which may be any; `initial` when the user quits.
Date pickDate(App& app, Date initial);
/// The picture button that picks a date into the field.
Control& calendarButton(Form& form, App& app, Date& field);

void editDaysOff(App& app);

} // namespace qv
