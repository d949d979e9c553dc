// Adding and changing the quoted items, with their costing and breakdown.
#include "library/app_form.h"
#include "library/lists.h"
#include "library/memo.h"
#include "quotations/breakdown.h"
#include "quotations/forms/quote_forms.h"
#include "quotations/quote_items.h"
#include "shopfloor/shopfloor.h"

namespace qv {
namespace {

/// Rows cannot be added to the breakdown by typing, so it comes with blank ones.
constexpr size_t leastBreakdownRows = 29;

// The entries, costing and breakdown of one item, shared by adding and changing. The breakdown is
// kept as text in the item's comments: it is split into rows on opening and joined again in
// completed(). A derived save() makes its checks first and then stores what completed() returns.
class QuotedItemDialog : public AppForm {
protected:
    QuotedItemDialog(App& running, const QString& name, const QString& title, const QString& saveCaption,
                     const QrnQitem& start)
        : AppForm(running, name, title), item(start), breakdown(breakdownOf(start.comments))
    {
        // A breakdown of 5 rows is filled up to 29, while one of 35 keeps them all. This is done
        // before the grid is laid over the vector, since a later resize could move the rows in
        // memory.
        breakdown.resize(std::max(breakdown.size(), leastBreakdownRows));
        details.over(breakdown);
        details.column("Operation", &BreakdownRow::operation).editable().width(24);
        details.column("Delivery Offered / Hrs", &BreakdownRow::delivery).editable().width(18);
        details.column("Price", &BreakdownRow::unitCost).editable().width(10);
        details.column("+15%", &BreakdownRow::margin).editable().width(10);
        layOut(Row{description(), Group("Details (Internal Use Only)", details)},
               Tiles(2, {costing("Cost", item.unitCost, item.fixedPrice, costOf),
                         costing("Sell", item.unitSell, item.fixedSell, sellOf)}),
               Buttons{primary(saveCaption, [this] { save(); }), quit()});
    }

    virtual void save() = 0;

    /// The item with all that is worked out from the entries.
    const QrnQitem& completed()
    {
        // The totals on the form are only displayed, so item.totalCost and item.totalSell stay as
        // loaded until this call. An item stored without it would have totals that disagree with
        // its prices.
        workOutTotals(item);
        item.notes = memoTrim(item.notes);
        item.comments = breakdownText(breakdown);
        return item;
    }

    QrnQitem item;

private:
    Item description()
    {
        return Fields{Row{number("Qty.", item.qty), text("Unit Of Measure", item.uom).upper()},
                      text("Description", item.descrip),
                      Row{number("Our Lead Time", item.leadTime), label("(Days)")},
                      text("Matl. Spec", item.matlSpec),
                      choice("Supplier", item.supplier, suppliers(store())),
                      text("Size", item.size),
                      text("Part / Dwg. No.", item.clientDrg),
                      text("Revision", item.revNo),
                      memo("Notes (For Customer)", item.notes).width(40).lines(4),
                      text("Anticipated Delivery / Lead Time :", item.delivery),
                      Row{text("Machine", item.machine), machineButton(*this, app, item.machine)}};
    }

    // Used once for cost and once for sell. The price and the tick are references into `item`, and
    // the total is worked out by the function passed in, the same one that later gives the stored
    // total.
    Item costing(const QString& side, Money& price, bool& isForAll, Decimal (*total)(const QrnQitem&))
    {
        return Group(side + " Information",
                     Row{number(side + " Price", price), tick("'Total Price' Basis", isForAll), Stretch(),
                         display("Total " + side, [this, total] { return total(item); }).width(13)});
    }

    std::vector<BreakdownRow> breakdown;
    Grid<BreakdownRow> details{*this, "Breakdown"};
};

// Adds items one after another: the form stays open after each save and keeps its entries as the
// start of the next item. The number is not shown; nextNo holds the one to be tried next.
class AddQiItem : public QuotedItemDialog {
public:
    AddQiItem(App& running, const DocumentNo& quoteNo, const QrnQitem& model)
        : QuotedItemDialog(running, "ADDQIITEM", "Adding New Quotation Item", "Save Item & &Continue...", model),
          nextNo(nextQuoteItem(store(), quoteNo))
    {
        // The model may be an item of another type, so whatever belongs to it alone is reset. Its
        // prices, texts and breakdown stay as starting entries.
        item.quoteNo = quoteNo;
        item.itemType = quotedItem;
        item.operation = {};
        item.drawing = {};
        item.drgRev = {};
        item.flag = false;
    }

    // Empty until the first save, then replaced by each later one. It is read after the form has
    // closed.
    std::optional<QrnQitem> lastSaved;

private:
    void save() override
    {
        require(item.qty, "You Must Complete the Quantity");
        // The number is tested and the item inserted within one write, so the number found free is
        // the one that is used.
        lastSaved = store().write([this] {
            takeNumber();
            require(item.descrip, "You Must Complete the Description");
            require(item.matlSpec, "You Must Complete the Material Spec.");
            require(item.clientDrg, "You Must Complete the Drawing / Part Number");
            require(item.revNo, "You Must Complete the Revision");
            return addQuoteItem(store(), completed());
        });
        // Reached only after a successful save: when 004 is stored, 005 is tried next without
        // searching the items again.
        ++nextNo;
        // Asked after the write has ended, because the route editor reads the item back from the
        // store when it saves.
        if (confirm("Create Routing Details for this item now?", "Create Routing Details"))
            editQuoteRoute(app, *lastSaved);
        focus(item.qty);
    }

    /// The user cannot see the number, so one that has been taken moves on by itself for the next try.
    void takeNumber()
    {
        item.showItem = item.quoteItem = ItemNo::of(nextNo);
        if (store().any(QrnQitem::byKey(item.quoteNo, item.quoteItem))) {
            // Must come before the refusal, which does not return. If 004 and 005 were both taken
            // elsewhere, the next try is 006.
            nextNo = nextQuoteItem(store(), item.quoteNo);
            refuse("Sorry - That Item Number Already Exists, Try Again");
        }
    }

    int nextNo;
};

// Changes one stored item and closes after saving. Only quantity and description are demanded, so
// an item that lacks the material, drawing or revision asked for when adding can still be changed.
class EditQiItem : public QuotedItemDialog {
public:
    EditQiItem(App& running, const QrnQitem& stored)
        : QuotedItemDialog(running, "EDITQIITEM", "Changing Quotation Item", "&Save Changes to Item", stored)
    {
    }

private:
    void save() override
    {
        require(item.qty, "You Must Complete the Quantity");
        require(item.descrip, "You Must Complete the Description");
        saveQuoteItem(store(), completed());
        finish();
    }
};

} // namespace

std::optional<QrnQitem> addQiItem(App& app, const DocumentNo& quoteNo, const QrnQitem& model)
{
    AddQiItem dialog(app, quoteNo, model);
    dialog.run();
    return dialog.lastSaved;
}

void editQiItem(App& app, const QrnQitem& item)
{
    EditQiItem(app, item).run();
}

} // namespace qv
