// Selecting the open workshop's record, which a new workshop is first asked for; and the back-up reminder.
#pragma once

#include "shell/areas.h"

namespace qv {

/// Leaves app.project blank when the user gives a new workshop no record.
void selectWorkshopRecord(App& app, const Areas& areas, const QString& proposedTitle);

} // namespace qv
