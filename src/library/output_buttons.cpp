/*
 * Builds the row of output buttons from whichever actions a form supplies, and confirms when a
 * document's PDF is on the clipboard.
 */
#include "library/output_buttons.h"

namespace qv {

Form::Item outputButtons(AppForm& form, const OutputActions& actions)
{
    Form::Item::List buttons;
    const auto add = [&](const QString& icon, const QString& name, const Action& action) {
        if (action)
            buttons.push_back(form.pictureButton(icon, name, action));
    };
    add("preview", "Preview", actions.preview);
    add("print", "Print", actions.print);
    if (!isBlank(form.app.workstation.acrobat))
        add("pdf", "PDF", actions.pdf);
    add("email", "E-mail", actions.email);
    return Form::Row(std::move(buttons));
}

void emailDocument(App& app, const QString& noun, const Printout& printout)
{
    // Throws a Refusal when the copy fails, so the message appears only after success.
    copyPdfForEmail(app, printout);
    inform(noun + " On Clipboard Now", "Ready");
}

} // namespace qv
