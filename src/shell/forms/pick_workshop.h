// The workstation's list of workshops, from which one is picked and in which entries are added, edited and found.
#pragma once

#include "shell/areas.h"
#include "shell/workshop_list.h"

namespace qv {

/// An entry whose folder exists; nothing when the user leaves the program. A list that cannot be opened is refused.
std::optional<DtaFiles> pickWorkshop(App& app, const Areas& areas, bool listIsDefault);

} // namespace qv
