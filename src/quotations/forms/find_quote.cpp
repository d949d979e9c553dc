// "Find Quote".
#include "library/finder.h"
#include "quotations/forms/quote_forms.h"

namespace qv {
namespace {

// Searches quotations by their own fields and by those of their items. search() turns the boxes
// into a range of the store and a test for each row in it.
class FindQuote : public Finder<QrnQuote> {
public:
    FindQuote(App& running, std::vector<QrnQuote>& found) : Finder(running, {"FINDQUOTE", "Find Quote", "Quote"}, found)
    {
        results.column("Brand", &QrnQuote::brand);
        results.column("Quote No.", &QrnQuote::quoteNo);
        results.column("Customer", &QrnQuote::nameRef);
        results.column("Date Raised", &QrnQuote::dateRaised);
        results.column("Contact", &QrnQuote::contact).width(20);
        results.column("Cust. P.O.", &QrnQuote::custRefNo);
        results.column("Cust. Enquiry Ref.", [](const QrnQuote& quote) { return quote.descrip.left(40); }).width(26);

        layOutFinder(Row{customerBox(*this, "For Customer", sought.nameRef),
                         text("Quote No.", sought.quoteNo).upper().rightAligned(), Stretch()},
                     Group({}, Fields{criterionBox(*this, "Has a Cust. Enquiry Ref.", enquiry, 20, false),
                                      criterionBox(*this, "Has an Item With Part / Drawing No.", partNo, 40),
                                      criterionBox(*this, "Has an Item Described", itemNotes, 30)}));
    }

private:
    Search<QrnQuote> search(bool backwards) override
    {
        // The customer decides which key is used, and a quotation number then closes the range at
        // both ends, so 1200 gives 1200 alone.
        auto quotes = sought.nameRef.isBlank() ? QrnQuote::byKey() : QrnQuote::byCustomer(sought.nameRef);
        if (!sought.quoteNo.isBlank())
            quotes = quotes.startingAt(sought.quoteNo).endingAt(sought.quoteNo);
        // The enquiry reference is tested first because it is in the row already; hasItemSought()
        // may have to query the store for each quotation.
        return {backwards ? quotes.reversed() : quotes,
                [this](const QrnQuote& quote) { return enquiry.passes(quote.descrip) && hasItemSought(quote); }};
    }

    /// One item must meet both criteria.
    bool hasItemSought(const QrnQuote& quote)
    {
        // Both criteria narrow the same range, so they apply to one item together. If neither adds
        // a condition the quotation passes without a query, even when it has no items.
        const auto ofPart = partNo.narrow(QrnQitem::byKey(quote.quoteNo), &QrnQitem::clientDrg);
        const auto items = itemNotes.narrow(ofPart, &QrnQitem::notes);
        return items.conditions.empty() || store().any(items);
    }

    // A reference into the app, so what was typed is still there when the dialog is next opened.
    // It must be declared before the three criteria, which are initialised from its fields.
    FindCriteria& sought = app.findCriteria;
    TextCriterion enquiry{sought.descrip};
    TextCriterion partNo{sought.clientDrg};
    TextCriterion itemNotes{sought.desc};
};

} // namespace

std::optional<QrnQuote> findQuote(App& app, std::vector<QrnQuote>& found)
{
    return FindQuote(app, found).run();
}

} // namespace qv
