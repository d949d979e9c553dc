// ATTACHMENTLOC: the folder in which this workstation's new documents arrive.
#include "attachments/attachments.h"
#include "platform/os/files.h"

namespace qv {
namespace {

const QString caption = QStringLiteral("Default Attachments Location");

class AttachmentLoc : public AppForm {
public:
    explicit AttachmentLoc(App& running) : AppForm(running, "ATTACHMENTLOC", caption), folder_(app.workstation.incoming)
    {
        layOut(heading(caption),
               Row{display(caption, [this] { return nativePath(folder_); }).width(56),
                   pictureButton("folder", "Select Folder", [this] { choose(); }),
                   button("Clear", [this] { folder_.clear(); })},
               Buttons{primary("Save", [this] { save(); }), quit()});
    }

private:
    void choose() { folder_ = pickFolder("Select Folder", app.places.scan).value_or(folder_); }

    void save()
    {
        app.workstation.incoming = folder_;
        app.saveWorkstation();
        finish();
    }

    QString folder_;
};

} // namespace

void editAttachmentLocation(App& app)
{
    AttachmentLoc(app).run();
}

} // namespace qv
