// Purchase orders and goods receipt notes: what other areas open.
#pragma once

#include "companies/companies.h"

namespace qv {

/// What the order lists and their dialogs need of the areas above them.
struct PurchasingLinks {
    /// Lists the order's consignment notes.
    std::function<void(const QrnOrder&)> consignments;
    CompanyLinks companies;
};

void showOrders(App& app, const PurchasingLinks& links);
/// The orders of a job, or of one of its items. Each gives the job of the order last reviewed, if any was.
JobKey showJobOrders(App& app, const PurchasingLinks& links, const QrnJob& job);
JobKey showItemOrders(App& app, const PurchasingLinks& links, const QrnJob& job, const ItemNo& itemNo);

void showReceipts(App& app);

/// "Order List". With a supplier only that supplier's orders can be chosen, and one who has none gets a message
/// instead.
std::optional<QrnOrder> ordPicker(App& app, const CompanyRef& supplier);

void changeOrderSupplier(App& app);
void editOrderNotes(App& app);
/// Asks for the administrator password first.
void editApprovalPassCode(App& app);

void ordersReport(App& app);

} // namespace qv
