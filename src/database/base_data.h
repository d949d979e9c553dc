// A workshop's base data, as free tables in a folder: its brands, settings and code lists, companies and days off.
#pragma once

#include "database/workshop.h"

namespace qv {

enum class BaseData { Brands, Defaults, Companies, Calendar };

/// Replaces the file of the table's name, and only by a whole one. The version row stays behind.
void exportBaseData(Store& store, BaseData table, const QString& folder);

/// Whether the folder holds an export of the table, or a workshop.
bool offersBaseData(const QString& folder, BaseData table);
/// All or nothing, and only while no other workstation is in the workshop. The workshop keeps its code and title,
/// its version row and its own company.
void importBaseData(Workshop& workshop, BaseData table, const QString& folder, const Text<10>& code);

} // namespace qv
