#include "shell/forms/select_workshop.h"

#include "database/making.h"
#include "library/app_form.h"
#include "library/colours.h"
#include "library/workshop_record.h"

namespace qv {
namespace {

class WarnBack : public AppForm {
public:
    explicit WarnBack(App& app) : AppForm(app, "WARNBACK", "Back Up Not Done")
    {
        const Date last = app.settings.lastBackup;
        Control& ok = primary("&Ok", [this] { acknowledge(); });
        layOut(label("This project has not been backed up" + (last.isEmpty() ? "" : " since " + last.shown()) +
                     ".\r\n\r\nYou should back it up as soon as possible.\r\n\r\n"
                     "The back-up and restore features can be selected from the utilities menu.\r\n")
                   .named("Reminder")
                   .look({.ink = colour::redText, .bold = true}),
               Buttons{tick("&Don't show me this again", silenced_), Stretch(), ok});
        focus(ok);
    }

private:
    void acknowledge()
    {
        if (silenced_)
            app.changeSetting(&Settings::backupWarning, false);
        finish();
    }

    bool silenced_ = false;
};

class MenuProj : public AppForm {
public:
    MenuProj(App& app, const Opener& editor, const QString& proposedTitle)
        : AppForm(app, "MENUPROJ", "Select WorKShop"), code_(nameOf(app.workshop().folder()).toUpper()),
          title_(proposedTitle)
    {
        const auto isSaved = [this] { return isSaved_; };
        const auto edit = [this, editor] {
            editor(this->app);
            modified_ = true;
        };
        select_ = &primary("&Select WorkShop", [this] { select(); }).shownWhen(isSaved);
        layOut(heading("WorkShop Selection Menu"), label([this] { return message_; }).named("Message"),
               Fields{text("WorkShop No.", code_).upper().tidied(workshopCode).readOnlyWhen(isSaved),
                      text("Title", title_).upper().width(96).readOnlyWhen(isSaved)},
               Buttons{primary("&Save WorkShop Details", [this] { save(); }).shownWhen([this] { return !isSaved_; }),
                       button("&Edit WorKShop Details", edit).shownWhen(isSaved).enabled(editor && !app.isViewOnly()),
                       *select_, quit([this] { leave(); })});
    }

private:
    void activated() override
    {
        const auto record = workshopRecord(store());
        if (!record)
            return;
        show(*record, "Click 'Select WorkShop' to continue, or 'Edit WorkShop' to set Defaults ");
        select();
    }

    void show(const QrnPj& record, const QString& message)
    {
        code_ = record.projectNo;
        title_ = record.projTitle;
        message_ = message;
        isSaved_ = true;
        focus(*select_);
    }

    void save()
    {
        const auto record =
            createWorkshopRecord(store(), workshopCode(code_), title_, templateRows<QrnPj>(app.templatesFolder()));
        app.selectWorkshop(record);
        show(record, "Click 'Select Project' to continue, or 'Edit WorkShop' to set Defaults ");
        modified_ = true;
    }

    void select()
    {
        const auto record = workshopRecord(store());
        if (!record)
            refuse("Sorry, You Musthave a WorkShop to go further", "Select a WorkShop");
        app.selectWorkshop(*record);
        if (app.settings.backupIsOverdue(app.today()))
            WarnBack(app).run();
        finish();
    }

    /// Whatever the answer, a selected workshop never goes on without its own settings.
    void leave()
    {
        if ((modified_ || app.project.isBlank()) &&
            confirm("You May Have Modified The WorkShop Details.\nDo you want to apply them from Now",
                    "Modified Details"))
            app.selectWorkshop(workshopRecord(store()).value_or(QrnPj()));
        app.reloadSettings();
        close();
    }

    Text<10> code_;
    Text<80> title_;
    QString message_ = "Complete WorkShop No. & Title - Then Click on 'Save WorkShop Details' to Save.";
    bool isSaved_ = false;
    bool modified_ = false;
    Control* select_ = nullptr;
};

} // namespace

void selectWorkshopRecord(App& app, const Areas& areas, const QString& proposedTitle)
{
    MenuProj(app, areas.editWorkshop, proposedTitle).run();
}

} // namespace qv
