/*
 * Edits a copy of the one workstation folder that the setting's member pointer selects, and writes
 * it back only on Save, so that quitting leaves the workstation as it was.
 */
#include "library/forms/folder_setting.h"

#include "platform/forms/form.h"
#include "platform/os/files.h"

namespace qv {

void editFolderSetting(App& app, const FolderSetting& setting)
{
    QString folder = app.workstation.*setting.folder;
    Form form(setting.form, setting.caption);
    // When the picker gives no folder, the present one stays.
    const auto choose = [&] { folder = pickFolder("Select Folder", setting.start).value_or(folder); };
    const auto save = [&] {
        app.workstation.*setting.folder = folder;
        app.saveWorkstation();
        form.finish();
    };
    form.layOut(form.heading(setting.caption),
                Form::Row{form.display(setting.caption, [&] { return nativePath(folder); }).width(56),
                          form.pictureButton("folder", "Select Folder", choose),
                          form.button(setting.clearCaption, [&] { folder.clear(); })},
                Form::Buttons{form.primary(setting.saveCaption, save), form.quit()});
    form.run();
}

} // namespace qv
