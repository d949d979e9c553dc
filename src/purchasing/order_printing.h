// A purchase order on paper.
#pragma once

#include "library/printing.h"

namespace qv {

/// One copy without a legend, in the program's own layout.
Printout orderPrintout(Store& store, const QrnOrder& order);
/// Anything but a preview marks the order as printed, once it has gone out.
void sendOrder(App& app, const QrnOrder& order, Output where, const Printout& printout);

} // namespace qv
