// Adding and editing a job item.
#include "jobs/forms/job_forms.h"
#include "jobs/item_rules.h"
#include "library/app_form.h"
#include "library/lists.h"
#include "shopfloor/shopfloor.h"

namespace qv {
namespace {

// Lets the user add items to a job one after another, or edit one that is stored. Both dialogs
// work on a copy of the item and on lists of its serial, trace and log numbers, which a shared
// layout binds to boxes and grids. A save first checks the required fields, then the serial
// numbers and the total, and then settles whether the item comes from stock. After that,
// addNewItem() or saveItem() writes the item together with its numbers. The derived constructors
// must fill the item and the lists before they call layOutWith(), since the layout extends those
// lists.
constexpr int spareIdLines = 100;

class ItemDialog : public AppForm {
protected:
    ItemDialog(App& app, const JobLinks& jobLinks, const QString& name, const QString& title, const QrnItem& start)
        : AppForm(app, name, title), item(start), links(jobLinks)
    {
    }

    /// What only one of the two dialogs has.
    struct Particulars {
        Item itemNo;
        Item besideDrawing;
        Item besidePrice;
        bool hideSchedNotes = false;
        Item buttons;
    };

    // Called once, from the derived constructor. It puts the dialog's own controls between the
    // shared ones. Particulars left unset stay empty, and the scheduling notes show unless hidden
    // there.
    void layOutWith(const Particulars& own)
    {
        const bool simple = settings().simplePlan;
        const bool drawing = !settings().hideDrwgNo;
        layOut(
            Fields{
                Row{display("Work Order No.", item.prefix), display({}, item.jobNo).named("Job Number"), own.itemNo,
                    text("Cust Po. Item No.", item.poItem).upper().zeroFilledOrBlank().shown(!settings().hidePoItem)},
                Row{number("Qty.", item.qty), text("Unit Of Measure", item.uom).upper(),
                    date("Date Reqd.", item.dateReqd)},
                memo("Notes / Comments / Description", item.notes).lines(4),
                Row{text("Machine", item.machine).width(36), machineButton(*this, app, item.machine),
                    date(settings().labelMatlDue, item.matlDue).shown(!settings().hideMatlDue)},
                Row{text(settings().labelDwgNo, item.drawingNo).shown(drawing),
                    text("Rev.", item.drgRev).upper().shown(drawing), own.besideDrawing},
                Row{text(settings().labelPartNo, item.clientDrg), text("Rev.", item.revNo).upper(),
                    stockButton(item.clientDrg, item.revNo)},
                text("Matl. Spec.", item.matlSpec), text("Size", item.size),
                Row{number("Price", item.unitCost), tick("'Total Price' Basis", item.fixedPrice),
                    display("Total Cost", [this] { return totalOf(item); }).width(14), own.besidePrice},
                Row{choice("Status", item.status, itemStatuses()),
                    text(simple ? "Overall Duration" : "Priority (1-999)", item.priority).digits().zeroFilledOrBlank(),
                    label(simple ? "(Working Days)" : "(blank=500)")}},
            Row{idGrid(serials, idType::serial), idGrid(traces, idType::trace), idGrid(logs, idType::log)},
            Fields{memo("Sched. Notes", item.comments).lines(2).shown(!own.hideSchedNotes)}, own.buttons);
        focus(item.qty);
    }

    // The button's action keeps references to both fields, so pass members of the item, never
    // locals. A pick replaces part and revision together; cancelling leaves both as they were. The
    // cursor returns to the part either way.
    Control& stockButton(Text<40>& part, Text<2>& revision)
    {
        const auto pick = [this, &part, &revision] {
            if (const auto picked = links.pickStock(part, revision)) {
                part = picked->clientDrg;
                revision = picked->revNo;
            }
            focus(part);
        };
        // Without a stock picker in the links the button is disabled, as pick would otherwise call
        // an empty function.
        return button("Stock...", pick).enabled(bool(links.pickStock));
    }

