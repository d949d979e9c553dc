// The review of the items' priorities before a scheduling run.
#pragma once

#include "library/app.h"

namespace qv {

/// However the form is closed, the priorities stay as they were typed.
void reviewPriorities(App& app, std::vector<QrnItem>& items);

} // namespace qv
