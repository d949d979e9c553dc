// How a report form shows what it has found.
#pragma once

#include "library/printing.h"
#include "library/selection.h"

namespace qv {

/// Says "Nothing To Report" when there are no rows, and does nothing when the form was closed during the search.
void previewFound(ReportForm& form, const Printout& found);

} // namespace qv
