// Setting or changing the workshop's administrator password.
#pragma once

#include "library/app.h"

namespace qv {

/// First asks for the current one, when there is one. The new one is stored at once.
void changeAdministratorPassword(App& app);

} // namespace qv
