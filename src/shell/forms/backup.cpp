// Backing a workshop up, and restoring it.
#include "database/backup.h"

#include "library/selection.h"
#include "platform/os/files.h"
#include "shell/forms/maintenance.h"
#include "shell/forms/outside_folder.h"
#include "shell/forms/progress_cells.h"
#include "shell/steps.h"

namespace qv {
namespace {

class ArchiveForm : public OutsideFolderForm {
protected:
    using OutsideFolderForm::OutsideFolderForm;

    void layOutWith(Control& runButton)
    {
        layOut(messageLine(*this, message), folderFields(cells.on(*this)), Buttons{runButton, quit()});
    }

    FileProgress showing(const QString& wording)
    {
        return [this, wording](const QString& name, int place, int count) {
            cells.show(place, count);
            say(wording.arg(name));
        };
    }

    QString archiveInFolder() const { return fileIn(folder, archiveName(app.project)); }

    ProgressCells cells;
};

class Backup : public ArchiveForm {
public:
    explicit Backup(App& app, const QString& aboutToBeRestored = {})
        : ArchiveForm(app, "BACKUP", "Back-Up Data",
                      {"Where to Back-Up to:", "Path To Back-Up To", "Workshop Ref.", "Path To Quernvale Data"}),
          aboutToBeRestored_(aboutToBeRestored)
    {
        layOutWith(primary("Back-Up Data", [this] { backUp(); }));
    }

private:
    void backUp()
    {
        cells.show(0, 1);
        message.clear();
        requireOutside("Current and Back-Up Paths are the same!");
        requireNoDatabase("Unable to Back-Up data because Quernvale Database Exists in Back-Up Path.\n\n"
                          "SELECT AN ALTERNATIVE BACK-UP PATH AND RETRY.");
        if (!aboutToBeRestored_.isEmpty() && isSamePlace(folder, aboutToBeRestored_))
            refuse("This would replace the back-up that you are about to restore.\n\n"
                   "SELECT AN ALTERNATIVE BACK-UP PATH AND RETRY.",
                   "Error");
        try {
            if (const auto archive = confirmedArchive())
                copyOut(*archive);
        } catch (const InUse&) {
            throw;
        } catch (const Refusal&) {
            message = "Back-Up Unsuccessful";
            throw;
        }
    }

    std::optional<QString> confirmedArchive()
    {
        const ExclusiveUse exclusive(app.workshop());
        if (!confirm("Back-Up this project to: " + nativePath(folder), "Confirm"))
            return std::nullopt;
        return makeArchive(app.workshop(), exclusive, app.project, showing("Compressing :%1"));
    }

    void copyOut(const QString& archive)
    {
        cells.show(1, 1);
        say("Insert Disc");
        warn("Insert Removable Disc in the Selected Drive\n(If appropriate for :" + nativePath(folder) + ")",
             "Insert Media");
        say("Copying Back-Up File...");
        rememberFolder();
        {
            const Progress copying("Copying file");
            copyFile(archive, archiveInFolder());
        }
        attempt([this] { app.changeSetting(&Settings::lastBackup, app.today()); });
        message = "Back-Up Completed";
    }

    QString aboutToBeRestored_;
};

bool heedsWarning(App& app, const QString& restoreFolder)
{
    Form form("WARNREST", "Restore Data");
    form.layOut(form.heading("You are about to RESTORE data from a back-up copy."),
                form.label("THIS WILL ERASE YOUR EXISTING DATA AND REPLACE IT WITH THE CONTENTS OF THE BACK-UP.")
                    .look({.ink = Rgb{192, 0, 0}, .bold = true}),
                form.label("Before continuing, make sure that you have a good back-up of your project as it is now\n"
                           "IN CASE THERE IS A PROBLEM READING THE COPY YOU WISH TO RESTORE NOW.\n\n"
                           "If in doubt, make a new back-up onto a new disk before continuing the restore."),
                Form::Buttons{form.cancel("&Cancel Restore"), form.button("&Ok - Continue", [&] { form.finish(); }),
                              form.button("&Make a Back-Up Now", [&] { Backup(app, restoreFolder).run(); })});
    return form.run();
}

class Restore : public ArchiveForm {
public:
    explicit Restore(App& app)
        : ArchiveForm(app, "RESTORE", "Restore Data",
                      {"Where to Restore From:", "Path To Restore From", "WorkShop Ref.", "Path To Quernvale Data"})
    {
        layOutWith(primary("Restore Data", [this] { restore(); }));
    }

private:
    void restore()
    {
        cells.show(0, 1);
        message.clear();
        requireOutside("Current and Path to Restore From are the same!");
        requireNoDatabase("Quernvale Database Exists in Path to Restore From");
        if (!fileExists(archiveInFolder()))
            refuse("Quernvale Can't find the Back-Up File:\n[" + nativePath(archiveInFolder()) + ']',
                   "Back-Up File Not Found");
        if (!heedsWarning(app, folder) || !confirm("Restore Data from Back-up"))
            return;

        const ExclusiveUse exclusive(app.workshop());
        try {
            restoreArchive(app.workshop(), exclusive, archiveInFolder(), showing("Unzipping :%1..."));
        } catch (const RestoreUnfinished& unfinished) {
            warn(unfinished.message());
            endProgram();
        } catch (const Refusal&) {
            message.clear();
            throw;
        }
        rememberFolder();
        say("Restore Completed");
        endProgram();
    }
};

} // namespace

void backUpWorkshop(App& app)
{
    Backup(app).run();
}

void restoreWorkshop(App& app)
{
    Restore(app).run();
}

} // namespace qv
