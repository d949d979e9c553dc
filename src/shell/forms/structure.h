// Checking the open workshop's structure version, and upgrading it when the user agrees.
#pragma once

#include "library/app.h"

namespace qv {

/// True when the workshop is at the program's version afterwards. A newer one makes the run view-only.
bool updateStru(App& app);

} // namespace qv
