// The calendar: the one date picker, in which a right-click also makes a day off or takes one away.
#pragma once

#include "library/app.h"
#include "platform/forms/form.h"

namespace qv {

/// The day chosen, which may be any; `initial` when the user quits.
Date pickDate(App& app, Date initial);
/// The picture button that picks a date into the field.
Control& calendarButton(Form& form, App& app, Date& field);
/// A date box with that button beside it, which F7 presses. `changed` runs when either has changed the date.
Form::Item dateBox(Form& form, App& app, const QString& caption, Date& field, Action changed = {});

void editDaysOff(App& app);

} // namespace qv
