/*
 * Lets the user pick a quotation, then tick and edit the items to be taken from a quotation or a
 * job. All three assistants run through offer(), which works on copies and returns only the ticked
 * ones with a quantity above zero. Nothing is written to the store here; the caller gets the
 * edited items. The repeating functions wrap such passes, so that a refusal in one does not end
 * the series.
 */
#include "quotations/assistants.h"

#include "library/colours.h"
#include "library/dialogs.h"
#include "library/lists.h"
#include "quotations/quote_items.h"

namespace qv {
namespace {

// The grid runs over the quotations of all customers, but only those of the customer in the box
// can be selected; the rest are greyed.
class PickQuote : public Picker<QrnQuote> {
public:
    PickQuote(App& app, const CompanyRef& start) : Picker(app, "PICKQUOTE", "Quotations")
    {
        // Reads `customer` at each call, so a new entry in the box changes what can be selected
        // without setting this again.
        selectable = [this](const QrnQuote& quote) { return quote.nameRef == customer; };
        rows.over(store(), QrnQuote::byCustomer());
        rows.column("Customer", &QrnQuote::nameRef).width(12);
        rows.column("Quote No.", &QrnQuote::quoteNo);
        rows.column("Date Raised", &QrnQuote::dateRaised);
        rows.column("Cust. Ref. No.", &QrnQuote::custRefNo);
        rows.colouredBy(
            [this](const QrnQuote& quote) { return selectable(quote) ? colour::white : colour::rejectedGrey; });

        const Choices listed = customers(store());
        layOut(heading("Quotations"),
               choice("Customer", customer, listed).typable().upper().required().onLeave([this] { goToLatest(); }),
               rows.lines(14), Buttons{selectButton("&Select"), quit()});

        // A blank start takes the first customer listed. A start that is not in the list, or an
        // empty list, gives end(), which must not be dereferenced, and the box stays blank.
        const auto first = start.isBlank() ? listed.begin() : std::ranges::find(listed, start.str(), &Choice::code);
        if (first != listed.end())
            customer = first->code;
        // With no customer given, the cursor is not sent to the rows, so the user can choose a
        // customer first.
        if (!start.isBlank()) {
            goToLatest();
            focus(rows);
        }
    }

private:
    void goToLatest()
    {
        // The focus moves only if there is a quotation to stand on.
        if (rows.goTo(store().last(QrnQuote::byCustomer(customer))))
            focus(rows);
    }

