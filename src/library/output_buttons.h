// The picture buttons that send a document somewhere: "Preview", "Print", "PDF" and "E-mail".
#pragma once

#include "library/app_form.h"
#include "library/printing.h"

namespace qv {

/// A button without an action is left out, and so is PDF while the workstation has no PDF printer.
struct OutputActions {
    Action preview;
    Action print;
    Action pdf;
    Action email;
};

Form::Item outputButtons(AppForm& form, const OutputActions& actions);

/// Puts the PDF file on the clipboard, and then says "<noun> On Clipboard Now".
void emailDocument(App& app, const QString& noun, const Printout& printout);

} // namespace qv
