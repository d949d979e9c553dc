// Adding and changing the lines of a commercial invoice's package.
#include "jobs/pickers.h"
#include "library/lookups/parameters.h"
#include "purchasing/forms/order_forms.h"
#include "shipping/commercial_rules.h"
#include "shipping/forms/shipping_forms.h"

namespace qv {
namespace {

// The fields and rules that adding and editing share. A derived dialog fills `line`, `unitCost`
// and `serialRows`, calls layOutWith() with its own buttons, and saves only after isConfirmed()
// has returned true.
class CblineDialog : public AppForm {
protected:
    using AppForm::AppForm;

    void layOutWith(const QString& serialsHeading, const QString& drawingRevision, Item::List buttons)
    {
        serials.over(serialRows);
        serials.column(serialsHeading, &QrnCids::idDesc).width(28);
        // The flag is the one column that can be changed. It is kept in serialRows, which both
        // dialogs hand over with the line when they save.
        serials.column({}, &QrnCids::flag).editable().width(5);

        Item job = shippedJobBoxes(*this, line.nameRef, line.prefix, line.jobNo);
        // Leaving this box is what loads the item. pickJobItem() ends by putting the cursor here,
        // so a picked number takes the same path as a typed one.
        job.children.push_back(
            text("Item No.", line.jobItem).named("Job Item No.").upper().tidied(asItemNo).onLeave([this] {
                loadJobItem();
            }));
        job.children.push_back(pictureButton("search", "Job Items", [this] { pickJobItem(); }));
        // When the setting hides drawing numbers an empty item takes the row's place.
        // loadJobItem() still copies the drawing number and its revision into the line.
        const bool drawing = !settings().hideDrwgNo;
        buttons.push_back(quit());
        layOut(
            Fields{Row{display("Item No.", line.lineNo),
                       number("Quantity", line.qty).mask(shippedQtyMask).onLeave([this] { recomputeTotal(); })},
                   customerBox(*this, "Customer", line.nameRef, line.prefix).required(), job,
                   drawing
                       ? Row{text(settings().labelDwgNo, line.drawingNo), text(drawingRevision, line.drgRev).upper()}
                       : Item(),
                   Row{text(settings().labelPartNo, line.clientDrg), text("Rev.", line.revNo).upper()},
                   memo("Item Details", line.descrip).width(62).lines(4),
                   choice("Reason", line.reason, Choices{{reasonRepaired}, {reasonNew}}).typable().upper().required(),
                   importBoxes(), costBoxes(), repairBox()},
            serials.lines(6), Buttons(std::move(buttons)));
    }

    /// After the texts of a job item have been taken.
    virtual void priceFrom(const QrnItem&) {}
    // Works from the unrounded price. At 13.05035 each, 100 pieces come to 1305.035, where a price
    // first rounded to 13.05 would give 1305.00.
    void recomputeTotal() { line.totalCost = line.qty * unitCost; }

    // Brings the line up to date before asking: the price is copied in and the total worked out
    // again, whether or not the boxes were left. Both saves depend on this, since they store
    // `line` and not `unitCost`. A missing reason is refused before the question is put.
    bool isConfirmed(const QString& question)
    {
        require(line.reason, "You Must Complete the Reason");
        line.unitCost = unitCost;
        recomputeTotal();
        return confirm(question);
    }

    QrnCblin line;
    Decimal unitCost; ///< a converted price keeps all its digits for the total
    std::vector<QrnCids> serialRows;
    Grid<QrnCids> serials{*this, "Serials"};

private:
    // The condition is a function and not a fixed value, so the box follows the reason as it is
    // changed in the open dialog.
    Control& forRepairs(Control& box)
    {
        return box.enabledWhen([this] { return isRepairedPart(line); });
    }
    Control& cost(const QString& caption, FieldRef field) { return number(caption, field).mask("999999999.99"); }

    Item importBoxes()
    {
        return Row{forRepairs(date("Import Date", line.imptDate)), forRepairs(text("Import No.", line.imptNo))};
    }

    Item costBoxes()
    {
        // A line with neither reason has no unit cost to type. The total beside it is display only
        // and comes from recomputeTotal().
        const auto isPriced = [this] { return isNewPart(line) || isRepairedPart(line); };
        return Row{cost("Unit Cost", unitCost).enabledWhen(isPriced).onLeave([this] { recomputeTotal(); }),
                   display("Total Cost", line.totalCost)};
    }

