// The quotations of a period, and how many of them came to each outcome.
#pragma once

#include "database/tables.h"
#include "library/period.h"
#include "platform/sheets/sheet.h"
#include "platform/store/store.h"

namespace qv {

struct QuoteSelection {
    enum Outcome { Successful, Unsuccessful, All, NotConfirmed };

    CompanyRef customer; ///< blank for all
    Period raised;
    Outcome outcome = Successful;

    Range<QrnQuote> range() const { return customer.isBlank() ? QrnQuote::byKey() : QrnQuote::byCustomer(customer); }
};

/// Both kinds of row have a quotation's fields, and DESCRIP1.
struct QuoteAnalysis {
    /// By answer and number. DESCRIP1 names the jobs made from each.
    std::vector<NamedValues> listed;
    /// Unconfirmed, accepted, then every reason: the code is in UOM, the count in QTY, its percentage in TOTALSELL.
    std::vector<NamedValues> tally;
};

QuoteAnalysis analyseQuotes(Store& store, const QuoteSelection& selection, const std::function<bool()>& between);
Sheet sheetOf(const QuoteAnalysis& analysis);

} // namespace qv
