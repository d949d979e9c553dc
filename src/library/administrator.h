// The workshop's administrator password, which is kept only as a salted digest. Letter case does not count.
#pragma once

#include "platform/store/store.h"

namespace qv {

using Password = Text<20>;

bool hasAdministratorPassword(Store& store);
/// Always false in a workshop that has none.
bool isAdministratorPassword(Store& store, const Password& entry);
/// Refuses an empty one.
void setAdministratorPassword(Store& store, const Password& password);

} // namespace qv
