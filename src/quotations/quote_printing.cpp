/*
 * Each form is put together here as a Printout and returned, so the printing itself is left to the
 * caller. The customer's and the internal version both read the items by quotation number, and the
 * internal one adds a routing flag to each item and two further lists. The blank form needs no
 * store.
 */
#include "quotations/quote_printing.h"

#include "quotations/breakdown.h"
#include "quotations/quote_items.h"

namespace qv {
namespace {

// Items whose comments hold no breakdown give no rows. The item number is repeated on each row to
// tie it to its item.
ReportRows breakdownRows(const std::vector<QrnQitem>& items)
{
    ReportRows rows;
    for (const QrnQitem& item : items)
        for (const BreakdownRow& row : breakdownOf(item.comments))
            rows.push_back({{"ITEMNO", item.quoteItem},
                            {"OPERATION", row.operation},
                            {"DELIVERY", row.delivery},
                            {"UNITCOST", row.unitCost},
                            {"MARGIN", row.margin}});
    return rows;
}

} // namespace

Printout quotePrintout(Store& store, const QrnQuote& quote)
{
    return {.layout = "PRNQUOTE",
            .rows = rowsOf(store.rows(QrnQitem::byKey(quote.quoteNo))),
            .values = valuesOf(quote),
            .name = "Quote " + quote.quoteNo.trimmed()};
}

Printout internalQuotePrintout(Store& store, const QrnQuote& quote)
{
    // Read once, as both the item rows and the breakdown are made from it.
    const auto items = store.rows(QrnQitem::byKey(quote.quoteNo));
    const auto routed = [&store](const QrnQitem& item) { return NamedValues{{"ROUTED", store.any(routeOf(item))}}; };
    return {
        .layout = "PRNQUOTEDETAIL",
        .rows = rowsOf(items, routed),
        .values = valuesOf(quote),
        .lists = {{"BREAKDOWN", breakdownRows(items)}, {"ROUTE", rowsOf(store.rows(QrnQrout::byKey(quote.quoteNo)))}},
        .name = "Quote Detail " + quote.quoteNo.trimmed()};
}

Printout blankQuotePrintout()
{
    std::vector<QrnQitem> lines(10);
    // The number goes up before it is used, so the ten lines run from 1 to 10.
    for (int number = 0; QrnQitem & line : lines)
        line.quoteItem = runningNo(++number).str();
    return {.layout = "PRNQUOTEBLANK", .rows = rowsOf(lines), .name = "Blank Quote"};
}

} // namespace qv
