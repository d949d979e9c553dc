// The items of one quotation, and the route of each.
#include "library/ordered_list.h"
#include "quotations/forms/quote_forms.h"
#include "quotations/quote_items.h"
#include "quotations/quote_rules.h"
#include "shopfloor/forms/route_editor.h"

namespace qv {
namespace {

// An "H" item has no description in this column: it shows its trimmed operation and its machine,
// so "WELD  " with "BAY 2" reads "WELD : BAY 2". Any other type shows its description as stored.
QString describedAs(const QrnQitem& item)
{
    return item.itemType == "H" ? item.operation.trimmed() + " : " + item.machine : item.descrip.str();
}

// Lists the items of one quotation and starts every change to them. It keeps its own copy of the
// quotation, while the grid reads the items from the store by that quotation's number.
class QuoteDetl : public AppForm {
public:
    QuoteDetl(App& running, const QrnQuote& shown)
        : AppForm(running, "QUOTEDETL", "Quotation No.: " + shown.quoteNo.trimmed() + " Details"), quote(shown)
    {
        listItems();
        // Turns a form function into an action on the current row, so that editing an item and
        // editing its route share one way of opening.
        const auto opening = [this](void (*form)(App&, const QrnQitem&)) {
            return items.forCurrent([this, form](const QrnQitem& item) { form(app, item); });
        };
        const auto moving = [this](Towards end) {
            return items.forCurrent([this, end](const QrnQitem& item) { moveQuoteItem(store(), item, end); });
        };
        // An empty list counts as unrouted without a look at the routes. The same test sets both
        // the star and the bold type of the routing button.
        const auto isRouted = [this] { return !items.isEmpty() && store().any(routeOf(items.row())); };
        keepCursorIn(items);
        layOut(Row{display("Customer", quote.nameRef).enabled(false), display("Date Raised", quote.dateRaised),
                   display("Raised By", quote.raisedBy), Stretch()},
               items.lines(14),
               Buttons{primary("Add &Items", [this] { add(); }), button("&Edit", opening(editQiItem)),
                       button("&Delete", items.forCurrent([this](const QrnQitem& item) { remove(item); })),
                       pictureButton("up", "Move Up", moving(Towards::First)),
                       pictureButton("down", "Move Down", moving(Towards::Last)), Stretch(),
                       button("&Workshop Routing Details", opening(editQuoteRoute))
                           .starredWhen(isRouted)
                           .lookBy([=] { return Look{.bold = isRouted()}; })
                           .width(28),
                       quit()});
    }

    void show()
    {
        // A quotation with no items goes straight to adding, and the list itself runs afterwards.
        if (items.isEmpty())
            add();
        run();
    }

private:
    void listItems()
    {
        const auto unlessZero = [](auto field) {
            return [field](const QrnQitem& item) { return (item.*field).isZero() ? Value() : Value(item.*field); };
        };
        items.over(store(), QrnQitem::byKey(quote.quoteNo));
        // Renumbering after a deletion rewrites showItem for type "D" alone, so the other types go
        // on showing the number an item had before.
        items.column("Item", quote.quoteType == "D" ? &QrnQitem::quoteItem : &QrnQitem::showItem);
        items.column("Qty", unlessZero(&QrnQitem::qty)).width(9);
        items.column("Description / Operation : Machine", describedAs).width(48);
        items.column("Supplier", &QrnQitem::supplier);
        items.column("Lead Time", unlessZero(&QrnQitem::leadTime)).width(5);
        items.column("Total Cost", &QrnQitem::totalCost);
        items.column("Fix", &QrnQitem::fixedPrice);
    }

    // The current row is the model for the new item, and the cursor then goes to the last one
    // saved.
    void add() { items.goTo(addQiItem(app, quote.quoteNo, items.row())); }

    void remove(const QrnQitem& item)
    {
        const QString question = "Delete Item " + item.quoteItem + " from Quotation";
        if (prompt(Sign::Warning, question, "Are You Sure", {"&Yes", "&No"}) != Yes)
            return;
        // Read before the deletion, while the item still has its place. Deleting 003 returns the
        // cursor to 002; deleting 001 finds nothing before it, so the cursor goes to the new first
        // row.
        const auto before = rowAfter(store(), QrnQitem::byKey(quote.quoteNo).reversed(), item);
        deleteQuoteItem(store(), item);
        if (!items.goTo(before))
            items.goToFirst();
    }

    QrnQuote quote;
    Grid<QrnQitem> items{*this, "Items"};
};

} // namespace

void quoteDetails(App& app, const QrnQuote& quote)
{
    QuoteDetl(app, quote).show();
    updateQuoteTotals(app.store(), quote);
}

void editQuoteRoute(App& app, const QrnQitem& item)
{
    Store& store = app.store();
    // Carries the quotation and item numbers, so that rows made from it belong to this item.
    const QrnQrout blank{.quoteNo = item.quoteNo, .itemNo = item.quoteItem};
    auto route = store.rows(routeOf(item));
    if (route.empty())
        route = routeFrom(numberStandardOperations(app, "PICKQROUT"), blank);

    RouteEditor<QrnQrout> editor(app, "SHOWQROUT", blank, std::move(route));
    editor.rows.width(136);
    editor.addEstimateColumns("99.99",
                              [](QrnQrout& operation, const QrnPm& picked) { operation.machine = picked.descrip; });
    editor.edit([&](const std::vector<QrnQrout>& read, std::vector<QrnQrout> edited) {
        store.write([&] {
            // Another workstation may have moved the item meanwhile.
            const QrnQitem stored = storedQuoteItem(store, item);
            // The rows still have the number from when the editor opened. If the item has gone
            // from 002 to 003 since, they become 003 here and are saved over the range of 003.
            for (QrnQrout& operation : edited)
                operation.itemNo = stored.quoteItem;
            saveRoute(store, routeOf(stored), read, edited);
        });
    });
}

} // namespace qv
