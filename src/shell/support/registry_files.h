// The registry files that tell Windows of the bitmap picture types in which logos come.
#pragma once

#include "library/app.h"

namespace qv {

/// Writes each one that the program folder lacks and opens it, so that Windows offers to merge it.
void offerRegistryFiles(App& app);

} // namespace qv
