// Making a new workshop's database, and packing an existing one.
#pragma once

#include "library/app.h"

namespace qv {

/// Asks twice, then makes it. True when the folder has a database afterwards.
bool offerNewDatabase(App& app, const QString& folder);

/// Of the open workshop. The program ends once the work is done.
void packAndReindex(App& app);

} // namespace qv
