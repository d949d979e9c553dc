// The headers of invoices and credit notes, which are both bills: their numbers and their totals.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

inline constexpr const char* creditNoteType = "C";

bool isCreditNote(const QrnBill& bill);
/// "Invoice" or "Credit Note".
QString kindOf(const QrnBill& bill);

/// The first free number after the run of used ones that begins at the base or above it. An invoice's run begins at
/// an invoice. Where there is no such run, the highest number plus one.
DocumentNo nextNumberAfter(Store& store, const DocumentNo& base, bool forCreditNote);

/// Refuses a number that has been taken meanwhile.
QrnBill addNewBill(Store& store, const QrnBill& bill);
/// With the totals, which follow the carriage and the VAT band.
void saveBill(Store& store, const QrnBill& original, const QrnBill& edited);
/// From the lines as they stand. A transferred document keeps the totals that it was sent with.
void storeTotals(Store& store, const QrnBill& bill);

} // namespace qv