    /// The checks with which both dialogs end.
    void checkSerialsAndTotal()
    {
        if (hasRepeats(ids[idType::serial]))
            refuseAt(serials, "The Serial Numbers must be unique");
        // The form shows a total worked out afresh, but the item's stored field is set only here,
        // so this has to run before the item is written. The size check keeps out a total that is
        // wider than the money format.
        item.totalCost = totalOf(item);
        if (!item.totalCost.fits(Money::width, Money::places))
            refuseAt(item.unitCost, "The Price times the Quantity is too large for the Total Cost");
    }

    /// Whether the item is to come from stock. `ask` is for a customer's job; work for stock must be of a stock part.
    bool comesFromStock(const std::function<bool(const std::optional<QrnStock>&)>& ask)
    {
        // The part is looked up first because both branches need it: a customer's job passes it on
        // to the question, while work for stock tests that it exists.
        const auto part = stockPartOf(store(), item);
        if (!isForStock(store(), item))
            return ask(part);
        if (!part && !confirm("This item does not appear in current stock, do you want to add it?", "Not a Stock Item"))
            refuse();
        // Work for stock adds to the stock and is never taken from it, whatever was answered
        // above.
        return false;
    }

    QrnItem item;
    IdLines ids;
    Grid<QrnIds> serials{*this, settings().labelSerialNo};
    Grid<QrnIds> traces{*this, settings().labelTraceNo};
    Grid<QrnIds> logs{*this, settings().labelLogNo};

private:
    Control& idGrid(Grid<QrnIds>& grid, const IdType& type)
    {
        auto& lines = ids[type];
        // Adds blank lines for typing after the numbers already there: 3 stored serial numbers
        // give a list of 103 lines, and a new item starts with 100.
        lines.resize(lines.size() + spareIdLines);
        grid.over(lines);
        grid.column(grid.traits.name, &QrnIds::idDesc).editable().upper().tidied([](const QString& text) {
            return text.trimmed();
        });
        return grid.lines(5);
    }

    const JobLinks& links;
};

class AddJItem : public ItemDialog {
public:
    AddJItem(App& app, const JobLinks& links, const QrnJob& owner, const QrnItem& model)
        : ItemDialog(app, links, "ADDJITEM", "Adding New Job Item", model), job(owner)
    {
        // The model brings its own job and number, so both are replaced. Reading the job's items
        // in reverse finds the last one, and the new number follows it. The user can still change
        // it, which is why checkNumber() runs on saving.
        item.setItem({job.job(), itemNoAfter(store().get(QrnItem::byKey(job.job()).reversed()).itemNo)});
        // Progress belongs to the model and not to the new item. If these resets were left out, a
        // copy of a delivered and scheduled item would start as delivered and scheduled too.
        item.delivered = item.invoiced = 0;
        item.flag = false;
        item.schedTime = item.sendTime = {};
        item.schedDate = item.sendDate = {};
        layOutWith({.itemNo = text("Item No.", item.itemNo).upper().zeroFilled(),
                    .buttons = Buttons{primary("Save New Item and &Continue Adding More", [this] { saveAndGoOn(); }),
                                       button("&Save New Item and Stop Adding", [this] { saveAndStop(); }), quit()}});
    }

private:
    void saveAndStop()
    {
        require(item.qty, "You Must Complete the Quantity");
        checkNumber();
        require(item.dateReqd, "You Must Complete the Date Required");
        save("You Must Complete the Description");
        finish();
    }

    void saveAndGoOn()
    {
        require(item.qty, "You Must Complete the Quantity");
        require(item.dateReqd, "You Must Complete the Date Required");
        checkNumber();
        save("You Must Complete the Notes");
        // Reached only when the save went through, so a refused item keeps its number and lists.
        // The next number follows the one just saved, even if the user typed it, and the other
        // fields stay as a start for the next item.
        item.itemNo = itemNoAfter(item.itemNo);
        // Serial, trace and log numbers belong to one item, so they are not carried over. The
        // grids were laid over these lists once, so the lists are refilled in place with 100 blank
        // lines.
        for (auto& [type, lines] : ids)
            lines.assign(spareIdLines, {});
        for (auto* grid : {&serials, &traces, &logs})
            grid->goToFirst();
        focus(item.qty);
    }

