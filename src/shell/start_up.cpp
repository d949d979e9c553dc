/*
 * Carries a run from the command line to the main loop. runQuernvale owns the App, and startUp
 * fills it in a fixed order: the list's folder, any note left for the updater, the settings, the
 * lock on the handle file, and then the support files. A waiting update is handed to the updater
 * before the main loop begins. Most steps are wrapped so that a refusal only warns, but failing to
 * get the lock stops the start.
 */
#include "shell/start_up.h"

#include "library/program_files.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"
#include "platform/os/files.h"
#include "shell/main_loop.h"
#include "shell/steps.h"
#include "shell/support/support_files.h"
#include "shell/updates.h"

namespace qv {
namespace {

constexpr qsizetype mostArguments = 9;

void showSplash()
{
    Form splash("AASPLASH", {});
    splash.makeSplash();
    splash.layOut(Form::Row{splash.picture([] { return "quernvale"; }).width(18).lines(6),
                            Form::Column{Form::Stretch(), splash.heading(systemName),
                                         splash.label("The business system of the engineering job shop"),
                                         splash.label("Version " + programRelease()), Form::Stretch()}});
    // The splash has no button, so this timer is what lets run return.
    splash.every(std::chrono::seconds(2), [&splash] { splash.finish(); });
    splash.run();
}

void takeHandOver(Places& places)
{
    const QString file = handOverFile(places);
    if (!fileExists(file))
        return;
    // Blank contents leave the list's folder as it was; otherwise the note replaces even a folder
    // named by "-P". The updater restarts the program without arguments, so the note is what
    // carries that folder over.
    if (const QString folder = asFolder(QString::fromUtf8(readFile(file))); !folder.isEmpty())
        places.workshopList = folder;
    eraseFile(file);
}

void adoptFormerSettings(const Places& places)
{
    const QString name = systemName + ".INI";
    if (places.formerSettings.isEmpty() || !fileExists(fileIn(places.formerSettings, name)))
        return;
    // The copy comes first, so that a refusal from it leaves the former settings in place.
    copyFile(fileIn(places.formerSettings, name), fileIn(places.program, name));
    eraseFile(fileIn(places.formerSettings, name));
}

/// Held for the whole run, so that a user runs one copy from a program folder.
FileLock takeHandleFile(const Places& places)
{
    std::optional<FileLock> handle;
    attempt([&] {
        makeFolder(folderOf(handleFile(places)));
        handle = FileLock::take(handleFile(places), FileLock::Exclusive);
    });
    // attempt swallows the cause, so an empty handle covers both a folder that could not be made
    // and a lock that was refused.
    if (!handle)
        throw Refusal("Unable to Access " + systemName + "\nIt is Probably Already Loaded\n\nLook on Your Taskbar",
                      "Error");
    return std::move(*handle);
}

void installSupportFiles(const Places& places)
{
    writeSupportFiles(places);
    if (!registerBarcodeFont(places))
        warn("Warning - Barcode fonts are not installed on this workstation.\n"
             "SOME PRINTED REPORTS MY NOT FORMAT PROPERLY. YOU SHOULD USE THE WINDOWS CONTROL PANEL\n"
             "TO INSTALL THE MISSING FONTS - WHICH ARE LOCATED IN THE FOLDER:\n\n" +
                 nativePath(fontsFolder(places)),
             "Possible Problem");
}

void takeUpdate(App& app, bool afterUpdater)
{
    // Handing over again would go round for ever.
    if (afterUpdater)
        warn("The update in " + app.workstation.updateLocation + " could not be installed");
    else
        attemptAloud([&] { handOverToUpdater(app); });
}

void startUp(App& app, const QStringList& arguments)
{
    const auto namedFolder = listFolderIn(arguments);
    app.places.workshopList = namedFolder.value_or(app.places.workshopList);
    setStartUpDate(app.today());
    showSplash();
    const MainWindow window(systemName);

    // Must be read before takeHandOver, which erases the file.
    const bool afterUpdater = fileExists(handOverFile(app.places));
    attemptAloud([&] { takeHandOver(app.places); });
    attemptAloud([&] { adoptFormerSettings(app.places); });
    attemptAloud([&] { app.readWorkstation(); });
    setOvertyping(!app.workstation.insertMode);
    // A named local, so that the lock lasts until mainLoop returns. The updater waits for its
    // release before replacing the program.
    const FileLock handle = takeHandleFile(app.places);
    installSupportFiles(app.places);

    if (isUpdateWaiting(app))
        takeUpdate(app, afterUpdater);
    mainLoop(app, allAreas(), !namedFolder);
}

} // namespace

bool runQuernvale(const Places& places, Desktop& desktop, const QStringList& arguments, const Clock& clock)
{
    App app(places, desktop, clock);
    const bool endedWell = runProgram([&] { startUp(app, arguments); });
    // Closes a workshop that was still open when runProgram came back.
    app.closeWorkshop();
    return endedWell;
}

std::optional<QString> listFolderIn(const QStringList& arguments)
{
    // A folder whose name has blanks may arrive in pieces.
    const QString line = arguments.mid(0, mostArguments).join(' ');
    if (!line.startsWith("-P", Qt::CaseInsensitive))
        return std::nullopt;
    // Drops one quote at either end: the arguments "-P'C:/My" and "Jobs'" join to "-P'C:/My Jobs'"
    // and give "C:/My Jobs".
    static const QRegularExpression quotes("^'|'$");
    return asFolder(line.mid(2).remove(quotes));
}

} // namespace qv
