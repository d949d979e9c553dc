// The two code lists that serve printed documents: their QA form numbers, and the copies of a delivery note.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

/// All the documents in a list that has none yet, and in an older list those that came later.
void seedQaForms(Store& store);
/// With no label, and the highest number plus one.
QrnPm addDeliveryCopy(Store& store);

} // namespace qv
