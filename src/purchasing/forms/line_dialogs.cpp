// Adding and changing the lines of a purchase order.
#include "jobs/pickers.h"
#include "library/lookups/items.h"
#include "purchasing/forms/order_forms.h"
#include "purchasing/line_rules.h"

namespace qv {
namespace {

/// Rows cannot be added to the serial list by typing, so it comes with blank ones.
constexpr int spareSerialRows = 100;

// What adding and changing a line have in common: the working copy `line`, the serial number grid
// and the layout. A derived dialog fills the rows, sets its own handling on jobItemBox, then calls
// layOutWith with its buttons. Nothing here writes to the store; each derived save() does that.
class LineDialog : public AppForm {
protected:
    LineDialog(App& app, const QString& name, const QString& title, const QrnOitem& start)
        : AppForm(app, name, title + start.orderNo), line(start),
          jobItemBox(text("Item No.", line.itemNo).named("Job Item No.").upper())
    {
        serials.over(serialRows);
        serials.column(settings().labelSerialNo, &QrnOids::idDesc).editable().upper().tidied([](const QString& text) {
            return text.trimmed();
        });
    }

    // The caller supplies the control for the line number, since it can be typed when adding but
    // is only displayed when changing.
    void layOutWith(const PurchasingLinks& links, Control& orderItem, const Item& besideSerials, Item::List buttons)
    {
        // Without the workscope box, the description gets its four lines as well, eight in all.
        const bool workscope = !settings().noWorkscopeOnPos;
        const auto pickItem = [this] {
            line.itemNo = jobItemPicker(app, line.job()).value_or(QrnItem()).itemNo;
            // Focus goes to the box so that leaving it applies the same handling to a picked
            // number as to a typed one.
            focus(line.itemNo);
        };
        // The caller passes only its own buttons; they are pushed to the right by the stretch,
        // with the quit button after them.
        buttons.insert(buttons.begin(), Stretch());
        buttons.push_back(quit());
        layOut(Row{Fields{orderItem,
                          Row{display("Work Order No.", line.prefix), display({}, line.jobNo).named("Job Number"),
                              jobItemBox.shown(!settings().noOrderItemsOnPos).enabled(hasJobItem()),
                              pictureButton("search", "Job Items", pickItem).shown(hasJobItem())},
                          Row{number("Qty.", line.qty), text("Unit Of Measure", line.uom).upper(),
                              date("Date Reqd.", line.dateReqd)},
                          memo("Description", line.notes).lines(workscope ? 4 : 8),
                          memo("Workscope", line.workscope).lines(4).shown(workscope),
                          text(settings().labelDwgNo, line.partNo),
                          Row{text(settings().labelPartNo, line.clientDrg), text("Rev.", line.revNo).upper()},
                          text("Matl. Spec.", line.matlSpec), text("Size", line.size),
                          Row{number("Price", line.unitCost), tick("'Total Price' Basis", line.fixedPrice)},
                          Row{number("Discount %", line.discount).onLeave([this] { checkDiscount(line); }),
                              display("Total Cost", [this] { return totalOf(line); }).width(14)}},
                   Column{serials, Buttons{besideSerials, Stretch(), companiesButton(*this, links)}}},
               Buttons(std::move(buttons)));
    }

    bool hasJobItem() const { return !settings().noOrderItemsOnPos && !line.jobNo.isBlank(); }
    // Adds to the rows already there: 3 serial numbers become 103 rows, the first 3 unchanged.
    void addSpareRows() { serialRows.resize(serialRows.size() + spareSerialRows); }

    /// The checks that both dialogs make.
    void checkDescription()
    {
        require(line.uom, "You Must Complete the Unit Of Measure");
        require(line.notes, "You Must Complete the Description");
        // The form works out the total afresh for display, so this is where the line itself
        // receives it. Both save() methods must therefore come through here before they store the
        // line.
        line.totalCost = totalOf(line);
    }

