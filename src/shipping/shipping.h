// Consignment notes, commercial invoices and currencies: what other areas open.
#pragma once

#include "library/app.h"

namespace qv {

void showConsignments(App& app);
void showJobConsignments(App& app, const QrnJob& job);
void showOrderConsignments(App& app, const QrnOrder& order);

void showCommercialInvoices(App& app);
void editCurrencies(App& app);

} // namespace qv
