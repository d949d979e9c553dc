// Raising, changing, copying, moving and deleting purchase orders, and their totals.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

/// A deleted order's number stays taken while a receipt note or consignment note names it.
bool isOrderNoTaken(Store& store, const DocumentNo& orderNo);
DocumentNo nextOrderNo(Store& store);

QrnOrder addNewOrder(Store& store, const QrnOrder& order);
/// The lines and their serial numbers follow a change of job or item, and the totals are brought up to date.
void saveOrder(Store& store, const QrnOrder& original, const QrnOrder& edited);
/// A fresh order like this one, with each line due as long after today as it was after the original's date.
QrnOrder copyOrder(Store& store, const QrnOrder& source, Date today, const QString& userName);
/// Refuses a reference that names no company of type supplier or both.
void requireSupplier(Store& store, const CompanyRef& supplier);
/// With its receipt notes, to a supplier.
void moveOrder(Store& store, const DocumentNo& orderNo, const CompanyRef& supplier);
void checkOrderCanBeDeleted(Store& store, const QrnOrder& order);

/// The order with totals summed from its stored lines. Carriage is outside the net total, but bears VAT.
/// Refuses totals that are too large to be stored.
QrnOrder totalled(Store& store, QrnOrder order);
/// Writes only when they are out of date.
void updateTotals(Store& store, const QrnOrder& order);

} // namespace qv