    // Members are built in the order declared: `line` must precede jobItemBox, which is bound to
    // its item number, and each dialog's edits stay in this copy until saved.
    QrnOitem line;
    Control& jobItemBox;
    SerialRows serialRows;
    Grid<QrnOids> serials{*this, "Serials"};
};

// Can save several lines in one run. After each save the line number moves on, and the buttons
// differ in whether the entries are kept, cleared or the dialog closed.
class AddOItem : public LineDialog {
public:
    AddOItem(App& app, const PurchasingLinks& links, const QrnOrder& order, const QrnOitem& model)
        : LineDialog(app, "ADDOITEM", "Adding New Item To P.Order No.: ", newLineLike(model, order)),
          loadedItem(order.itemNo)
    {
        // The order's last line settles two things: the next line number, and whether this is the
        // first line. Only a first line is described from the job item; later ones keep what
        // newLineLike took from the model.
        const auto last = store().last(QrnOitem::byKey(order.orderNo));
        line.orderItem = lineNoAfter(store(), order.orderNo, last.value_or(QrnOitem()).orderItem);
        if (!last)
            describeFromJobItem(store(), line);
        loadSerials();

        // The clearing must follow save(), which reads the entries. If save() refuses, they are
        // still there to be corrected.
        const auto saveAndClear = [this] {
            save();
            clear();
        };
        const auto saveAndStop = [this] {
            save();
            finish();
        };
        const auto clearAll = [this] {
            clear();
            focus(line.qty);
        };
        const auto zeroFilled = [](const QString& entry) { return ItemNo::typed(entry).str(); };
        jobItemBox.onLeave([this] { followJobItem(); });
        layOutWith(links, text("Item No.", line.orderItem).upper().tidied(zeroFilled),
                   pictureButton("search", "Pick Serial Numbers", [this] { pickSerials(); }),
                   {button("Clear &All Entries", clearAll),
                    primary("Save New Item and &Continue Adding More", saveAndClear),
                    button("Save &New Item and Copy for Next", [this] { save(); }),
                    button("&Save New Item and Stop Adding", saveAndStop)});
        goToStart();
    }

    // Empty until a line is saved, and then replaced by each later one, so the caller gets only
    // the last.
    std::optional<QrnOitem> lastSaved;

private:
    // Static because it runs while the base class is still being given its arguments. It works on
    // its own copy of the model, moves it to this order and job item, and drops what belongs to
    // the old line, such as the quantity received and the comments.
    static QrnOitem newLineLike(QrnOitem line, const QrnOrder& order)
    {
        line.orderNo = order.orderNo;
        line.setItem(order.item());
        line.received = 0;
        line.flag = false;
        line.drawing = {};
        line.drgRev = {};
        line.comments.clear();
        return line;
    }

    void goToStart() { hasJobItem() ? focus(line.itemNo) : focus(line.qty); }

    // The tag passed in decides the order of the texts: byKey for loading the grid, byText for the
    // list to pick from.
    QStringList jobItemSerials(Tag<QrnIds> order)
    {
        QStringList texts;
        for (const QrnIds& serial : store().rows(order(line.item(), idType::serial)))
            texts << serial.idDesc;
        return texts;
    }

    void showSerials(const QStringList& texts)
    {
        serialRows = serialRowsOf(texts);
        // Spare rows are added only when there is nothing to show; otherwise the grid holds just
        // the given texts.
        if (serialRows.empty())
            addSpareRows();
        serials.goToFirst();
    }

    void loadSerials() { showSerials(jobItemSerials(QrnIds::byKey)); }

    void followJobItem()
    {
        // Leaving the box blank or unchanged must do nothing, or merely passing through it would
        // wipe the entries.
        if (line.itemNo.isBlank() || line.itemNo == loadedItem)
            return;
        // Clearing comes first, since it would otherwise erase the new description and serial
        // numbers. Setting loadedItem to the tidied number keeps the next visit to the box from
        // loading them again.
        clear();
        loadedItem = line.itemNo = asItemNo(line.itemNo);
        describeFromJobItem(store(), line);
        loadSerials();
    }

