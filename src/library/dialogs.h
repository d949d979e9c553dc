// Small forms and parts of forms that many areas use.
#pragma once

#include "library/app_form.h"

namespace qv {

/// A list from which one row is chosen, by its button or a double-click. Give `rows` its source and columns, then
/// offer() it; or lay it out with selectButton() where there is more to show.
template <class R> class Picker : public Dialog<R> {
public:
    using Dialog<R>::Dialog;

    Control& selectButton(const QString& caption)
    {
        const Action choose = rows.forCurrent([this](const R& row) {
            if (!selectable || selectable(row))
                this->finish(row);
        });
        rows.onChoose(choose);
        const auto select = [this, choose] {
            if (blankWhenEmpty && rows.isEmpty())
                return this->finish(R());
            choose();
        };
        return this->primary(caption, select).enabledWhen([this] { return !selectable || selectable(rows.row()); });
    }

    std::optional<R> offer(const QString& selectCaption)
    {
        this->layOut(rows, Form::Buttons{selectButton(selectCaption), this->quit()});
        return this->run();
    }

    Grid<R> rows{*this, "List"};
    /// When set, only rows that pass can be chosen.
    std::function<bool(const R&)> selectable;
    /// When set, Select on an empty list closes the picker with a blank row; otherwise it does nothing.
    bool blankWhenEmpty = false;
};

/// The first-row and last-row pictures of a register or picker.
Form::Item endButtons(Form& form, GridBase& grid);

/// A form with one long text and a Save button.
struct NotesEditor {
    QString name;
    QString title;
    QString caption;
    QString saveCaption;
    bool fixedPitch = false;
    /// When there is one, a button that puts `stamp` before the text.
    QString stampCaption;
    QString stamp;
};
/// `save` is given the text; when it refuses, the form stays open.
void editNotes(App& app, const NotesEditor& editor, Memo notes, const std::function<void(const Memo&)>& save);

/// The folder picker, starting on `current`. Gives the folder with its separator, or an empty text on cancelling.
QString selDirDlg(const QString& current, const QString& title = "Please select a folder:");

} // namespace qv
