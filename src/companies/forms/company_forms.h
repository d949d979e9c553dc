// The forms that the companies register opens.
#pragma once

#include "library/app.h"

namespace qv {

/// Starts as a copy of `model`. Gives the company that was added.
std::optional<QrnNm> addComp(App& app, const QrnNm& model);
void editComp(App& app, const QrnNm& company);
/// Ends the program when it has changed the reference.
void modiComp(App& app, const QrnNm& company);

/// `current` is the company that single labels are for.
void prnComp(App& app, const QrnNm& current);

} // namespace qv
