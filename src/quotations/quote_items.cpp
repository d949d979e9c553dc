/*
 * Adds, changes, moves and deletes the items of a quotation and keeps their routes attached. A
 * route is found only by quotation and item number, so each renumbering here changes the
 * operations together with the items. Totals are worked out by the caller through workOutTotals();
 * adding and saving only check that they fit. Steps that depend on one another share one write or
 * update.
 */
#include "quotations/quote_items.h"

#include "library/item_renumbering.h"
#include "library/lookups/decoders.h"
#include "library/ordered_list.h"
#include "platform/values/checks.h"
#include "shopfloor/routes.h"

namespace qv {
namespace {

void checkTotals(const QrnQitem& item)
{
    const auto check = [](const Money& total, const Money& price) {
        // The refusal points to the unit price, because the total is worked out and not typed.
        if (!total.fits(Money::width, Money::places))
            refuseAt(price, "Sorry - a total cannot go beyond 999,999,999.99");
    };
    check(item.totalCost, item.unitCost);
    check(item.totalSell, item.unitSell);
}

/// The operations are read whole before any is changed, so no two routes can merge on the way.
void renumberRoutes(Store& store, const DocumentNo& quoteNo, const ItemMapping& mapping)
{
    store.updateAll(QrnQrout::byKey(quoteNo), [&](QrnQrout& operation) {
        // Each operation is looked up once by its old number, and one whose item is not in the
        // mapping is left alone.
        if (const auto mapped = mapping.find(operation.itemNo); mapped != mapping.end())
            operation.itemNo = mapped->second;
    });
}

void renumberQuoteItems(Store& store, const DocumentNo& quoteNo)
{
    const bool shownAsNumbered = quoteType(store, quoteNo) == "D";
    ItemMapping mapping;
    int place = 0;
    store.updateAll(QrnQitem::byKey(quoteNo), [&](QrnQitem& item) {
        const ItemNo number = ItemNo::of(++place);
        // The exchange writes the new number and yields the old one as the key. After 002 is
        // deleted, 001, 003 and 004 give 001 to 001, 003 to 002 and 004 to 003.
        mapping[std::exchange(item.quoteItem, number)] = number;
        if (shownAsNumbered)
            item.showItem = number;
    });
    renumberRoutes(store, quoteNo, mapping);
}

} // namespace

Decimal costOf(const QrnQitem& item)
{
    // A quantity of 4 at 25.00 costs 100.00, or 25.00 when fixedPrice is set.
    return Money(item.fixedPrice ? Decimal(item.unitCost) : item.unitCost * item.qty);
}

Decimal sellOf(const QrnQitem& item)
{
    return Money(item.fixedSell ? Decimal(item.unitSell) : item.unitSell * item.qty);
}

void workOutTotals(QrnQitem& item)
{
    item.totalCost = costOf(item);
    item.totalSell = sellOf(item);
}

int nextQuoteItem(Store& store, const DocumentNo& quoteNo)
{
    // Not simply the last: an additional item's number may be letters.
    int highest = 0;
    // Gaps are not filled: 001, 002 and 004 give 5. A quotation without items gives 1.
    for (const QrnQitem& item : store.rows(QrnQitem::byKey(quoteNo).reading(&QrnQitem::quoteItem)))
        highest = std::max(highest, item.quoteItem.number());
    return highest + 1;
}

Range<QrnQrout> routeOf(const QrnQitem& item)
{
    return QrnQrout::byKey(item.quoteNo, item.quoteItem);
}

QrnQitem addQuoteItem(Store& store, const QrnQitem& item)
{
    checkTotals(item);
    return store.write([&] {
        // Prevents an item from being added to a quotation that has been deleted meanwhile.
        store.require<QrnQuote>(item.quoteNo);
        return store.insert(item);
    });
}

void saveQuoteItem(Store& store, const QrnQitem& edited)
{
    checkTotals(edited);
    store.write([&] {
        // All entries are written, so that the totals agree with them whatever another workstation has changed.
        const QrnQitem stored = storedQuoteItem(store, edited);
        QrnQitem saved = edited;
        // The numbers are the exception: an item opened as 002 and since moved to 003 is saved as
        // 003, where its route now is.
        saved.quoteItem = stored.quoteItem;
        saved.showItem = stored.showItem;
        store.save(stored, saved);
    });
}

QrnQitem storedQuoteItem(Store& store, const QrnQitem& item)
{
    const auto stored = store.reread(item);
    if (!stored)
        refuse("Sorry - That Item Number Has Vanished");
    return *stored;
}

void addCopiedQuoteItems(Store& store, const QrnQuote& quote, const std::vector<QrnQitem>& items)
{
    store.write([&] {
        int number = nextQuoteItem(store, quote.quoteNo);
        for (QrnQitem item : items) {
            // The route must be read before the item takes its new numbers, since it is found by
            // the old ones. The item is read again first, as it may have been renumbered since it
            // was picked.
            auto route = store.rows(routeOf(storedQuoteItem(store, item)));
            item.quoteNo = quote.quoteNo;
            item.showItem = item.quoteItem = ItemNo::of(number++);
            addQuoteItem(store, item);
            for (QrnQrout& operation : route) {
                operation.quoteNo = item.quoteNo;
                operation.itemNo = item.quoteItem;
            }
            // The new item has no route yet, so the list of rows read before is empty.
            saveRoute(store, routeOf(item), {}, route);
        }
    });
}

void deleteQuoteItem(Store& store, const QrnQitem& item)
{
    store.write([&] {
        // The route goes first. Left behind, its operations would pass to whichever item takes
        // over the number.
        store.eraseAll(routeOf(storedQuoteItem(store, item)));
        store.erase(item);
        renumberQuoteItems(store, item.quoteNo);
    });
}

void moveQuoteItem(Store& store, const QrnQitem& item, Towards end)
{
    const auto items = QrnQitem::byKey(item.quoteNo);
    store.update(item, [&](QrnQitem& moved) {
        // The neighbour is the next row in the chosen direction; the first item moved up or the
        // last moved down has none and stays as it is.
        const auto neighbour = rowAfter(store, end == Towards::Last ? items : items.reversed(), moved);
        if (!neighbour)
            return;
        store.update(*neighbour, [&](QrnQitem& other) {
            // Both directions are in one mapping, so the routes of 002 and 003 trade places in a
            // single pass, as the item numbers do below.
            renumberRoutes(store, item.quoteNo,
                           {{moved.quoteItem, other.quoteItem}, {other.quoteItem, moved.quoteItem}});
            std::swap(moved.quoteItem, other.quoteItem);
            std::swap(moved.showItem, other.showItem);
        });
    });
}

} // namespace qv
