/*
 * Works out the paths that the program and its updater must both arrive at, and puts a new
 * executable in place without exposing a half-written one.
 */
#include "library/program_files.h"

#include "library/app.h"
#include "library/texts.h"
#include "platform/os/files.h"

#include <QScopeGuard>
#include <QUuid>

namespace qv {

QString handleFile(const Places& places)
{
    // Where programs have no extension, a user can bear the name of one.
    const QString folder = places.program + dosFile(places.userName);
    // The underscore avoids a clash with an existing file that has the user's folder name.
    return fileIn(fileExists(folder) ? folder + '_' : folder, systemName + ".HDL");
}

QString handOverFile(const Places& places)
{
    return fileIn(places.program, systemName + ".PAR");
}

QString installedProgram(const Places& places)
{
    return places.programFile(systemName);
}

QString updaterProgram(const Places& places)
{
    return places.programFile(systemName + "Updater");
}

QString waitingProgram(const Places& places, const QString& updateLocation)
{
    const bool isTemporary = updateLocation.startsWith(temporaryMarker);
    return fileIn(isTemporary ? places.madeTemporary() : asFolder(updateLocation), executableName(systemName));
}

void writeProgram(const QString& path, const QByteArray& bytes, const QDateTime& modified)
{
    // The draft lies in the target's own folder, so that the final replacement need not cross file
    // systems.
    QFile draft(makeFolder(folderOf(path)) + QUuid::createUuid().toString(QUuid::Id128));
    const auto tidy = qScopeGuard([&draft] { draft.remove(); });
    writeFile(draft.fileName(), bytes);
    // Appending opens the file without emptying it, and Qt sets file times only on an open file.
    if (modified.isValid() && draft.open(QFile::Append))
        draft.setFileTime(modified, QFile::FileModificationTime);
    draft.close();
    if (!draft.setPermissions(draft.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther))
        throw Refusal("Unable to write " + nativePath(path));
    replaceFile(draft.fileName(), path);
}

} // namespace qv
