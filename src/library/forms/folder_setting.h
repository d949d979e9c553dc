// The form that sets one of the workstation's folders.
#pragma once

#include "library/app.h"

namespace qv {

struct FolderSetting {
    QString form;
    QString caption;
    QString Workstation::*folder;
    /// Where the folder picker opens.
    QString start;
    QString clearCaption = "&Clear";
    QString saveCaption = "&Save";
};

void editFolderSetting(App& app, const FolderSetting& setting);

} // namespace qv
