// The templates from which this workstation's new workshops start.
#pragma once

#include "platform/store/store.h"

namespace qv {

/// Of the companies, brands, parameters and days off. One that cannot be written stays as it was, and is named in a
/// Refusal once the others have been saved.
void saveTemplates(Store& workshop, const QString& templatesFolder);

} // namespace qv
