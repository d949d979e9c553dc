// Receipt notes and their lines. Receiving changes the order lines' received quantities, and no stock.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

void checkOrderExists(Store& store, const QrnReceipt& note);
/// The note takes its order's job.
QrnReceipt addNewReceipt(Store& store, const QrnReceipt& note);

/// Of the order line that a receipt line names; nothing when that has been deleted.
Decimal outstandingFor(Store& store, const QrnRitem& line);
/// As the note's next line. The caller has made sure, in the same transaction, that the quantity is outstanding.
void receive(Store& store, QrnRitem line);
/// Gives its quantity back to the order line.
void deleteReceiptLine(Store& store, const QrnRitem& line);

} // namespace qv
