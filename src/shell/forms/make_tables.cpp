#include "shell/forms/make_tables.h"

#include "database/making.h"
#include "library/app_form.h"
#include "library/colours.h"

namespace qv {
namespace {

class DataMake : public Form {
public:
    explicit DataMake(const QString& folder) : Form("DATAMAKE", "Data Location")
    {
        layOut(heading("Create New Database").look({.ink = colour::redText, .italic = true}),
               label("Are You Sure You Want To Create A New " + systemName +
                     " Database\nIN FOLDER: " + nativePath(folder)),
               Buttons{primary("&Ok - Create The New Database", [this] { confirmTwice(); }).lines(2),
                       cancel("&No - Do Not Create The New Database\n(take me back to locate one)").lines(2)});
    }

private:
    void confirmTwice()
    {
        if (confirm("If you do this, you may very well lose all your data - please confirm that you want to make a "
                    "new database",
                    "Are you sure?") &&
            confirm("Sorry to delay you, but are you confident that you want to create a new database?",
                    "Create new Database"))
            finish();
    }
};

class MakeTabl : public AppForm {
public:
    MakeTabl(App& app, const QString& folder, bool doItNow)
        : AppForm(app, "MAKETABL", "Make Tables"), folder_(folder), doItNow_(doItNow),
          message_("Database in: " + nativePath(folder))
    {
        const auto onRequest = [this] { return !doItNow_; };
        const int half = int(captions_.size()) / 2;
        layOut(heading("Make/Index Tables"), display({}, [this] { return message_; }).width(90).named("Message"),
               Row{progressLines(0, half), progressLines(half, int(captions_.size()))},
               Buttons{primary("Do It!", [this] { doIt(); }).shownWhen(onRequest), quit().shownWhen(onRequest)});
    }

private:
    Item progressLines(int first, int end)
    {
        Item::List lines;
        for (int line = first; line < end; ++line)
            lines.push_back(display(captions_[line], [this, line] { return progress_.value(line); }).width(22));
        return Fields(lines);
    }

    void opened() override
    {
        if (doItNow_)
            doIt();
    }

    void doIt()
    {
        try {
            work();
        } catch (const Refusal& refusal) {
            doItNow_ = false;
            warn(refusal.message(), refusal.title());
            if (const auto* lock = dynamic_cast<const CannotLock*>(&refusal); lock && !lock->fileIsThere)
                endProgram();
            return;
        }
        if (doItNow_)
            return finish();
        inform("Sorry - You Now Have To Exit and ReLoad Quernvale System", "Quit");
        endProgram();
    }

    void work()
    {
        const MakingProgress progress{[this](const QString& text) { show(message_, text); },
                                      [this](int line, const QString& text) { show(progress_[line], text); }};
        if (app.hasWorkshop())
            packDatabase(app.workshop(), app.templatesFolder(), progress);
        else if (app.isViewOnly())
            refuse("Your User Rights Have been set to View Only.");
        else
            makeDatabase(folder_, app.templatesFolder(), progress);
    }

    void show(QString& line, const QString& text)
    {
        line = text;
        repaint();
    }

    const QStringList captions_ = progressCaptions();
    QString folder_;
    bool doItNow_;
    QString message_;
    QHash<int, QString> progress_;
};

} // namespace

bool offerNewDatabase(App& app, const QString& folder)
{
    if (DataMake(folder).run())
        MakeTabl(app, folder, true).run();
    return Workshop::existsIn(folder);
}

void packAndReindex(App& app)
{
    MakeTabl(app, app.workshop().folder(), false).run();
}

} // namespace qv
