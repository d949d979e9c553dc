// What the menus open of quoting. Raising a job from a quotation uses assistants.h.
#pragma once

#include "library/app.h"

namespace qv {

void showQuotations(App& app);
void editRejectionReasons(App& app);
void editQuoteNotes(App& app);
void showQuoteAnalysis(App& app);

} // namespace qv
