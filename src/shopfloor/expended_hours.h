// Hours booked in a spreadsheet: operative, job (unused), date, hours, "12345-001" and operation number.
#pragma once

#include "platform/sheets/workbook.h"
#include "platform/store/store.h"

namespace qv {

/// Adds the hours of all rows to their operations, or of none. Gives the first cell of each row that is well formed
/// but names no operation.
std::vector<Sheet::Place> importExpendedHours(Store& store, const Workbook& workbook, Date today);

} // namespace qv
