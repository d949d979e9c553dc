// Exporting and importing invoices, and the folders that they go through.
#include "invoicing/forms/bill_forms.h"
#include "invoicing/invoicing.h"
#include "invoicing/transfer.h"
#include "invoicing/transfer_file.h"
#include "library/forms/folder_setting.h"
#include "platform/os/files.h"

namespace qv {
namespace {

const QString importCaption = QStringLiteral("Import Invoices from Remote Quernvale");

// Asks for one transfer file and takes its invoices in. The path is kept as folder, name and type:
// choose() splits a picked path into these, and import() joins them again.
class ImptBills : public AppForm {
public:
    explicit ImptBills(App& running)
        : AppForm(running, "IMPTBILLS", importCaption), folder_(app.workstation.imptPath), quit_(quit())
    {
        layOut(heading(importCaption),
               Fields{display("Location of Import File:", [this] { return nativePath(folder_); }).width(56),
                      Row{text("File Name", name_).width(44),
                          pictureButton("search", "Select File", [this] { choose(); })},
                      display("Type", [this] { return type_; }).width(5)},
               Buttons{primary("Import Data", [this] { import(); }), quit_});
    }

    // Set once receiveBills has returned, even if it skipped some documents. importBills passes it
    // on, so that the register knows whether to move to its last row.
    bool hasImported = false;

private:
    void choose()
    {
        // Both cases are offered: type "DBF" gives "File (*.DBF *.dbf)". Without a type there is
        // no filter.
        const QString filter =
            type_.isEmpty() ? QString() : QString("File (*.%1 *.%2)").arg(type_.toUpper(), type_.toLower());
        const auto path = pickFile("File", folder_, filter);
        if (!path)
            return;
        const QString name = nameOf(*path);
        // Splits at the last point, so "JAN.1.DBF" becomes name "JAN.1" and type "DBF". With no
        // point the index is -1, for which left() gives the whole name, and the type is left
        // empty.
        const auto point = name.lastIndexOf('.');
        folder_ = folderOf(*path);
        name_ = name.left(point);
        type_ = point < 0 ? QString() : name.mid(point + 1);
    }

    void import()
    {
        const QString path = located(asFolder(folder_) + name_ + (type_.isEmpty() ? QString() : '.' + type_));
        if (!fileExists(path))
            refuseAt(name_, "The file [" + nativePath(path) + "] does not exist");
        if (!confirm("Import Invoices from [" + nativePath(path) + "]", "Import"))
            return;
        // The whole file is read and checked before anything is stored, so a refusal here leaves
        // the invoices as they were.
        const auto bills = readTransferFile(app, path);
        inform("Found [" + QString::number(bills.size()) + "] Invoices to import", "Import");
        const QStringList skipped = receiveBills(store(), bills);
        hasImported = true;
        if (!skipped.isEmpty())
            warn("These were not imported, because documents raised here have the same numbers:" + crlf +
                 skipped.join(", "));
        inform("Import Complete", "Done");
        focus(quit_);
    }

    QString folder_;
    Text<50> name_;
    QString type_ = "DBF";
    // Kept so that the focus can move to Quit after an import, away from the button that would
    // start another.
    Control& quit_;
};

void editTransferFolder(App& app, const QString& form, const QString& caption, QString Workstation::*folder)
{
    // A blank setting makes the form start from the program's home folder. `folder` says which of
    // the workstation's paths is edited, so one function serves both locations.
    const QString& present = app.workstation.*folder;
    editFolderSetting(app, {form, caption, folder, isBlank(present) ? app.places.home : present});
}

} // namespace

bool exportBills(App& app)
{
    // The name is shown without its extension; sendBills adds ".DBF".
    if (!confirm("Export Invoices to [" + nativePath(asFolder(app.workstation.exptPath)) + transferFileName(app) + "]",
                 "Export"))
        return false;
    sendBills(app);
    inform("Done", "Export Completed");
    return true;
}

bool importBills(App& app)
{
    ImptBills form(app);
    form.run();
    return form.hasImported;
}

void editExportLocation(App& app)
{
    editTransferFolder(app, "EXPTLOC", "Location to Export Data to", &Workstation::exptPath);
}

void editImportLocation(App& app)
{
    editTransferFolder(app, "IMPTLOC", "Location to Import Data from", &Workstation::imptPath);
}

} // namespace qv
