// The two dialogs that serve the list of workshops.
#pragma once

#include "shell/workshop_list.h"

namespace qv {

/// The entry added under the base folder, or the placeholder when the user would rather complete it on the list.
std::optional<DtaFiles> addWorkshop(Store& list, const QString& basePath);

std::optional<DtaFiles> findWorkshop(Store& list, const std::optional<DtaFiles>& current);

} // namespace qv
