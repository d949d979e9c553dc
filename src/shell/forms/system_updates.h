// The forms by which a newer release reaches this workstation.
#pragma once

#include "library/app.h"

namespace qv {

void systemUpdates(App& app);
void checkUpdateLocation(App& app);
/// Ends the program when it hands over to the updater.
void onlineUpdate(App& app);
void showModificationHistory(App& app);

} // namespace qv
