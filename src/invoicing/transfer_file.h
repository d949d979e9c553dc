// The file in which invoice headers travel between installations: a dBASE III table of QRNBILL, less its notes.
#pragma once

#include "library/app.h"

namespace qv {

/// Replaces the file in one step.
void writeTransferFile(App& app, const QString& path, const std::vector<QrnBill>& bills);
/// Refuses a file that is in use, damaged or of another kind.
std::vector<QrnBill> readTransferFile(App& app, const QString& path);

} // namespace qv
