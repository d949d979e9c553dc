#include "shell/forms/outside_folder.h"

#include "platform/os/files.h"
#include "shell/steps.h"

namespace qv {

OutsideFolderForm::OutsideFolderForm(App& app, const QString& name, const QString& title, Captions captions)
    : AppForm(app, name, title), folder(asFolder(app.workstation.exportPath)), captions_(std::move(captions))
{
}

Form::Item OutsideFolderForm::folderFields(Item progress)
{
    const auto search = [this] { folder = pickFolder(captions_.picker, folder).value_or(folder); };
    Item::List fields{display(captions_.code, app.project),
                      display(captions_.dataFolder, [path = app.workshop().folder()] { return nativePath(path); }),
                      Row{display(captions_.folder, [this] { return nativePath(folder); }).width(60),
                          pictureButton("search", "Search", search)}};
    if (progress.shape != Item::Nothing)
        fields.push_back(progress);
    return Fields(fields);
}

void OutsideFolderForm::say(const QString& text)
{
    message = text;
    repaint();
}

void OutsideFolderForm::requireOutside(const QString& same) const
{
    if (!folder.isEmpty() && isInside(folder, app.workshop().folder()))
        refuse(same, "Error");
}

void OutsideFolderForm::requireNoDatabase(const QString& found) const
{
    if (folder.isEmpty() || Workshop::existsIn(folder))
        refuse(found, "Error");
}

void OutsideFolderForm::rememberFolder()
{
    app.workstation.exportPath = nativePath(folder);
    attemptAloud([this] { app.saveWorkstation(); });
}

} // namespace qv
