// Storing consignment notes and their lines.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

QrnCons addNewConsignment(Store& store, const QrnCons& note);

/// Blank after "999", so that the user can type a number that is still free.
ItemNo consignmentLineAfter(const ItemNo& itemNo);
void checkConsignmentLine(const QrnCdet& line);
QrnCdet addConsignmentLine(Store& store, const QrnCdet& line);

} // namespace qv
