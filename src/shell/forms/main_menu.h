// The main menu: the hub while a workshop is open.
#pragma once

#include "shell/areas.h"

namespace qv {

/// First selects the workshop's record, proposing that title for a new one. Returns when the user switches to another
/// workshop; any other way out ends the program.
void mainMenu(App& app, const Areas& areas = allAreas(), const QString& proposedTitle = {});

} // namespace qv
