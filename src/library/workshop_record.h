// The record that gives a workshop its code and title.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

/// The brand marked as the default, or else the first. Nothing in a new workshop.
std::optional<QrnPj> workshopRecord(Store& store);

/// A code as it is stored: what would be awkward in a file name becomes "_".
Text<10> workshopCode(const QString& typed);

/// Makes the record from the template's brands, when there are any, with the workshop's own company and its first
/// settings rows. Refuses a code that is blank or taken.
QrnPj createWorkshopRecord(Store& store, const Text<10>& code, const Text<80>& title,
                           std::vector<QrnPj> templateBrands = {});

} // namespace qv
