// The dialogs that the lists of NCRs open.
#pragma once

#include "library/app.h"

namespace qv {

/// `selected` is the row that the list stands on, or a blank one. Each gives nothing when the user quits.
std::optional<QrnNcr> addNcr(App& app, const QrnNcr& selected);
std::optional<QrnNcr> addRequest(App& app, const QrnNcr& selected);
/// In the dialog of its type.
void editNcr(App& app, const QrnNcr& row);

/// The first row that matches in the register's order, or the next after its current one.
std::optional<QrnNcr> findNcr(App& app, const Range<QrnNcr>& order, const std::optional<QrnNcr>& current);

} // namespace qv
