/*
 * Checks and changes to quotation headers, each change made inside a callback handed to the store.
 * A check stands in the same callback as the insert or save it guards, and relies on the refusal
 * not coming back. Totals are worked out from the items while the header row is being updated. The
 * last two functions turn a short rejection code into readable text.
 */
#include "quotations/quote_rules.h"

#include "attachments/attachments.h"
#include "library/lookups.h"
#include "library/numbering.h"

namespace qv {
namespace {

void sumItems(Store& store, QrnQuote& quote)
{
    Decimal cost, sell;
    const auto totals = QrnQitem::byKey(quote.quoteNo).reading(&QrnQitem::totalCost, &QrnQitem::totalSell);
    for (const QrnQitem& item : store.rows(totals)) {
        cost += item.totalCost;
        sell += item.totalSell;
    }
    quote.totalCost = cost;
    // A quotation of kind "D" has a selling price of its own.
    if (quote.quoteType != "D")
        quote.unitSell = sell;
}

} // namespace

QrnQuote addNewQuote(Store& store, const QrnQuote& quote)
{
    return store.write([&] {
        if (store.any(QrnQuote::byKey(quote.quoteNo)))
            refuseAt(quote.quoteNo, "Sorry - That Quotation Number Already Exists, Try Again");
        return store.insert(quote);
    });
}

QrnQuote copyQuoteHeader(Store& store, QrnQuote source, Date today)
{
    // The source came by value, so clearing these fields leaves the caller's quotation as it was.
    source.custRefNo = {};
    source.reviewer = source.accepted = {};
    source.dateRaised = today;
    return store.write([&] {
        // Taken in the same write as the insert that uses it up.
        source.quoteNo = nextNumber(store, &QrnQuote::quoteNo);
        return store.insert(source);
    });
}

void saveQuote(Store& store, const QrnQuote& original, const QrnQuote& edited)
{
    store.write([&] {
        if (!store.reread(original))
            refuseAt(edited.descrip, "Sorry - That Quotation Has Disappeared");
        store.save(original, edited);
    });
}

void checkQuoteCanBeDeleted(Store& store, const QrnQuote& quote)
{
    if (store.any(QrnQitem::byKey(quote.quoteNo)))
        refuse("Items Exist - Cannot Delete");
    if (hasAttachments(store, AttachmentOwner::of(quote)))
        refuse("Attachments Exist - Cannot Delete");
}

void updateQuoteTotals(Store& store, const QrnQuote& quote)
{
    // With a read-only store nothing happens and nothing is reported, so the header keeps its old
    // totals.
    if (!store.isReadOnly())
        store.update(quote, [&](QrnQuote& row) { sumItems(store, row); });
}

Text<30> rejectionFor(const Text<2>& code, const QString& description)
{
    // The code and separator take four characters, which leaves 26 for the description.
    return code.padded() + ": " + description;
}

Text<30> answerWrittenOut(Store& store, const Text<30>& answer)
{
    // A written-out answer is longer than a code, so passing it through again changes nothing.
    if (answer.isBlank() || answer.str().size() > Code::width || isAccepted(answer))
        return answer;
    return rejectionFor(answer, getDescByRef(store, designator::rejectionReasons, answer));
}

} // namespace qv
