// ATTACHMENTLOC: the folder in which this workstation's new documents arrive.
#include "attachments/attachments.h"
#include "library/forms/folder_setting.h"

namespace qv {

void editAttachmentLocation(App& app)
{
    editFolderSetting(app, {.form = "ATTACHMENTLOC",
                            .caption = "Default Attachments Location",
                            .folder = &Workstation::incoming,
                            .start = app.places.scan,
                            .clearCaption = "Clear",
                            .saveCaption = "Save"});
}

} // namespace qv
