// Building a job or a quotation from the items of earlier ones: the picker, the assistants, and the passes they make.
#pragma once

#include "library/app.h"

namespace qv {

/// Starts on the customer's last quotation; with no customer, on the first customer.
std::optional<QrnQuote> pickQuote(App& app, const CompanyRef& customer = {});

/// Each assistant gives the items that the user took, as edited, and none on quitting.
/// An item whose quantity was changed has its totals worked out again.
std::vector<QrnQitem> jobWiz(App& app, const DocumentNo& quoteNo);
std::vector<QrnQitem> quoteWiz(App& app, const DocumentNo& quoteNo);
std::vector<QrnItem> jobWiz2(App& app, const JobKey& job);

/// Makes the pass for as long as the user says Yes. One that is refused is reported, and the question still follows.
void repeatWhileWanted(const QString& question, const QString& title, const std::function<void()>& pass);
/// The same with a quotation picked for each pass, starting on the customer of the one before.
void takeFromQuotations(App& app, const std::function<void(const QrnQuote&)>& take);

} // namespace qv