    Item repairBox() { return forRepairs(cost("Cost to Repair", line.repairCost)); }

    void pickJobItem()
    {
        require(line.jobNo, "You must specify a Work Order No. before selecting an Item No.");
        // Leaving the picker without a choice gives a default item, whose number replaces whatever
        // was in the box.
        line.jobItem = jobItemPicker(app, line.job()).value_or(QrnItem()).itemNo;
        focus(line.jobItem);
    }

    void loadJobItem()
    {
        // Cleared before the lookup, so a blank or unknown item number does not leave the previous
        // item's serials on show. The texts already in the line stay in that case.
        serialRows.clear();
        const auto item = line.jobItem.isBlank() ? std::nullopt : store().find<QrnItem>(line.item());
        if (!item)
            return;
        line.descrip = item->notes;
        line.clientDrg = item->clientDrg;
        line.revNo = item->revNo;
        line.drawingNo = item->drawingNo;
        line.drgRev = item->drgRev;
        // A hook, because the two dialogs differ: AddCbline takes the item's price, while
        // EditCbline keeps the base version, which does nothing.
        priceFrom(*item);
        serialRows = serialsOffered(store(), line);
        serials.goToFirst();
    }
};

// Stays open for as many lines as the user wants in one package. Each save reports the new line
// through `saved`, and start() then prepares the next.
class AddCbline : public CblineDialog {
public:
    AddCbline(App& app, const QrnCbill& forInvoice, const ItemNo& package, std::function<void(const QrnCblin&)> onSaved)
        : CblineDialog(app, "ADDCBLINE", "Add Line Item to Package /Box"), invoice(forInvoice),
          saved(std::move(onSaved))
    {
        const auto saveAndContinue = [this] {
            if (!save())
                return;
            // A full package leaves nothing to add: the dialog ends with the warning that start() gives.
            if (line.lineNo == "999")
                finish();
            start(line.itemNo);
        };
        const auto saveAndStop = [this] {
            if (save())
                finish();
        };
        start(package);
        layOutWith(settings().labelSerialNo, "Rev.",
                   {primary("Save New Line Item and &Add More", saveAndContinue),
                    button("&Save New Line Item and Stop Adding", saveAndStop)});
    }

private:
    // Resets the price and the serials along with the line, so that nothing from the line just
    // saved is carried into the next one.
    void start(const ItemNo& package)
    {
        // `package` may refer to the itemNo of this very `line`, as it does after a save. It is
        // read before the assignment replaces the line and must not be used after it.
        line = nextPackageLine(store(), invoice, package);
        unitCost = 0;
        serialRows.clear();
        focus(line.qty);
    }

    void priceFrom(const QrnItem& item) override
    {
        // Converts the item's cost by the rate for the invoice's currency and keeps the digits:
        // 10.55 at 1.237 gives 13.05035.
        unitCost = item.unitCost * getRateByCurrency(store(), invoice.currency);
        recomputeTotal();
    }

    // False means that the user said no; the dialog then stays open with what was typed.
    bool save()
    {
        if (!isConfirmed("Save New Item"))
            return false;
        // The callback gets the line that addPackageLine() returns, so it runs after the store has
        // been written and not if that fails.
        saved(addPackageLine(store(), line, serialRows));
        return true;
    }

    QrnCbill invoice;
    std::function<void(const QrnCblin&)> saved;
};

// Choosing another job item here replaces the texts and the serials but leaves the unit cost as it
// was, since priceFrom() is not overridden.
class EditCbline : public CblineDialog {
public:
    EditCbline(App& app, const QrnCblin& original)
        : CblineDialog(app, "EDITCBLINE", "Edit Line Item within Package /Box")
    {
        // Comes first because the price and the offered serials are both taken from `line`.
        line = original;
        unitCost = line.unitCost;
        serialRows = serialsOffered(store(), line);
        const auto save = [this] {
            if (!isConfirmed("Save Changes"))
                return;
            changePackageLine(store(), line, serialRows);
            finish();
        };
        layOutWith("Serial Numbers", "Drg. Rev.", {primary("&Save Changes", save)});
        focus(line.descrip);
    }
};

} // namespace

void addCbline(App& app, const QrnCbill& invoice, const ItemNo& package, std::function<void(const QrnCblin&)> saved)
{
    AddCbline(app, invoice, package, std::move(saved)).run();
}

void editCbline(App& app, const QrnCblin& line)
{
    EditCbline(app, line).run();
}

} // namespace qv
