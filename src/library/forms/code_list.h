// The family of code lists: short lists that are edited in the grid, and whose new rows start as copies.
#pragma once

#include "library/app_form.h"
#include "library/forms/stepping_back.h"
#include "library/lookups/parameters.h"

namespace qv {

/// The row before it in the grid's `range` becomes current, or the new first row.
template <class R> void deleteFromList(Store& store, Grid<R>& grid, const Range<R>& range, const R& row)
{
    store.erase(row);
    stepBackFrom(grid, store, range, row);
}

/// The "Default" tick, which at most one row of the range has.
template <class R> GridColumn<R>& defaultColumn(Store& store, Grid<R>& grid, const Range<R>& range)
{
    return grid.column("Default", &R::default_).editable().storedBy([&store, range](const R&, const R& edited) {
        store.write([&] {
            store.updateAll(range.where(&R::default_, true), [](R& row) { row.default_ = false; });
            store.update(edited, [&](R& row) { row.default_ = edited.default_; });
        });
    });
}

/// What is particular to a dialog with the boxes "Code" and "Description".
struct CodeDialog {
    QString name;
    QString heading;
    QString saveCaption;
    /// What goes under the two boxes. It binds its own to `entered`, which it may first fill from the current row.
    std::function<Form::Item(Form& form, QrnPm& entered, const QrnPm& current)> more;
    /// May refuse the entry, before anything else is tested.
    std::function<void(const QrnPm& entered)> check;
};

/// One designator's rows of the parameter table. Give `rows` its columns, then offer() it with its buttons.
class CodeList : public AppForm {
public:
    CodeList(App& app, const QString& name, const QString& title, const Designator& designator);

    /// Under the heading, which is the title unless one is given: the grid, `beneath`, and the buttons with Quit.
    void offer(Item::List buttons, const Item& beneath = {}, const QString& headingText = {});

    GridColumn<QrnPm>& codeColumn();
    GridColumn<QrnPm>& descriptionColumn();
    GridColumn<QrnPm>& defaultColumn();

    Control& addButton(const CodeDialog& dialog);
    Control& editButton(const CodeDialog& dialog);
    /// It asks nothing, and does not look for uses of the code.
    Control& deleteButton();
    /// Previews the layout that bears the form's name.
    Control& printButton();

    Range<QrnPm> range() const { return QrnPm::byKey(designator); }

    const Designator designator;
    Grid<QrnPm> rows{*this, "Codes"};

private:
    QString name_;
    QString title_;
};

} // namespace qv
