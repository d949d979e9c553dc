// Machines and the processes that they belong to.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

/// Where the picker starts: two characters are a code, anything else a name or its beginning.
std::optional<QrnPm> findMachine(Store& store, const QString& codeOrName);
/// The process that the name is, or whose machine it is. Blank when it is not listed.
Text<30> processNamedBy(Store& store, const Text<30>& name);
/// In name order; none for a blank process.
std::vector<QrnPm> machinesOfProcess(Store& store, const Text<30>& process);

} // namespace qv
