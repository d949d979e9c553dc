/*
 * Selects quotations by customer, period and outcome, and counts them by answer. analyseQuotes()
 * fills the list and the counts in one pass over the store, then turns the counts into rows shaped
 * like quotations. sheetOf() can therefore put both kinds of row into one table.
 */
#include "quotations/quote_analysis.h"

#include "library/lookups.h"
#include "library/printing.h"

namespace qv {
namespace {

/// What a row of the tally has in place of an answer.
constexpr const char* tallyMark = "__";

// The order of the members sets the order of the tally: isReason is compared first, so all reasons
// follow the unconfirmed and accepted rows.
struct Tallied {
    bool isReason;
    Code code;

    auto operator<=>(const Tallied&) const = default;
};

Tallied talliedAs(const QrnQuote& quote)
{
    // Upper case makes "Price" and "PRICE" one entry.
    const Code code = quote.accepted.str().toUpper();
    return {!code.isBlank() && !isAccepted(code), code};
}

QuoteSelection::Outcome outcomeOf(const QrnQuote& quote)
{
    if (quote.accepted.isBlank())
        return QuoteSelection::NotConfirmed;
    return isAccepted(quote.accepted) ? QuoteSelection::Successful : QuoteSelection::Unsuccessful;
}

NamedValues analysisRow(const QrnQuote& quote, const Text<249>& jobs = {})
{
    return valuesOf(quote, {{"DESCRIP1", jobs}});
}

void sortByAnswer(std::vector<NamedValues>& rows)
{
    std::ranges::stable_sort(rows, std::less(), [](const NamedValues& row) { return row.value("ACCEPTED"); });
}

} // namespace

QuoteAnalysis analyseQuotes(Store& store, const QuoteSelection& selection, const std::function<bool()>& between)
{
    QuoteAnalysis analysis;
    std::map<Tallied, int> counts;
    // Starting every known reason at 0 keeps the unused ones in the tally.
    for (const QrnPm& reason : store.rows(QrnPm::byKey(designator::rejectionReasons)))
        counts[{true, reason.code}] = 0;

    const auto take = [&](const QrnQuote& quote) {
        if (!selection.raised.holds(quote.dateRaised) ||
            (selection.outcome != QuoteSelection::All && selection.outcome != outcomeOf(quote)))
            return;
        analysis.listed.push_back(analysisRow(quote, quoteJobs(store, quote.quoteNo)));
        ++counts[talliedAs(quote)];
    };
    store.each(selection.range(), take, between);
    sortByAnswer(analysis.listed);

    for (const auto& [tallied, count] : counts) {
        // With 12 listed, a count of 3 gives 25. An empty list has only zero counts, so nothing is
        // divided by zero.
        const Decimal share = count == 0 ? Decimal() : Decimal(count) * 100 / analysis.listed.size();
        analysis.tally.push_back(
            analysisRow({.qty = count, .uom = tallied.code, .totalSell = share, .accepted = tallyMark}));
    }
    return analysis;
}

Sheet sheetOf(const QuoteAnalysis& analysis)
{
    auto rows = analysis.tally;
    rows.insert(rows.end(), analysis.listed.begin(), analysis.listed.end());
    // The sort is stable, so the tally rows, which share one mark, keep their order.
    sortByAnswer(rows);
    QStringList fields = Sheet::plainFields(QrnQuote::table()) << "DESCRIP1";
    fields.removeOne("FLAG");
    return Sheet::of(rows, fields);
}

} // namespace qv
