// Reports: the menu from which every report of the system is opened.
#pragma once

#include "library/app.h"

namespace qv {

void showReportsMenu(App& app);

} // namespace qv
