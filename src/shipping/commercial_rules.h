// Storing and deleting commercial invoices, their packages, the packages' lines and the lines' serial numbers.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

/// Together with its first package.
QrnCbill addCommercialInvoice(Store& store, const QrnCbill& invoice, QrnCbitm package);
QrnCbitm addPackage(Store& store, const QrnCbitm& package);

/// Each takes with it everything beneath.
void deleteCommercialInvoice(Store& store, const QrnCbill& invoice);
void deletePackage(Store& store, const QrnCbitm& package);
void deletePackageLine(Store& store, const QrnCblin& line);

inline constexpr const char* reasonNew = "New";
inline constexpr const char* reasonRepaired = "Returned After Repair";
bool isNewPart(const QrnCblin& line);
bool isRepairedPart(const QrnCblin& line);

/// The package's next line, for the job of its last line or else of the invoice. Refuses after line "999".
QrnCblin nextPackageLine(Store& store, const QrnCbill& invoice, const ItemNo& package);
/// The line's own serial numbers, ticked, and then the others of its job item.
std::vector<QrnCids> serialsOffered(Store& store, const QrnCblin& line);
/// Both store the ticked serial numbers as the line's.
QrnCblin addPackageLine(Store& store, const QrnCblin& line, const std::vector<QrnCids>& serials);
void changePackageLine(Store& store, const QrnCblin& line, const std::vector<QrnCids>& serials);

} // namespace qv