    void checkNumber()
    {
        // A blank number is turned away before the store is asked whether the number is free.
        require(item.itemNo, "You Must Complete the Item Number");
        checkNumberIsFree(store(), item);
    }

    // The two buttons differ only in the wording for missing notes, which they pass in. Quantity,
    // number and date are checked by the callers beforehand.
    void save(const QString& notesAreMissing)
    {
        require(item.uom, "You Must Complete the Unit Of Measure");
        require(item.notes, notesAreMissing);
        require(item.status, "You Must Complete the Job Status");
        require(item.matlSpec, "You Must Complete the Material Spec.");
        require(item.clientDrg, "You Must Complete the Drawing / Part Number");
        require(item.revNo, "You Must Complete the Revision");
        checkSerialsAndTotal();
        // Asked after all other checks, so nobody answers a stock question for an item that is
        // then refused. When no stock part matches, the question is skipped and the item is not
        // from stock.
        item.stock = comesFromStock([](const auto& part) { return part && askToAllocate(*part); });
        addNewItem(store(), job, item, ids);
    }

    static bool askToAllocate(const QrnStock& part)
    {
        const QStringList lines{"This Item may be available from stock",          "THERE ARE CURRENTLY:",
                                part.onOrder.shown(12, 2) + " On Order",          part.stock.shown(12, 2) + " In Stock",
                                part.allocated.shown(12, 2) + " Allocated",       "",
                                "DO YOU WANT TO ALLOCATE THIS ITEM AS FROM STOCK"};
        return confirm(lines.join(crlf), "Take from Stock");
    }

    QrnJob job;
};

class EditJItem : public ItemDialog {
public:
    EditJItem(App& app, const JobLinks& links, const QrnItem& stored)
        : ItemDialog(app, links, "EDITJITEM", "Editing Job Item", stored), original(stored)
    {
        // Sorts the stored numbers into one list per type. This comes before the layout, which
        // adds the blank lines after them.
        for (const QrnIds& id : store().rows(QrnIds::byKey(item.item())))
            ids[id.idType].push_back(id);
        layOutWith({.itemNo = display("Item No.", item.itemNo),
                    .besideDrawing = stockButton(item.drawingNo, item.drgRev).named("Drawing from Stock"),
                    .besidePrice = label("Item to come from stock").look({.bold = true}).shown(item.stock),
                    .hideSchedNotes = app.workstation.hideSchedNotes,
                    .buttons = Buttons{primary("&Save Changes to Item", [this] { save(); }), quit()}});
        // Copied after the layout, so both sets hold the same blank lines and differ later only by
        // what the user changes.
        originalIds = ids;
    }

private:
    void save()
    {
        require(item.qty, "You Must Complete the Quantity");
        require(item.uom, "You Must Complete the Unit Of Measure");
        require(item.notes, "You Must Complete the Notes");
        require(item.status, "You Must Complete the Job Status");
        checkSerialsAndTotal();
        // Reads the item again because it may have changed or gone since the dialog opened. The
        // stock question below goes by this fresh record, so the code relies on refuse() not
        // returning.
        const auto stored = store().reread(original);
        if (!stored)
            refuse("Bit Odd - Can't find the Item Record");
        // An item already marked as from stock is asked about even if its part is no longer found.
        // One that is not marked needs a matching part before the question appears.
        item.stock = comesFromStock([&](const auto& part) {
            if (stored->stock)
                return confirm("Do you still want to take this item from stock", "Take Item from stock");
            return part && confirm("Do you want to take this item from stock", "Take Item from stock");
        });
        // The states before and after both go along, for the item and for its numbers.
        saveItem(store(), original, item, originalIds, ids);
        finish();
    }

    QrnItem original;
    IdLines originalIds;
};

} // namespace

void addJItem(App& app, const JobLinks& links, const QrnJob& job, const QrnItem& model)
{
    AddJItem(app, links, job, model).run();
}

void editJItem(App& app, const JobLinks& links, const QrnItem& item)
{
    EditJItem(app, links, item).run();
}

} // namespace qv
