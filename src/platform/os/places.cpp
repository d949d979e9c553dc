// The places of each operating system.
#include "platform/os/places.h"

#include "platform/os/files.h"
#include "platform/values/refusal.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qv {

#ifdef Q_OS_WIN

Places Places::ofThisSystem()
{
    // Encoded below before it becomes part of a path, so that a separator in the name cannot add a
    // folder level.
    const QString user = qEnvironmentVariable("USERNAME");
    return {.program = asFolder(QCoreApplication::applicationDirPath()),
            .workshopList = "C:/$WorkStation/",
            .temporary = "C:/TEMP/Quernvale/" + encodedForFileName(user) + '/',
            .scan = "C:/SCAN/",
            .home = "C:/",
            .removable = "A:/",
            .formerSettings = asFolder(qEnvironmentVariable("WINDIR")),
            .userName = user};
}

QString Places::madeTemporary() const
{
    return makeFolder(temporary);
}

QString executableName(const QString& name)
{
    return name + ".EXE";
}

#else

Places Places::ofThisSystem()
{
    // The effective user, as in the owner check of madeTemporary(). An id without an account entry
    // gives null, and then the number itself, such as 1000, serves as the name.
    const passwd* account = getpwuid(geteuid());
    const QString user = account ? QString::fromLocal8Bit(account->pw_name) : QString::number(geteuid());
    const QString home = asFolder(QDir::homePath());
    const QString data = asFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    // The temporary folder's name holds the user's, since the system's temporary folder is shared.
    // The formerSettings field is not named here and so stays empty.
    return {.program = asFolder(QCoreApplication::applicationDirPath()),
            .workshopList = data + "Quernvale/WorkStation/",
            .temporary = asFolder(QDir::tempPath()) + "Quernvale-" + encodedForFileName(user) + '/',
            .scan = home + "Scan/",
            .home = home,
            .removable = home,
            .userName = user};
}

// Anybody may make a name in the system's temporary folder, so what is found there is checked before it is used.
QString Places::madeTemporary() const
{
    // Without the closing "/", which cleanPath removes: with it, lstat would follow a link and
    // report the folder behind it.
    const QByteArray name = QFile::encodeName(QDir::cleanPath(temporary));
    makeFolder(folderAbove(temporary));
    // The result is not looked at, because a folder left from an earlier run makes this fail as
    // well; the check below decides for both cases. Access is for the owner alone from the start.
    mkdir(name, S_IRWXU);
    struct stat found;
    // lstat sees a link as a link, so one in the folder's place is refused. Because chmod does
    // follow links, it comes last, when a real folder of this user's is established; it narrows
    // the rights of a folder that was there already.
    if (lstat(name, &found) != 0 || !S_ISDIR(found.st_mode) || found.st_uid != geteuid() || chmod(name, S_IRWXU) != 0)
        throw Refusal("Unable to use the temporary folder " + temporary);
    return temporary;
}

QString executableName(const QString& name)
{
    return name;
}

#endif

Places Places::under(const QString& root, const QString& userName)
{
    const QString top = asFolder(root);
    // Made at once, and used as makeFolder() spells it, because the scan folder is built on it.
    // The other folders are only named.
    const QString home = makeFolder(top + "home");
    return {.program = makeFolder(top + "program"),
            .workshopList = top + "WorkStation/",
            .temporary = top + "temporary/",
            .scan = home + "Scan/",
            .home = home,
            .removable = home,
            .userName = userName};
}

QString Places::programFile(const QString& name) const
{
    // Looked up whatever its letter case, so on Windows "tool" finds tool.exe although
    // executableName() gives "tool.EXE".
    return fileIn(program, executableName(name));
}

} // namespace qv
