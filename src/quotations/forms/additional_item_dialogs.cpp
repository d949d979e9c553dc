// Adding and changing additional items, which have a cost but no selling price.
#include "library/app_form.h"
#include "library/lists.h"
#include "quotations/forms/quote_forms.h"
#include "quotations/quote_items.h"

namespace qv {
namespace {

constexpr int lastItemNumber = 999;

// Holds the item being edited and the fields that adding and changing have in common. The derived
// constructors call layOutWith() with their own buttons, and their save() gets the finished item
// from completed().
class AdditionalItemDialog : public AppForm {
protected:
    AdditionalItemDialog(App& running, const QString& name, const QString& title, QrnQitem start)
        : AppForm(running, name, title), item(std::move(start)),
          supplier(choice("Supplier", item.supplier, suppliers(store())))
    {
        // Set after the start values are taken over, so the item is an additional one whatever it
        // was built from.
        item.itemType = additionalItem;
    }

    void layOutWith(const Item& itemNo, Item::List buttons)
    {
        buttons.push_back(quit());
        layOut(Fields{itemNo, Row{number("Qty.", item.qty), text("Unit Of Measure", item.uom).upper()},
                      text("Description", item.descrip), Row{number("Lead Time", item.leadTime), label("(Days)")},
                      supplier, Row{number("Price", item.unitCost), tick("'Total Price' Basis", item.fixedPrice)},
                      display("Total Cost", [this] { return costOf(item); }).width(13)},
               Buttons(std::move(buttons)));
        focus(item.qty);
    }

    // The total on screen is worked out only for display; this is where it enters the item, so
    // both dialogs must save what this returns.
    const QrnQitem& completed()
    {
        require(item.descrip, "You Must Complete the Description");
        item.totalCost = costOf(item);
        return item;
    }

    // Must stay before `supplier`, whose control is bound to a field of this item while the
    // members are being initialised.
    QrnQitem item;
    Control& supplier;
};

class AddQaItem : public AdditionalItemDialog {
public:
    // Only the fields named here come from the model. The item number is proposed afresh, and the
    // total is worked out on saving.
    AddQaItem(App& running, const DocumentNo& quoteNo, const QrnQitem& model)
        : AdditionalItemDialog(running, "ADDQAITEM", "Adding New Quotation Additional Item",
                               {.quoteNo = quoteNo,
                                .descrip = model.descrip,
                                .qty = model.qty,
                                .unitCost = model.unitCost,
                                .fixedPrice = model.fixedPrice,
                                .supplier = model.supplier,
                                .leadTime = model.leadTime,
                                .uom = model.uom})
    {
        // A refusal leaves save() before finish() is reached, so the dialog stays open with the
        // entries in it.
        const auto saveAndStop = [this] {
            save();
            finish();
        };
        propose(nextQuoteItem(store(), quoteNo));
        supplier.required();
        layOutWith(text("Item No.", item.quoteItem).upper().zeroFilled(),
                   {primary("Save Item & &Continue adding Additional Items", [this] { save(); }),
                    button("&Save Item and Stop Adding", saveAndStop)});
    }

    // Empty until a save succeeds. It then holds the latest item, even if the user quits
    // afterwards.
    std::optional<QrnQitem> lastSaved;

private:
    // 999 is still proposed, but 1000 gives a blank number, which save() refuses with the message
    // about the limit.
    void propose(int next) { item.quoteItem = next > lastItemNumber ? ItemNo() : ItemNo::of(next); }

    void save()
    {
        require(item.quoteItem, "Sorry - numbers cannot go beyond 999");
        // The test for a duplicate and the adding share one write. A refusal inside it skips the
        // assignment, so `lastSaved` keeps the item of the previous save.
        lastSaved = store().write([this] {
            if (store().any(QrnQitem::byKey(item.quoteNo, item.quoteItem)))
                refuseAt(item.quoteItem, "Sorry - That Item Number Already Exists, Try Again");
            return addQuoteItem(store(), completed());
        });
        // Counts on from the number just saved, which the user may have typed: after 12 comes 13.
        // The other fields stay filled in for the next item.
        propose(item.quoteItem.number() + 1);
        focus(item.qty);
    }
};

class EditQaItem : public AdditionalItemDialog {
public:
    EditQaItem(App& running, const QrnQitem& stored)
        : AdditionalItemDialog(running, "EDITQAITEM", "Changing Quotation Additional Item", stored)
    {
        // The empty first argument leaves the item number out of the layout, so it cannot be
        // changed here.
        layOutWith({}, {primary("&Save Changes to Item", [this] { save(); })});
    }

private:
    void save()
    {
        storedQuoteItem(store(), item);
        saveQuoteItem(store(), completed());
        finish();
    }
};

} // namespace

std::optional<QrnQitem> addQaItem(App& app, const DocumentNo& quoteNo, const QrnQitem& model)
{
    AddQaItem dialog(app, quoteNo, model);
    dialog.run();
    return dialog.lastSaved;
}

void editQaItem(App& app, const QrnQitem& item)
{
    EditQaItem(app, item).run();
}

} // namespace qv
