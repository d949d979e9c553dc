/*
 * Builds the small shared pieces of forms: buttons that jump to the ends of a list, an editor for
 * one long text, and a folder prompt.
 */
#include "library/dialogs.h"

namespace qv {

Form::Item endButtons(Form& form, GridBase& grid)
{
    const auto goTo = [&](void (GridBase::*end)()) {
        // The form and the grid are held by reference, so both must outlive the button.
        return [&form, &grid, end] {
            (grid.*end)();
            form.focus(grid);
        };
    };
    return Form::Row{form.pictureButton("first", "First", goTo(&GridBase::goToFirst)),
                     form.pictureButton("last", "Last", goTo(&GridBase::goToLast))};
}

void editNotes(App& app, const NotesEditor& editor, Memo notes, const std::function<void(const Memo&)>& save)
{
    // `notes` is this function's own copy, so leaving by Quit changes nothing for the caller.
    AppForm form(app, editor.name, editor.title);
    Control& box = form.memo(editor.caption, notes).width(80).lines(16);
    if (editor.fixedPitch)
        box.monospaced();
    const auto stamp = [&] {
        notes.prepend(editor.stamp);
        form.focus(notes);
    };
    // Saving comes first, so that a `save` that throws leaves the form open with the text still in
    // it.
    const auto saveAndClose = [&] {
        save(notes);
        form.finish();
    };
    form.layOut(box, Form::Buttons{form.button(editor.stampCaption, stamp).shown(!editor.stampCaption.isEmpty()),
                                   Form::Stretch(), form.primary(editor.saveCaption, saveAndClose), form.quit()});
    form.run();
}

QString selDirDlg(const QString& current, const QString& title)
{
    return pickFolder(title, current).value_or(QString());
}

} // namespace qv
