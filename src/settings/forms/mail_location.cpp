// Which program sends mail from this workstation, through which server and in whose name.
#include "library/app_form.h"
#include "platform/os/files.h"
#include "settings/settings.h"

#include <QRegularExpression>

namespace qv {
namespace {

// Works on copies of the three workstation settings, so quitting leaves those settings as they
// were when the form opened. Folder and file name are both cut from program_ whenever they are
// shown, and so cannot disagree.
class MailLoc : public AppForm {
public:
    explicit MailLoc(App& running)
        : AppForm(running, "MAILLOC", "Location of Mail Program"), program_(app.workstation.smtpProg),
          server_(app.workstation.smtpServer), sender_(app.workstation.smtpName)
    {
        layOut(label(systemName + " Needs to know where the Mail program is located before documents"
                                  " CAN BE ISSUED ELECTRONICALLY.")
                   .width(70),
               Fields{Row{display("Location of Executable", [this] { return folder(); }).width(50),
                          pictureButton("search", "Find the Program", [this] { pick(); })},
                      display("File Name", [this] { return program_.mid(folder().size()); }).width(24)},
               label("Name or IP address of SMTP Server (e.g. 192.0.2.25 or mail.example.com)"),
               text({}, server_).named("SMTP Server"), label("Name of Sender (e.g. sales@example.com)"),
               text({}, sender_).named("Sender"), Buttons{primary("&Save", [this] { save(); }), quit()});
    }

private:
    // Everything up to and including the last colon, slash or backslash: "C:\Mail\send.exe" gives
    // "C:\Mail\", and the form shows the remaining "send.exe" as the file name. Without a
    // separator lastIndexOf gives -1, so the folder is empty and the whole text counts as the file
    // name.
    QString folder() const
    {
        static const QRegularExpression separator(R"([:\\/])");
        return program_.left(program_.lastIndexOf(separator) + 1);
    }

    void pick()
    {
        // A cancelled choice gives no path and keeps the present program.
        if (const auto path = pickFile("Directory", folder(), "Programs (*.EXE *.BAT);;All files (*)"))
            program_ = nativePath(*path);
    }

    void save()
    {
        app.workstation.smtpProg = program_;
        app.workstation.smtpServer = trimRight(server_);
        app.workstation.smtpName = trimRight(sender_);
        app.saveWorkstation();
        finish();
    }

    QString program_;
    QString server_;
    QString sender_;
};

} // namespace

void editMailLocation(App& app)
{
    // The supplied program steps in only when the configured one is not on disk and the supplied
    // one is. This must happen before the form is constructed, because that is when it takes its
    // copies.
    if (const QString supplied = app.places.programFile("MAILSEND");
        !fileExists(app.workstation.smtpProg) && fileExists(supplied))
        app.workstation.smtpProg = nativePath(supplied);
    MailLoc(app).run();
}

} // namespace qv
