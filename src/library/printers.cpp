/*
 * Settles which printer a job goes to and lets the user change it. One dialog serves three
 * choices, each of which hands in the variable to overwrite: the workstation's printer, its PDF
 * printer or the temporary one. currentPrinter looks at the temporary one first, so a new
 * workstation printer takes effect only once that has been cleared.
 */
#include "library/printers.h"

#include "platform/forms/form.h"

namespace qv {
namespace {

class PrinterDialog : public Form {
public:
    // A proposed printer that is not in the list gives way to the first one, so the list must not
    // be empty.
    PrinterDialog(const QString& title, const QStringList& names, const QString& proposed)
        : Form("PRINTER", title), printer(names.contains(proposed) ? proposed : names.first())
    {
        Choices choices;
        for (const QString& name : names)
            choices.push_back({name, {}});
        const auto choose = [this] { finish(); };
        layOut(Column{list("Printer", printer, [choices] { return choices; }).width(44).lines(7).onDoubleClick(choose)},
               Buttons{primary("&OK", choose).byDefault(), cancel("Cancel")});
    }

    QString printer;
};

/// Leaves `choice` as it is when the user cancels.
bool choosePrinter(const App& app, const QString& title, const QString& proposed, QString& choice)
{
    PrinterDialog dialog(title, app.desktop.printerNames(), proposed);
    if (!dialog.run())
        return false;
    choice = dialog.printer;
    return true;
}

} // namespace

QString currentPrinter(const App& app)
{
    if (!app.temporaryPrinter.isEmpty())
        return app.temporaryPrinter;
    const QString& stored = app.workstation.printerName;
    // The system's default is asked for at each call, so a later change of it is followed.
    return isBlank(stored) || stored == "DEFAULT" ? app.desktop.defaultPrinter() : stored;
}

bool setPrinter(App& app)
{
    if (!choosePrinter(app, "Select Printer", currentPrinter(app), app.workstation.printerName))
        return false;
    // Cleared only after OK: left in place it would hide the new choice, while a cancelled dialog
    // keeps it in force.
    app.temporaryPrinter.clear();
    app.saveWorkstation();
    return true;
}

bool setAcrobatPrinter(App& app)
{
    QString& acrobat = app.workstation.acrobat;
    // Dropped before the dialog opens, so it is gone even when the user cancels.
    app.temporaryPrinter.clear();
    if (!choosePrinter(app, "Select PDF Printer", isBlank(acrobat) ? pdfFilePrinter : acrobat, acrobat))
        return false;
    app.saveWorkstation();
    return true;
}

bool tmpPrinter(App& app)
{
    // The choice stays in force for later jobs until it is cleared, as a PDF output does.
    return choosePrinter(app, "Print", currentPrinter(app), app.temporaryPrinter);
}

QString printerAdvice()
{
    return QStringList{systemName + " is unable to print",
                       "THERE ARE A NUMBER OF POSSIBLE REASONS FOR THIS:",
                       "",
                       "A) THE PRINTER MAY NOT BE CONNECTED, OR MAY BE OUT OF PAPER.",
                       "B) THE DRIVER MAY BE CORRUPTED, ON LOCATED ON ANOTHER MACHINE.",
                       "C) YOU MAY HAVE A DEFAULT PRINTER SET FOR " + systemName +
                           " which conflicts with your current selection.",
                       "",
                       "PLEASE CHECK OR TRY ANOTHER PRINTER - OR RESET YOUR " + systemName + " default and try again.",
                       "",
                       "IF NONE OF THE ABOVE WORK, CONTACT YOUR IT SUPPORT"}
        .join(crlf);
}

} // namespace qv
