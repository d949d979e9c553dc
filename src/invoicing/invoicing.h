// Invoices, credit notes and the link with the accounts package: what other areas open.
#pragma once

#include "companies/companies.h"

namespace qv {

void showInvoices(App& app);
/// Gives the job of the document last reviewed, if any was.
JobKey showJobInvoices(App& app, const QrnJob& job);

void editInvoiceNotes(App& app);
void editExportLocation(App& app);
void editImportLocation(App& app);

void editAccountsLocation(App& app);
/// Starts on the given account; nothing when the user quits.
std::optional<Text<8>> pickSageRef(App& app, const Text<8>& current);
/// Shows its progress, and lets the user stop it. Refuses when the file was not read to its end.
void readAccountsCustomers(App& app);
/// Prepares the year's documents for the accounts package, and opens the review.
void exportToAccounts(App& app, const CompanyLinks& links);

} // namespace qv
