// The small forms and parts of forms that the shop floor's larger ones share.
#pragma once

#include "library/app_form.h"
#include "shopfloor/history.h"
#include "shopfloor/stamps.h"

namespace qv {

/// One of the process's machines, starting on `current`; a blank row for Select on an empty list.
std::optional<QrnPm> pickMachineOf(App& app, const Text<30>& process, const Text<30>& current);

/// An upper-case box for an operative's name, with the button that picks one. Select on an empty list empties the box;
/// quitting leaves it as it was.
Form::Item operativeBox(Form& form, App& app, OperativeName& name, Action onLeave = {});
/// Cannot be left without them.
Text<3> askInitials(App& app);

/// The spreadsheets of completed operations, and of the job items' timesheet hours and costs.
void prnTimesheets(App& app);
void prnTshtsReport(App& app);

/// Gives the text as the user left it.
Memo showHistory(App& app, Memo history, bool editable);

/// The button that sets a stamp above the one that clears it, both following the operation that is `shown`.
Form::Item stampButtons(Form& form, const OperationStamp& stamp, std::function<QrnRout()> shown, Action set,
                        Action clear, const QString& clearVerb = "Clear");

} // namespace qv
