// Sending invoice headers from an installation without the accounts package to one that has it.
#pragma once

#include "library/app.h"

namespace qv {

bool sendsInvoices(const Workstation& workstation);
bool receivesInvoices(const Workstation& workstation);

/// Today's, without its extension.
QString transferFileName(const App& app);
/// Adds the documents that have not been sent to today's file, and then marks them as sent.
void sendBills(App& app);
/// A document received before is replaced, but keeps its notes. Gives the numbers that were left out because
/// documents of this installation's own have them.
QStringList receiveBills(Store& store, const std::vector<QrnBill>& bills);

} // namespace qv
