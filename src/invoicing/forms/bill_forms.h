// The forms of this area that its other forms open.
#pragma once

#include "library/app_form.h"

namespace qv {

/// Each gives the new document, or nothing when the user quits.
std::optional<QrnBill> addBill(App& app, const CompanyRef& proposedCustomer);
std::optional<QrnBill> addBillForJob(App& app, const QrnJob& job);
std::optional<QrnBill> addCredit(App& app, const QrnBill& invoice);
void editBill(App& app, const QrnBill& bill);

/// The document's totals are stored when it closes.
void billDetails(App& app, const QrnBill& bill);
/// The job is the invoice's own, or another of its customer's.
void invoicingAssistant(App& app, const QrnBill& invoice, const JobKey& job);
void creditAssistant(App& app, const QrnBill& creditNote);

/// Each is true when it was done.
bool exportBills(App& app);
bool importBills(App& app);

/// Both warn of a file of the accounts package that they could not read, and go on.
void refreshAccountsCustomers(App& app);
/// Its customers and its transactions. False when the transactions were not read to their end.
bool readAccountsFiles(App& app);

} // namespace qv
