// Giving the workshop a new code, and its folder a name to match.
#include "database/renumbering.h"
#include "library/selection.h"
#include "library/workshop_record.h"
#include "platform/os/files.h"
#include "shell/forms/maintenance.h"
#include "shell/workshop_list.h"

namespace qv {
namespace {

class ChanProj : public AppForm {
public:
    explicit ChanProj(App& app) : AppForm(app, "CHANPROJ", "Change WorkShop Number"), code_(app.project)
    {
        layOut(heading("Change WorkShop Number"), messageLine(*this, message_),
               Fields{text("New WorkShop Number", code_).upper().tidied(workshopCode),
                      display("Path To Quernvale Data", [this] { return nativePath(folder_); }).width(60)},
               Buttons{primary("Change WorkShop Number", [this] { change(); }), quit()});
    }

private:
    void change()
    {
        require(code_, "WorkShop Must Be Entered", "Error");
        if (code_ == app.project)
            refuseAt(code_, "Current and New WorkShop Numbers are the same!", "Error");
        if (!Workshop::existsIn(folder_))
            refuse("Quernvale Database Does Not Exist", "Error");
        if (!confirm("Change WorkShop Number"))
            return;

        say("Changing WorkShop Number...");
        say("Changing WorkShop Number:" + QrnPj::table().name);
        message_.clear();
        renumberWorkshop(store(), app.project, code_);
        if (const auto renamed = renumberedFolder(folder_, app.project, code_))
            offerToMove(*renamed);
        say("WorkShop Number Change Completed");
        inform("Sorry - You Now Have To Exit and ReLoad Quernvale System", "Quit");
        endProgram();
    }

    void say(const QString& text)
    {
        message_ = text;
        repaint();
    }

    void offerToMove(const QString& renamed)
    {
        if (!confirm("Attempt to Change Data Location:\nFrom:" + nativePath(folder_) + "\nTo:" + nativePath(renamed),
                     "Change Data Location"))
            return;
        try {
            // Some systems would move the folder from under another workstation.
            ExclusiveUse{app.workshop()};
            app.closeWorkshop();
            moveFolder(folder_, renamed);
        } catch (const Refusal&) {
            return warn("Unable to change Data Location.\n\nIf you need to do this you will have to do it manually.");
        }
        try {
            Store list = openWorkshopList(app.places.workshopList);
            repointWorkshopEntries(list, folder_, renamed);
        } catch (const Refusal&) {
            return warn("The data has been moved, but the list of WorkShops could not be changed.\n"
                        "The new Data Path is:" +
                        nativePath(renamed));
        }
        warn("Data Location Changed on this workstation for Quernvale only.\n"
             "You must check other workstations manually.",
             "Changed");
    }

    const QString folder_ = app.workshop().folder();
    Text<10> code_;
    QString message_;
};

} // namespace

void changeWorkshopNumber(App& app)
{
    ChanProj(app).run();
}

} // namespace qv
