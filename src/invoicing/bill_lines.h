// The lines of invoices and credit notes, and the invoiced quantities and serial numbers that move with them.
#pragma once

#include "library/offers.h"

namespace qv {

/// How much of an offered line the document can take now, whatever other workstations have done.
Decimal leftToInvoice(Store& store, const QrnBitem& offered);
Decimal leftToCredit(Store& store, const QrnBill& creditNote, const QrnBitem& offered);
/// What has been delivered of an offered line's item and not yet invoiced.
Decimal deliveredToInvoice(Store& store, const QrnBitem& offered);
/// Whether a credit note against the same invoice holds the serial number already.
bool isCredited(Store& store, const QrnBill& creditNote, const QrnBids& serial);

/// After the document's highest line, each with all the serial numbers that come with it.
void addBillLines(Store& store, const QrnBill& bill, const std::vector<BillOffer>& taken);
void deleteBillLine(Store& store, const QrnBill& bill, const QrnBitem& line);

} // namespace qv
