// The forms of quoting that open one another.
#pragma once

#include "library/app.h"

namespace qv {

std::optional<QrnQuote> addQuote(App& app, const CompanyRef& customer);
void editQuote(App& app, const QrnQuote& quote);
/// The chosen reason written out, or else the answer as it was.
Text<30> pickReason(App& app, const Text<30>& answer);
/// `found` holds the last results, which the register keeps from one opening to the next.
std::optional<QrnQuote> findQuote(App& app, std::vector<QrnQuote>& found);

/// Writes the quotation's totals on leaving.
void quoteDetails(App& app, const QrnQuote& quote);
/// An item that has no route is first offered the standard operations.
void editQuoteRoute(App& app, const QrnQitem& item);

/// The entries start as those of `model`. Both give the last item that was saved.
std::optional<QrnQitem> addQiItem(App& app, const DocumentNo& quoteNo, const QrnQitem& model);
std::optional<QrnQitem> addQaItem(App& app, const DocumentNo& quoteNo, const QrnQitem& model);
void editQiItem(App& app, const QrnQitem& item);
void editQaItem(App& app, const QrnQitem& item);

} // namespace qv
