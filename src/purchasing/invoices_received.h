// The free text in which an order's supplier invoices are recorded, one to a line.
#pragma once

#include "platform/values/decimal.h"
#include "platform/values/text.h"

namespace qv {

struct InvoiceValues {
    /// A line for each line of the text.
    Memo basis;
    Decimal total;
};

/// A line's value follows its first "@", or else begins the line. Pound signs and commas are ignored.
InvoiceValues invoiceValuesOf(const Memo& purchInv);
/// Tidied, and ending with the mark.
Memo markedComplete(const Memo& purchInv);

} // namespace qv
