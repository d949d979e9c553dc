// What is asked about a job item, and about the serial, trace and log numbers of items and document lines.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

using IdType = Text<1>;

namespace idType {
inline constexpr const char* serial = "S";
inline constexpr const char* trace = "T";
inline constexpr const char* log = "L";
} // namespace idType

/// The priority that the scheduler gives an item whose work has started.
inline constexpr const char* startedPriority = "$$$";
inline constexpr const char* workInProgress = "W.I.P.";

Memo getItemNotesByJobItem(Store& store, const ItemKey& item);
Date getItemDateReqdByJobItem(Store& store, const ItemKey& item);
Text<3> getPoItemByJobItem(Store& store, const ItemKey& item);
Date getMatlDueByJobItem(Store& store, const ItemKey& item);
Decimal getItemQtyByJobItem(Store& store, const ItemKey& item);
Decimal getItemDeliveredByJobItem(Store& store, const ItemKey& item);
Decimal getOrderUnitCostByJobNo(Store& store, const ItemKey& item);
bool getOrderFixedPriceByJobNo(Store& store, const ItemKey& item);
QString getItemPriorityByJobItem(Store& store, const ItemKey& item, const QString& whenStarted = workInProgress);
Decimal getItemOutstandingByJobItem(Store& store, const ItemKey& item);
/// Empty when it only says that none applies.
QString getItemMatlSpecByJobItem(Store& store, const ItemKey& item);
/// The value of a fully delivered item, which a report counts on the item's first line only.
Decimal getOrderInvoiceableCostByJobNo(Store& store, const ItemKey& item, bool isFirstLine);

int noJobItems(Store& store, const JobKey& job);
bool isRoute(Store& store, const ItemKey& item);
bool isIdsByJobItem(Store& store, const ItemKey& item, const IdType& type);
bool isOidsByOrderItem(Store& store, const DocumentNo& orderNo, const ItemNo& line, const IdType& type);
bool isSubLoc(Store& store, const Text<10>& location);
bool isStkLoc(Store& store, const Text<10>& location, const Text<10>& subLoc);

/// A line for each identifier, in their numbered order. Beyond a limit, a last line says that there are more.
Memo getIdsByJobItem(Store& store, const ItemKey& item, const IdType& type, int limit = 0);
Memo getDidsByDespItem(Store& store, const DocumentNo& despNo, const ItemNo& line, const IdType& type);
Memo getBidsByBillItem(Store& store, const DocumentNo& billNo, const ItemNo& line, const IdType& type);
Memo getOidsByOrderItem(Store& store, const DocumentNo& orderNo, const ItemNo& line, const IdType& type);
Memo getCidsByBillLine(Store& store, const DocumentNo& billNo, const ItemNo& package, const ItemNo& line,
                       const IdType& type);

} // namespace qv
