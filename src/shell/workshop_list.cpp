/*
 * Keeps a table of workshops, a description with a data folder for each, in a file inside a given
 * folder. Opening comes first, as it yields the store that the other functions take. Adding an
 * entry and fetching the placeholder both look for an existing row and insert inside one write, so
 * the look and the insert belong together. Repointing and changing rewrite rows that are already
 * there. What cannot be done is thrown as a refusal that carries the user's message.
 */
#include "shell/workshop_list.h"

#include "library/app.h"
#include "platform/os/files.h"
#include "platform/values/checks.h"
#include "shell/steps.h"

namespace qv {

DEFINE_TABLE(DtaFiles, "DTAFILES", DTAFILES_FIELDS, DTAFILES_TAGS)

namespace {

Refusal unusableFolder(const QString& folder, bool isDefault)
{
    return Refusal(isDefault ? "Unable to use the default location for creating list of WorkShops.\n"
                               "Try specifying one on the command line e.g. -PS:\\APPS\\Quernvale\\"
                             : "Unable to use the location specified as a parameter on the command line\n"
                               "for creating list of WorkShops.",
                   "Folder : " + nativePath(folder) + " Does not exist.");
}

// Judged by the first two characters after trimming, in either case: " a:\data" gives "A:" and
// counts.
bool isOnDiskette(const Text<250>& path)
{
    const QString drive = path.trimmed().left(2).toUpper();
    return drive == "A:" || drive == "B:";
}

} // namespace

Store openWorkshopList(const QString& folder, bool isDefault)
{
    // The outcome of making the folder is not looked at. The check below decides, so a folder that
    // is already there passes.
    attempt([&] { makeFolder(folder); });
    if (!folderExists(folder))
        throw unusableFolder(folder, isDefault);
    try {
        return Store::freeTable<DtaFiles>(fileIn(folder, "QuernFiles.DBC"));
    } catch (const Refusal&) {
        throw Refusal("Unable to Access the list of WorkShops.\nIt seems to be locked!",
                      "File: " + nativePath(folder) + "QuernFiles.dbc is Not Available.");
    }
}

DtaFiles addWorkshopEntry(Store& list, const Text<60>& desc, const Text<250>& path)
{
    return list.write([&] {
        if (list.any(DtaFiles::byKey().beginningWith(desc)))
            throw Refusal("A WorkShop with this Description Already Exists", "Error");
        // A listed "C:\Apps\Main" refuses a new "c:\apps", but a listed "C:\Apps" does not refuse
        // a new "C:\Apps\Main".
        for (const DtaFiles& listed : list.rows(allOf<DtaFiles>()))
            if (portablePath(listed.path).startsWith(portablePath(path), Qt::CaseInsensitive))
                throw Refusal("An Entry For This WorkShop Already Exists", "Error");
        return list.insert(DtaFiles{.desc = desc, .path = path});
    });
}

DtaFiles placeholderEntry(Store& list)
{
    return list.write([&] {
        const auto listed = list.find<DtaFiles>(newDatabase);
        return listed ? *listed : list.insert(DtaFiles{.desc = newDatabase});
    });
}

void repointWorkshopEntries(Store& list, const QString& oldFolder, const QString& newFolder)
{
    list.updateAll(allOf<DtaFiles>(), [&](DtaFiles& entry) {
        // Only the listed path is put into folder form, so the caller must pass the old folder in
        // that form already.
        if (asFolder(entry.path).compare(oldFolder, Qt::CaseInsensitive) == 0)
            entry.path = nativePath(newFolder);
    });
}

DtaFiles changeWorkshopEntry(Store& list, const DtaFiles& edited)
{
    if (isOnDiskette(edited.path))
        throw Refusal(systemName + " will not allow a workshop to be created on either an A: or B: drive\n\n"
                                   "This is because it will be too slow, and very limited in size\n\n"
                                   "Select another location and retry");
    return list.update(edited, [&](DtaFiles& row) {
        // An entry saved under its own description would find itself, so the look-up is made only
        // when the description has changed.
        if (row.desc != edited.desc && list.any(DtaFiles::byKey(edited.desc)))
            refuseAt(edited.desc, "Sorry a WorkShop with this description Already Exists", "Error");
        row = edited;
    });
}

} // namespace qv
