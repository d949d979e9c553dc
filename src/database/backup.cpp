/*
 * Packs a workshop's container and tables into a zip file and puts such a file back. Both
 * directions fill the staging folder first and check the container there before going on. A
 * restore then renames staging to restoring, and from that moment it has to be finished.
 * moveIntoPlace() erases the container in the restoring folder last, so finding one there tells
 * finishAnyRestore() that work is left.
 */
#include "database/backup.h"

#include "platform/os/files.h"
#include "platform/os/zip.h"

#include <QScopeGuard>

namespace qv {
namespace {

// Folders inside the workshop's. Once the first has been renamed the second, a restore will be carried through.
const QString staging = "Staging/";
const QString restoring = "Restoring/";

// Goes by extension in either case. Earlier archives lie in the same folder, and this keeps them
// out of the next one.
bool isArchived(const QString& path)
{
    static const QStringList extensions{"DBC", "DCX", "DCT", "DBF", "FPT", "CDX"};
    return extensions.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

/// The container with its journal and lock, which are never handled as plain files.
bool belongsToContainer(const QString& path)
{
    // The prefix test also takes longer names that begin with the container's, such as its
    // journal's. QUERNVALE.DCT does not match and is treated as a plain file.
    const QString name = nameOf(path).toUpper();
    return name.startsWith("QUERNVALE.DBC") || name == "QUERNVALE.LCK";
}

// Clears what an interrupted run left behind, and again when the returned guard goes. The caller
// must keep the guard in a variable, or the folder disappears at once.
auto clearedAfterwards(const QString& folder)
{
    eraseFolder(folder);
    makeFolder(folder);
    return qScopeGuard([folder] { QDir(folder).removeRecursively(); });
}

// A container that cannot be opened counts as unsound. Looking for the settings table also turns
// away an intact database that is not a workshop.
bool holdsSoundWorkshop(const QString& folder)
{
    try {
        Store container(Workshop::containerIn(folder));
        return container.isIntact() && container.hasTable(QrnPm::table().name);
    } catch (const std::runtime_error&) {
        return false;
    }
}

void copyForArchive(const QString& path, const QString& copy)
{
    try {
        Store(path).copyTo(copy);
    } catch (const Refusal&) {
        // The failed attempt may have left part of a file under that name.
        eraseFile(copy);
        copyFile(path, copy); // not a table of ours, but the user's all the same
    }
}

/// Can be run again from the start, wherever it was cut off.
void moveIntoPlace(const QString& folder)
{
    const QString source = folder + restoring;
    if (Workshop::existsIn(source)) {
        // The container goes first, then the old tables are erased and the new ones copied. The
        // source stays whole meanwhile, so a second run can repeat every step.
        Store(Workshop::containerIn(source)).copyTo(Workshop::containerIn(folder));
        for (const char* pattern : {"*.DB*", "*.CDX", "*.DC*", "*.FP*", "*.TB*", "*.BAK"})
            for (const QString& path : filesMatching(folder, pattern))
                if (!belongsToContainer(path))
                    eraseFile(path);
        for (const QString& path : filesMatching(source, "*"))
            if (!belongsToContainer(path))
                copyFile(path, fileIn(folder, nameOf(path)));
        // Marks the restore as done. If it is cut off after this line, just the leftover folder
        // remains, and the next restore clears that.
        eraseFile(Workshop::containerIn(source));
    }
    eraseFolder(source);
}

} // namespace

QString archiveName(const Text<10>& code)
{
    return encodedForFileName(code) + "(Quernvale).ZIP";
}

QString makeArchive(Workshop& workshop, const ExclusiveUse&, const Text<10>& code, const FileProgress& progress)
{
    const QStringList files = filesMatching(workshop.folder(), "*");
    const QString copies = workshop.folder() + staging;
    const auto tidy = clearedAfterwards(copies);
    for (int at = 0; at < files.size(); ++at) {
        const QString name = nameOf(files[at]);
        if (!isArchived(name))
            continue;
        // The count covers every file in the folder, including those skipped above, so the places
        // reported can jump and need not reach the count.
        if (progress)
            progress(name, at + 1, int(files.size()));
        if (belongsToContainer(name))
            workshop.store().copyTo(copies + name);
        else
            copyForArchive(files[at], copies + name);
    }
    // Has to come before createZip(), which writes under the name that the previous back-up may
    // have.
    if (!holdsSoundWorkshop(copies))
        throw Refusal("The database is damaged, so the last back-up has been kept");
    const QString archive = workshop.file(archiveName(code));
    createZip(archive, filesMatching(copies, "*"));
    return archive;
}

void restoreArchive(Workshop& workshop, const ExclusiveUse&, const QString& archive, const FileProgress& progress)
{
    const QString copy = workshop.file(nameOf(archive));
    copyFile(archive, copy);
    const ZipReader zip(copy);
    const QString extracted = workshop.folder() + staging;
    const auto tidy = clearedAfterwards(extracted);
    int place = 0;
    for (const auto& entry : zip.entries()) {
        if (progress)
            progress(entry.name, ++place, int(zip.entries().size()));
        zip.extract(entry, extracted);
    }
    if (!holdsSoundWorkshop(extracted))
        throw Refusal("Problem Unzipping File");

    // A folder left by an earlier restore would be in the way of the rename.
    eraseFolder(workshop.folder() + restoring);
    // Up to here a failure leaves the workshop's tables as they were. After the rename the restore
    // can only go forward, so a refusal is reported as RestoreUnfinished.
    moveFolder(extracted, workshop.folder() + restoring);
    try {
        moveIntoPlace(workshop.folder());
    } catch (const Refusal& refusal) {
        throw RestoreUnfinished(
            refusal.message() +
            "\n\nThe restore is not complete. It will be finished when this WorkShop is next opened.");
    }
}

void finishAnyRestore(const QString& folder)
{
    if (!Workshop::existsIn(folder) || !Workshop::existsIn(asFolder(folder) + restoring))
        return;
    Workshop workshop(folder);
    const ExclusiveUse exclusive(workshop);
    moveIntoPlace(workshop.folder());
}

} // namespace qv
