// An invoice or credit note as it is printed.
#pragma once

#include "library/printing.h"

namespace qv {

/// In the layout that the workshop's two switches choose.
Printout billPrintout(App& app, const QrnBill& bill);

} // namespace qv