    CompanyRef customer;
};

struct AssistantKind {
    const char* name;
    const char* title;
    const char* numberHeading;
    bool forQuotation = false; ///< it tints the cells that can be edited, and has no buttons for the ticks
};

// The overload for job items, which offer() calls through its template. Four at 2.50 make 10.00,
// while a fixed price leaves the total alone.
void workOutTotals(QrnItem& item)
{
    if (!item.fixedPrice)
        item.totalCost = item.unitCost * item.qty;
}

// Zero is accepted here, but offer() later drops the item. The notice has already told the user,
// so the refusal carries no text.
void checkQuantity(const auto& item)
{
    if (item.qty < 0) {
        notice("The QTY. must be >= 0 ", 1);
        refuse();
    }
}

// The helpers and buttons refer to the local variables here, which is sound because form.run()
// ends before the function returns.
template <class R>
std::vector<R> offer(App& app, const AssistantKind& assistant, const std::vector<R>& offered, ItemNo R::*number,
                     auto description)
{
    // `offered` stays untouched, so that the quantities can be compared with it afterwards.
    std::vector<R> items = offered;
    AppForm form(app, assistant.name, assistant.title);
    Grid<R> grid(form, "Items");
    const auto editable = [&](const QString& heading, auto field) -> auto&
    {
        auto& column = grid.column(heading, field).editable();
        return assistant.forQuotation ? column.tinted(colour::cyan) : column;
    };
    const auto tickButton = [&](const QString& caption, bool swaps) -> Control& {
        const auto setTicks = [&, swaps] {
            // With `swaps` false each tick is cleared; with it true each one is reversed.
            for (R& item : items)
                item.flag = swaps && !item.flag;
            grid.goToFirst();
        };
        return form.button(caption, setTicks).shown(!assistant.forQuotation);
    };
    grid.over(items);
    editable("Pick", &R::flag);
    grid.column(assistant.numberHeading, number);
    editable("Qty Required", &R::qty).onEdit(checkQuantity<R>);
    grid.column("UOM", &R::uom);
    editable("Description", description).expands().width(56);
    form.keepCursorIn(grid);
    form.layOut(form.heading(assistant.title), grid,
                Form::Buttons{tickButton("Select None", false), tickButton("Swap Selection", true), Form::Stretch(),
                              form.primary("&Ok - Do It!", [&] { form.finish(); }), form.quit()});
    if (!form.run())
        return {};

    // Must come before the erasing, since the two lists are matched by position. An item changed
    // from 5 to 8 gets new totals; one left at 5 keeps those it came with.
    for (size_t at = 0; at < items.size(); ++at)
        if (items[at].qty != offered[at].qty)
            workOutTotals(items[at]);
    std::erase_if(items, [](const R& item) { return !item.flag || item.qty <= 0; });
    return items;
}

std::vector<QrnQitem> offerQuoted(App& app, const AssistantKind& assistant, const DocumentNo& quoteNo)
{
    auto items = app.store().rows(QrnQitem::byKey(quoteNo));
    // Ordinary items start ticked in both assistants. One whose description begins with "DECLINE
    // TO" starts unticked for a job, but for a quotation it keeps the tick stored with it.
    for (QrnQitem& item : items)
        item.flag = !item.descrip.startsWith("DECLINE TO") || (assistant.forQuotation && item.flag);
    items = offer(app, assistant, items, &QrnQitem::quoteItem, &QrnQitem::descrip);
    // Additional items are shown, but never taken.
    std::erase_if(items, [](const QrnQitem& item) { return item.itemType != quotedItem; });
    return items;
}

} // namespace

std::optional<QrnQuote> pickQuote(App& app, const CompanyRef& customer)
{
    return PickQuote(app, customer).run();
}

std::vector<QrnQitem> jobWiz(App& app, const DocumentNo& quoteNo)
{
    return offerQuoted(app, {"JOBWIZ", "Build Order from Quotation Assistant", "Quote Item"}, quoteNo);
}

std::vector<QrnQitem> quoteWiz(App& app, const DocumentNo& quoteNo)
{
    return offerQuoted(app, {"QUOTEWIZ", "Build Quotation from Existing Quotations Assistant", "Quote Item", true},
                       quoteNo);
}

std::vector<QrnItem> jobWiz2(App& app, const JobKey& job)
{
    auto items = app.store().rows(QrnItem::byKey(job));
    // Each item starts ticked, whatever flag was stored.
    for (QrnItem& item : items)
        item.flag = true;
    return offer(app, {"JOBWIZ2", "Build Order from Existing Jobs Assistant", "Item No."}, items, &QrnItem::itemNo,
                 &QrnItem::notes);
}

// The pass runs once before the first question. Only a Refusal is caught; another exception ends
// the series and reaches the caller.
void repeatWhileWanted(const QString& question, const QString& title, const std::function<void()>& pass)
{
    do {
        try {
            pass();
        } catch (const Refusal& refusal) {
            warn(refusal.message(), refusal.title());
        }
    } while (confirm(question, title));
}

void takeFromQuotations(App& app, const std::function<void(const QrnQuote&)>& take)
{
    // Lives outside the pass so that the next one can start from its customer. Quitting the picker
    // empties it, and the pass after that starts with no customer. If `take` refuses, the
    // quotation is still remembered.
    std::optional<QrnQuote> quote;
    repeatWhileWanted("Do you want to add more items - from other Quotations?",
                      "Add More Items - from other Quotations", [&] {
                          if ((quote = pickQuote(app, quote ? quote->nameRef : CompanyRef())))
                              take(*quote);
                      });
}

} // namespace qv
