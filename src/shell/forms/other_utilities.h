// Other Utilities: the launcher of everything that is not daily work on documents.
#pragma once

#include "shell/areas.h"

namespace qv {

void showOtherUtilities(App& app, const Opener& editWorkshop, const Utilities& utilities);

} // namespace qv
