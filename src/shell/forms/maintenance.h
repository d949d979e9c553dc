// The forms that work on a whole workshop.
#pragma once

#include "library/app.h"

namespace qv {

void backUpWorkshop(App& app);
/// Ends the program after a restore.
void restoreWorkshop(App& app);
void exptData(App& app);
void imptData(App& app);
/// Ends the program after a change.
void changeWorkshopNumber(App& app);
void compactDatabase(App& app);

} // namespace qv
