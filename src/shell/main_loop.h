// From the list of workshops to the main menu and back, until the user leaves.
#pragma once

#include "shell/areas.h"

namespace qv {

/// `listIsDefault` is false when the command line named the list's folder.
void mainLoop(App& app, const Areas& areas, bool listIsDefault);

} // namespace qv
