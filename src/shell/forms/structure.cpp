#include "shell/forms/structure.h"

#include "database/upgrade.h"
#include "library/app_form.h"
#include "platform/os/files.h"

namespace qv {
namespace {

class Structur : public AppForm {
public:
    explicit Structur(App& app) : AppForm(app, "STRUCTUR", "Updating Database Structure")
    {
        if (structureOf(store()) == Structure::Newer) {
            app.makeViewOnly();
            stage_ = Over;
            report_ = "This copy of " + systemName +
                      " is out-of-date.\r\nContact support to get it updated ASAP. \r\n"
                      "Your User Rights Have been set to View Only.\r\n";
        }
        const auto at = [this](Stage stage) { return [this, stage] { return stage_ == stage; }; };
        layOut(display({}, [this] { return message_; }).named("Message").width(76),
               display({}, [this] { return nativePath(this->app.workshop().folder()); }).named("Folder").width(76),
               display({}, [this] { return report_; }).named("Progress").lines(12).showsEnd(),
               Buttons{primary("Update Structure Now", [this] { doIt(); }).shownWhen(at(Offered)),
                       button("Do &Not Update Structure Now", [this] { close(); }).shownWhen(at(Offered)),
                       done_.shownWhen(at(Over)), button("Exit System", [] { endProgram(); })});
    }

private:
    /// One who answers No stays at Asked, where the only way on is out.
    enum Stage { Offered, Asked, Over };

    void doIt()
    {
        stage_ = Asked;
        if (!confirm("Are you sure you want to do this, it could be just a data error\n\nIf you are not sure, "
                     "please telephone " +
                         app.supportContact() + " first.",
                     "Are you sure"))
            return;
        message_ = "Updating Database Structure from " + storedVersion(store()) + " to " + versionText(programVersion);
        try {
            runSteps();
        } catch (const CannotLock& refusal) {
            giveUp(refusal);
        } catch (const UpgradeBlocked& refusal) {
            giveUp(refusal);
        } catch (const Refusal& refusal) {
            report_ += refusal.message();
            warn(refusal.message(), refusal.title());
        }
        stage_ = Over;
        focus(done_);
    }

    void runSteps()
    {
        upgrade(app.workshop(), app.clock, [this](const QString& version) {
            report_ += "Updating structure " + version + crlf;
            repaint();
        });
        report_ += "Update Completed";
    }

    [[noreturn]] static void giveUp(const Refusal& refusal)
    {
        warn(refusal.message(), refusal.title());
        endProgram();
    }

    Control& done_ = primary("Done", [this] { close(); });
    Stage stage_ = Offered;
    QString message_ =
        "System Version: " + versionText(programVersion) + "  Database Version:" + storedVersion(store());
    Memo report_ = "Database Structure Not up-to-date, Update It Now\r\n";
};

} // namespace

bool updateStru(App& app)
{
    if (structureOf(app.store()) != Structure::Current)
        Structur(app).run();
    return structureOf(app.store()) == Structure::Current;
}

} // namespace qv
