// The lines of one consignment note, and the dialogs that add and change them.
#include "library/forms/code_list.h"
#include "shipping/consignment_rules.h"
#include "shipping/forms/shipping_forms.h"

namespace qv {
namespace {

// What adding and changing a line have in common: the line itself and the boxes bound to it. The
// derived dialogs fill the line before they lay out the form, and decide whether the item number
// can be typed.
class ConsignLineDialog : public AppForm {
protected:
    using AppForm::AppForm;

    void layOutWith(Control& itemNo, Item::List buttons)
    {
        // Appended here so that Quit stands last, whichever save buttons the dialog brings.
        buttons.push_back(quit());
        layOut(Fields{Row{display("Consignment No.", line.consignNo), itemNo},
                      Row{number("Qty.", line.qty).mask(shippedQtyMask), text("Unit Of Measure", line.uom).upper()},
                      Row{text("Part / Drawing No.", line.clientDrg), text("Rev.", line.revNo).upper()}},
               consignmentMemos(*this, line.notes, line.comments), Buttons(std::move(buttons)));
    }

    QrnCdet line;
};

// Adds lines one after another without closing. Each starts as a copy of the one before, so a run
// of similar items needs few changes.
class AddConsignDetl : public ConsignLineDialog {
public:
    AddConsignDetl(App& app, const DocumentNo& consignNo, const QrnCdet& model)
        : ConsignLineDialog(app, "ADDCONSIGNDETL", "Adding Consignment Detail")
    {
        // The number follows the highest one stored, found by reading the key backwards, and not
        // that of the model, which may be further up: with 001 to 007 stored and 003 current, the
        // new line is 008. The other details are copied field by field, so the model's record
        // number does not come along. A model with a blank unit gives "PAL'T".
        line = {.consignNo = consignNo,
                .itemNo = consignmentLineAfter(store().get(QrnCdet::byKey(consignNo).reversed()).itemNo),
                .qty = model.qty,
                .uom = model.uom.isBlank() ? "PAL'T" : model.uom,
                .clientDrg = model.clientDrg,
                .revNo = model.revNo,
                .comments = model.comments,
                .notes = model.notes};
        // Only the number moves on after a save: 008 becomes 009 and the rest stays for the next
        // item. After 999 the number is blank, and addConsignmentLine refuses it until the user
        // types one.
        const auto saveAndContinue = [this] {
            lastSaved = addConsignmentLine(store(), line);
            line.itemNo = consignmentLineAfter(line.itemNo);
            focus(line.qty);
        };
        const auto saveAndStop = [this] {
            // If the line is refused, finish is not reached and the entries remain for correction.
            lastSaved = addConsignmentLine(store(), line);
            finish();
        };
        layOutWith(text("Item No.", line.itemNo).upper().zeroFilled(),
                   {primary("Save New Item and &Continue Adding More", saveAndContinue),
                    button("&Save New Item and Stop Adding ", saveAndStop)});
        focus(line.qty);
    }

    // Read by the caller after the dialog has run. It is still set when the user saves some lines
    // and then quits, and empty when none were saved.
    std::optional<QrnCdet> lastSaved;
};

// Changes a stored line under its existing number, which is part of its key and therefore only
// displayed.
class EditConsignDetl : public ConsignLineDialog {
public:
    EditConsignDetl(App& app, const QrnCdet& original)
        : ConsignLineDialog(app, "EDITCONSIGNDETL", "Modifying Consignment Detail")
    {
        line = original;
        const auto save = [this, original] {
            // Saving here bypasses addConsignmentLine, so the required fields must be checked
            // first.
            checkConsignmentLine(line);
            store().save(original, line);
            finish();
        };
        layOutWith(display("Item No.", line.itemNo), {primary("Save Changes", save)});
        focus(line.notes);
    }
};

// Lists the lines of one note under a read-only header, and opens the dialogs that add and change
// them.
class ConsignDetl : public AppForm {
public:
    ConsignDetl(App& running, const QrnCons& shown)
        : AppForm(running, "CONSIGNDETL", "Consignment No.: " + shown.consignNo.trimmed() + " Details"), note(shown)
    {
        // A fixed range is enough, as the form shows the same note for as long as it is open.
        lines.over(store(), QrnCdet::byKey(note.consignNo));
        lines.column("Item ", &QrnCdet::itemNo);
        lines.column("Qty.", &QrnCdet::qty);
        lines.column("UOM", &QrnCdet::uom);
        lines.column("Part/Drawing No.", &QrnCdet::clientDrg);
        lines.column("Revision", &QrnCdet::revNo);
        keepCursorIn(lines);
        // Needs a current row, so the Edit Item button runs it only when the list has lines and
        // otherwise adds one instead.
        const Action edit = lines.forCurrent([this](const QrnCdet& line) { EditConsignDetl(app, line).run(); });
        layOut(Row{Fields{display("Carrier", note.carrier), display("Consignment", note.consignNo)},
                   Fields{display("Date Raised", note.dateRaised), display("Raised By", note.raisedBy)}},
               lines.lines(10),
               Buttons{primary("&Add Item", [this] { add(); }),
                       button("&Edit Item", [this, edit] { lines.isEmpty() ? add() : edit(); }),
                       button("&Delete Item", lines.forCurrent([this](const QrnCdet& line) { remove(line); })),
                       Stretch(), quit()});
    }

private:
    void add()
    {
        // The current line serves as the model for the new one.
        AddConsignDetl dialog(app, note.consignNo, lines.row());
        dialog.run();
        // Moves to the last of the lines added, as the dialog may have saved several.
        lines.goTo(dialog.lastSaved);
    }

    void remove(const QrnCdet& line)
    {
        if (confirm("Delete Item " + line.itemNo + " from Consignment"))
            deleteFromList(store(), lines, QrnCdet::byKey(note.consignNo), line);
    }

    // The form's own copy, which does not depend on the caller's note.
    QrnCons note;
    Grid<QrnCdet> lines{*this, "Lines"};
};

} // namespace

void consignDetl(App& app, const QrnCons& note)
{
    ConsignDetl(app, note).run();
}

} // namespace qv
