// What the printed consignment note and commercial invoice are given.
#pragma once

#include "library/printing.h"

namespace qv {

enum class CommercialPaper { Invoice, PackingList, Both };

Printout consignmentPrintout(Store& store, const QrnCons& note);
Printout commercialPrintout(Store& store, const QrnCbill& invoice, CommercialPaper paper);

} // namespace qv
