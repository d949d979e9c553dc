// Raising, copying, changing and totalling a quotation.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

/// Refuses a number that is taken.
QrnQuote addNewQuote(Store& store, const QrnQuote& quote);
/// The source's header under the next number, unanswered and unreviewed.
QrnQuote copyQuoteHeader(Store& store, QrnQuote source, Date today);
void saveQuote(Store& store, const QrnQuote& original, const QrnQuote& edited);
void checkQuoteCanBeDeleted(Store& store, const QrnQuote& quote);
/// Puts the sums of the items' cost and sell totals into the header.
void updateQuoteTotals(Store& store, const QrnQuote& quote);

/// "PR: Price too high"
Text<30> rejectionFor(const Text<2>& code, const QString& description);
/// An answer of one or two characters, other than "OK", is the code of a reason and is written out.
Text<30> answerWrittenOut(Store& store, const Text<30>& answer);

} // namespace qv
