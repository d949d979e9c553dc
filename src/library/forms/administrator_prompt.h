// The prompt that stands in front of what only the workshop's administrator may do.
#pragma once

#include "library/app.h"

namespace qv {

/// True only when the right password was entered.
bool askAdministratorPassword(App& app);

} // namespace qv
