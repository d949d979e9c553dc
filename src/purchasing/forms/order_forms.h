// The forms that the lists of orders and of receipt notes open.
#pragma once

#include "library/selection.h"
#include "purchasing/purchasing.h"

namespace qv {

/// Brand, supplier and VAT band start as those of `model`. Given a job, the order is for that job.
std::optional<QrnOrder> addOrder(App& app, const PurchasingLinks& links, const QrnOrder& model,
                                 const std::optional<QrnJob>& job);
void editOrder(App& app, const PurchasingLinks& links, const QrnOrder& order);
/// The order's totals are brought up to date when it closes.
void orderDetails(App& app, const PurchasingLinks& links, const QrnOrder& order);
void orderComments(App& app, const QrnOrder& order);
void invoicesReceived(App& app, const QrnOrder& order);
/// Approves an order, or takes back its approval.
void changeApproval(App& app, const QrnOrder& order);
std::optional<QrnOrder> findOrder(App& app, std::vector<QrnOrder>& found);

/// The first new line starts as a copy of `model`. Gives the last that was saved.
std::optional<QrnOitem> addOItem(App& app, const PurchasingLinks& links, const QrnOrder& order, const QrnOitem& model);
void editOItem(App& app, const PurchasingLinks& links, const QrnOitem& line);
/// Moves serial numbers between the two lists. There is no cancelling.
void pickOrderItemSerials(App& app, std::vector<QrnOids>& available, std::vector<QrnOids>& selected);

void orderReceipts(App& app, const QrnOrder& order);
std::optional<QrnReceipt> addReceipt(App& app, const CompanyRef& supplier, const std::optional<DocumentNo>& orderNo);
void editReceipt(App& app, const QrnReceipt& note);
/// A note without lines goes through the assistant first.
void receiptDetails(App& app, const QrnReceipt& note);

// Parts that several of them have.

Control& companiesButton(AppForm& form, const PurchasingLinks& links);
Control& printedMarker(Form& form, Condition isPrinted);
/// What an entry in a job item's box stands for: its number in three digits, or blank.
QString asItemNo(const QString& entry);

} // namespace qv
