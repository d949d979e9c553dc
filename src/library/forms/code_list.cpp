/*
 * Lists the parameter rows of one designator in a grid, with buttons that add, edit, delete and
 * print them. Adding and editing run a CodeEntry, which starts from the grid's current row, works
 * on its own copy and moves the grid's cursor to the row it has stored. The callbacks in
 * CodeDialog supply the further boxes and the check in which one list differs from another.
 */
#include "library/forms/code_list.h"

#include "library/printing.h"

namespace qv {
namespace {

class CodeEntry : public AppForm {
public:
    enum Purpose { Adding, Editing };

    CodeEntry(CodeList& list, const CodeDialog& dialog, Purpose purpose)
        : AppForm(list.app, dialog.name, purpose == Adding ? "Add Code" : "Modify Code"), list_(list)
    {
        const QrnPm current = list.rows.row();
        entered_.designator = list.designator;
        entered_.code = current.code;
        entered_.descrip = current.descrip;
        const Item more = dialog.more ? dialog.more(*this, entered_, current) : Item();
        // Copied only once `more` has filled its boxes from the current row, so that changed()
        // gives save() the values with which the dialog opened.
        atFirst_ = entered_;

        const auto save = [this, purpose, check = dialog.check] {
            if (check)
                check(entered_);
            // The grid moves only after write() has returned the row. A refusal inside it skips
            // both goTo() and finish().
            list_.rows.goTo(store().write([&] { return purpose == Adding ? added() : changed(); }));
            finish();
        };
        layOut(heading(dialog.heading),
               Fields{text("Code", entered_.code).upper().enabled(purpose == Adding).look({.bold = purpose == Editing}),
                      text("Description", entered_.descrip), more},
               Buttons{primary(dialog.saveCaption, save), quit()});
    }

private:
    std::optional<QrnPm> stored() { return store().find<QrnPm>(entered_.designator, entered_.code); }

    // Its callers rely on its not returning: added() would otherwise go on to insert, and
    // changed() dereferences the row straight after its test.
    [[noreturn]] void refuseCode(const QString& message)
    {
        list_.rows.goToFirst();
        refuse(message, "Error");
    }

    QrnPm added()
    {
        if (stored())
            refuseCode("Sorry - Code Already exists");
        return store().insert(entered_);
    }

    QrnPm changed()
    {
        const auto row = stored();
        if (!row)
            refuseCode("Sorry - Code Seems to have Vanished");
        // The constructor copies designator, code and description but no recNo, so both records
        // take that of the stored row.
        atFirst_.recNo = entered_.recNo = row->recNo;
        store().save(atFirst_, entered_);
        return *row;
    }

    CodeList& list_;
    QrnPm atFirst_;
    QrnPm entered_;
};

} // namespace

CodeList::CodeList(App& running, const QString& name, const QString& title, const Designator& listed)
    : AppForm(running, name, title), designator(listed), name_(name), title_(title)
{
    rows.over(store(), range());
    rows.lines(14);
    keepCursorIn(rows);
}

void CodeList::offer(Item::List buttons, const Item& beneath, const QString& headingText)
{
    buttons.insert(buttons.end(), {Stretch(), quit()});
    layOut(heading(headingText.isEmpty() ? title_ : headingText), rows, beneath, Buttons(std::move(buttons)));
    run();
}

GridColumn<QrnPm>& CodeList::codeColumn()
{
    return rows.column("Code", &QrnPm::code);
}

GridColumn<QrnPm>& CodeList::descriptionColumn()
{
    return rows.column("Description", &QrnPm::descrip).width(34);
}

GridColumn<QrnPm>& CodeList::defaultColumn()
{
    return qv::defaultColumn(store(), rows, range());
}

Control& CodeList::addButton(const CodeDialog& dialog)
{
    // The dialog is captured by value, since the caller's own may be gone by the time the button
    // is pressed.
    return primary("&Add Code", [this, dialog] { CodeEntry(*this, dialog, CodeEntry::Adding).run(); });
}

Control& CodeList::editButton(const CodeDialog& dialog)
{
    return button("&Edit Code", [this, dialog] { CodeEntry(*this, dialog, CodeEntry::Editing).run(); });
}

Control& CodeList::deleteButton()
{
    return button("&Delete",
                  rows.forCurrent([this](const QrnPm& row) { deleteFromList(store(), rows, range(), row); }));
}

Control& CodeList::printButton()
{
    // Reads the whole range from the store at each press, not just the lines that the grid has in
    // view.
    return pictureButton("print", "Print", [this] { preview(app, name_, rowsOf(store().rows(range()))); });
}

} // namespace qv