    void clear()
    {
        // The order, line number and job item are carried over, so the blank line can still be
        // saved in the same place.
        QrnOitem blank;
        blank.orderNo = line.orderNo;
        blank.orderItem = line.orderItem;
        blank.setItem(line.item());
        line = blank;
        showSerials({});
    }

    void pickSerials()
    {
        require(line.itemNo, "You must specify an Order Item No. to be able to 'pick' them");
        // Serial numbers already in the grid are not offered again: with A, B and C on the job
        // item and B listed, the picker gets A and C.
        QStringList unlisted = jobItemSerials(QrnIds::byText);
        for (const QString& listed : textsOf(serialRows))
            unlisted.removeAll(listed);
        SerialRows available = serialRowsOf(unlisted);
        pickOrderItemSerials(app, available, serialRows);
        // Leaves room to type further numbers below those picked.
        addSpareRows();
        serials.goToFirst();
        focus(serials);
    }

    /// Leaves the entries, less the serial numbers, ready to be the next line.
    void save()
    {
        require(line.qty, "You Must Complete the Quantity");
        require(line.orderItem, "You Must Complete the Item Number");
        // Needed because the line number can be typed over, and so may be that of a line already
        // on the order.
        checkLineNoIsFree(store(), line);
        require(line.dateReqd, "You Must Complete the Date Required");
        checkDescription();
        lastSaved = addLine(app, line, textsOf(serialRows));
        // Counts on from the number just saved, which the user may have changed, not from the one
        // first proposed.
        line.orderItem = lineNoAfter(store(), line.orderNo, line.orderItem);
        // Serial numbers belong to the line just saved, so they are not copied to the next one
        // with the other entries.
        showSerials({});
        goToStart();
    }

    // The job item last loaded, against which followJobItem tells a real change from a mere visit.
    ItemNo loadedItem;
};

// Changes one stored line and closes after saving. The line as it was is kept beside the working
// copy, so that saveLine receives both states.
class EditOItem : public LineDialog {
public:
    EditOItem(App& app, const PurchasingLinks& links, const QrnOitem& stored)
        : LineDialog(app, "EDITOITEM", "Changing Item on P.Order No.: ", stored), original(stored)
    {
        serialRows = store().rows(QrnOids::byKey(line.orderNo, line.orderItem, idType::serial));
        // Taken before the spare rows are added, so it lists the serial numbers as stored.
        originalSerials = textsOf(serialRows);
        addSpareRows();
        // Here a new job item number is only tidied; the description and serial numbers stay,
        // unlike in AddOItem.
        jobItemBox.tidied(asItemNo);
        layOutWith(links, display("Item No.", line.orderItem), {},
                   {primary("&Save Changes to Item", [this] { save(); })});
        focus(line.qty);
    }

private:
    void save()
    {
        require(line.qty, "You Must Complete the Quantity");
        checkDescription();
        // Counts the repeats removed from a temporary list, so the grid is untouched: A1, A1, B2
        // gives 1 and is refused.
        if (textsOf(serialRows).removeDuplicates() > 0)
            refuseAt(serials, "The Cast/Serial Numbers must be unique");
        saveLine(app, original, line, originalSerials, textsOf(serialRows));
        finish();
    }

    QrnOitem original;
    QStringList originalSerials;
};

} // namespace

std::optional<QrnOitem> addOItem(App& app, const PurchasingLinks& links, const QrnOrder& order, const QrnOitem& model)
{
    AddOItem dialog(app, links, order, model);
    // The dialog is a named object because lastSaved is read after run() ends; it is empty if no
    // line was saved.
    dialog.run();
    return dialog.lastSaved;
}

void editOItem(App& app, const PurchasingLinks& links, const QrnOitem& line)
{
    EditOItem(app, links, line).run();
}

} // namespace qv
