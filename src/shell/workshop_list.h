// The workstation's list of workshops: a description and a data folder for each. It never touches the folders.
#pragma once

#include "platform/store/store.h"

namespace qv {

// clang-format off
#define DTAFILES_FIELDS(F) \
    F(Text<60>, desc) \
    F(Text<250>, path)
#define DTAFILES_TAGS(T) \
    T(byKey, ("DTAFILES"), &R::desc)
// clang-format on

struct DtaFiles : Record {
    DECLARE_TABLE(DtaFiles, DTAFILES_FIELDS, DTAFILES_TAGS)
};

/// The description of an entry that is still to be completed.
inline const QString newDatabase = QStringLiteral("<NEW DATABASE>");

/// Makes the folder and the list when they are missing. `isDefault` says that the user did not name the folder.
Store openWorkshopList(const QString& folder, bool isDefault = true);

/// Refuses a description or a path with which a listed one begins.
DtaFiles addWorkshopEntry(Store& list, const Text<60>& desc, const Text<250>& path);
/// The one entry that is still to be completed, added when there is none.
DtaFiles placeholderEntry(Store& list);

/// Every entry that names the old folder then names the new one.
void repointWorkshopEntries(Store& list, const QString& oldFolder, const QString& newFolder);

/// Refuses a path on a diskette drive, and a description that another entry has.
DtaFiles changeWorkshopEntry(Store& list, const DtaFiles& edited);

} // namespace qv
