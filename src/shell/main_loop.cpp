/*
 * Opens the workshop that the user picks, readies its folder, shows the main menu and then goes
 * back to the list, until a pick yields nothing. mainLoop wraps workIn for each pick: a refusal is
 * shown and the list returns, while SystemLocked ends the program. The App is shared throughout
 * and holds the open workshop and the workstation's settings.
 */
#include "shell/main_loop.h"

#include "database/backup.h"
#include "library/attachment_files.h"
#include "platform/forms/program.h"
#include "platform/forms/prompts.h"
#include "platform/os/files.h"
#include "shell/forms/main_menu.h"
#include "shell/forms/make_tables.h"
#include "shell/forms/pick_workshop.h"
#include "shell/forms/structure.h"
#include "shell/steps.h"

namespace qv {
namespace {

void rememberChoice(App& app, const DtaFiles& entry, const QString& folder)
{
    app.workstation.lastProject = entry.desc;
    if (Workshop::existsIn(folder))
        app.workstation.basePath = folderAbove(folder);
    attemptAloud([&] { app.workstation.updateIniFile(folder); });
}

void tidyFolders(App& app)
{
    attempt([&] { eraseFile(app.workshop().file("TEMPDIR" + executableName(systemName))); });
    attempt([&] { eraseFile(fileIn(app.places.program, "PKZIP25.EXE")); });
    for (const QString& folder :
         {app.templatesFolder(), attachmentsFolder(app.workshop().folder()), app.places.workshopList})
        attempt([&] { makeFolder(folder); });
    attempt([&] { app.places.madeTemporary(); });
}

void workIn(App& app, const Areas& areas, const DtaFiles& entry)
{
    const QString folder = asFolder(located(entry.path));
    rememberChoice(app, entry, folder);
    // Both steps precede the test for a workshop, so that it sees the folder as a completed
    // restore leaves it.
    MaintenanceLock::clear(folder);
    finishAnyRestore(folder);
    if (!Workshop::existsIn(folder)) {
        if (!offerNewDatabase(app, folder))
            return;
        // The first call leaves basePath alone when the folder holds no workshop yet, so the
        // choice is recorded again once one has been made.
        rememberChoice(app, entry, folder);
    }
    app.openWorkshop(folder);
    if (!updateStru(app))
        return;
    tidyFolders(app);
    mainMenu(app, areas, entry.desc);
}

void endWhenLocked(const std::function<void()>& work)
{
    try {
        work();
    } catch (const SystemLocked& locked) {
        prompt(Sign::Stop, locked.message(), locked.title(), {"OK", "Cancel"});
        endProgram();
    }
}

} // namespace

void mainLoop(App& app, const Areas& areas, bool listIsDefault)
{
    while (const auto entry = pickWorkshop(app, areas, listIsDefault)) {
        // endWhenLocked is the inner wrapper, so it sees SystemLocked before attemptAloud can.
        attemptAloud([&] { endWhenLocked([&] { workIn(app, areas, *entry); }); });
        // Reached after a refusal too, since attemptAloud has caught it.
        app.closeWorkshop();
        setMainWindowTitle(systemName);
    }
}

} // namespace qv
