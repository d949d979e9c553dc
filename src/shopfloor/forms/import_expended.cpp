// Choosing and importing a workbook of expended hours.
#include "library/app_form.h"
#include "platform/os/files.h"
#include "shopfloor/expended_hours.h"
#include "shopfloor/shopfloor.h"

namespace qv {
namespace {

constexpr Rgb unmatchedYellow{255, 255, 0};

class ImportExpended : public AppForm {
public:
    explicit ImportExpended(App& running)
        : AppForm(running, "IMPORTEXPENDED", "Import 'Expended Hours' from spreadsheet")
    {
        layOut(heading("Import 'Expended Hours' "),
               Fields{display("Location of Import File:", [this] { return nativePath(location); }).width(60),
                      Row{text("File Name", fileName).maxLength(50).width(44), display("Type", type).width(5),
                          pictureButton("search", "Select File", [this] { pick(); })}},
               Buttons{primary("Import Data", [this] { importData(); }), closeButton});
    }

private:
    void pick()
    {
        // For the type "XLSX" this gives "XLSX (*.XLSX *.xlsx)", covering both spellings where
        // case matters. Without a type no filter is set.
        const QString filter =
            type.isEmpty() ? QString() : QString("%1 (*.%1 *.%2)").arg(type.toUpper(), type.toLower());
        // Closing the picker without a choice leaves the folder, name and type as they were.
        if (const auto picked = pickFile("File", location, filter)) {
            location = folderOf(*picked);
            // Cuts off the last suffix only: "week.12.xlsx" becomes "week.12" with the type
            // "xlsx", which importData() joins together again.
            fileName = QFileInfo(*picked).completeBaseName();
            type = QFileInfo(*picked).suffix();
        }
    }

    void importData()
    {
        require(fileName, "You Must Complete the File Name");
        // No separator is put between folder and name, so `location` has to end with one already.
        const QString file = location + fileName + (type.isEmpty() ? QString() : "." + type);
        if (!fileExists(file))
            refuseAt(fileName, "Unable to find the workbook [" + nativePath(file) + "]");
        if (!confirm("Import Expended Hours from [" + nativePath(file) + "]", "Import"))
            return;
        // One workbook object serves both the import and the marking, so the places returned by
        // the first fit the sheet that the second fills in.
        const Workbook workbook(file);
        // The import finishes before mark() begins, because its result is the argument. If it
        // fails, nothing is marked and no completion message appears.
        mark(workbook, importExpendedHours(store(), workbook, app.today()));
        warn("Import Complete", "Done");
        focus(closeButton);
    }

    // The hours are already stored by this point. A refusal to save the workbook is therefore
    // turned into a warning that says so, and the caller goes on to report completion. With no
    // unmatched rows the workbook is not saved at all.
    static void mark(const Workbook& workbook, const std::vector<Sheet::Place>& unmatched)
    {
        try {
            if (!unmatched.empty())
                workbook.saveWithFill(unmatched, unmatchedYellow);
        } catch (const Refusal& reason) {
            warn("The hours were imported, but the unmatched rows could not be marked in the workbook." + crlf +
                 reason.message());
        }
    }

    // Starts at the workstation's import folder and moves to the folder of whichever file is
    // picked.
    QString location = asFolder(app.workstation.imptPath);
    QString fileName;
    QString type = "XLSX";
    // Kept as a member because the layout places this button and importData() later moves the
    // focus to it.
    Control& closeButton = quit();
};

} // namespace

void importExpended(App& app)
{
    ImportExpended(app).run();
}

} // namespace qv
