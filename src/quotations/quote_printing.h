// A quotation on paper: for the customer, for the shop's own use, and as a form to fill in by hand.
#pragma once

#include "library/printing.h"

namespace qv {

Printout quotePrintout(Store& store, const QrnQuote& quote);
Printout internalQuotePrintout(Store& store, const QrnQuote& quote);
Printout blankQuotePrintout();

} // namespace qv
