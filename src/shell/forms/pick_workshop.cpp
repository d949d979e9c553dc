#include "shell/forms/pick_workshop.h"

#include "library/dialogs.h"
#include "platform/os/files.h"
#include "shell/forms/workshop_list_dialogs.h"
#include "shell/steps.h"

#include <QSysInfo>

namespace qv {
namespace {

QString withLastSeparator(const QString& path)
{
    return path.trimmed().endsWith(':') ? path : nativePath(asFolder(path));
}

class PickData : public AppForm {
public:
    PickData(App& app, const Areas& areas, Store& list) : AppForm(app, "PICKDATA", "Pick WorkShop"), list_(list)
    {
        entries_.over(list_, DtaFiles::byKey());
        entries_.column("Description", &DtaFiles::desc).width(58);
        entries_.onRow([this](const DtaFiles& entry) { showUnlessEditing(entry); });
        const Action selectCurrent = entries_.forCurrent([this](const DtaFiles& entry) { select(entry); });
        entries_.onChoose(selectCurrent);
        entries_.goTo(list_.find<DtaFiles>(app.workstation.lastProject));

        layOut(Row{heading("WorkShop Databases Available from This Workstation"), Stretch(), heading(systemName)},
               Tiles(2, {entries_.lines(14).enabledWhen(browsing_), details()}),
               Buttons{primary("&Select WorkShop", selectCurrent).enabledWhen([this] {
                           return browsing_() && !shown_.path.isBlank();
                       }),
                       button("&Add", [this] { add(); }).enabledWhen(browsing_),
                       button("&Edit", entries_.forCurrent([this](const DtaFiles& entry) {
                           edit(entry);
                       })).enabledWhen(browsing_),
                       button("&Delete", entries_.forCurrent([this](const DtaFiles& entry) {
                           remove(entry);
                       })).enabledWhen(browsing_),
                       button("&Find", [this] { find(); }).enabledWhen(browsing_), Stretch(),
                       button("System &Updates...", opening(app, areas.systemUpdates)), quit([this] { leave(); })});
    }

    DtaFiles chosen;

private:
    Item details()
    {
        const auto editing = [this] { return !browsing_(); };
        return Column{
            Fields{text("Description", shown_.desc).upper().width(78).readOnlyWhen(browsing_),
                   Row{text("Data Path", shown_.path).width(78).tidied(withLastSeparator).readOnlyWhen(browsing_),
                       pictureButton("search", "Choose Folder", [this] { chooseFolder(); }).shownWhen(editing)},
                   Buttons{primary("&Save", [this] { save(); }).shownWhen(editing),
                           button("&Abandon Changes", [this] { abandon(); }).shownWhen(editing)}},
            Stretch(), label(programRelease() + '\n' + QSysInfo::prettyProductName()).named("Version")};
    }

    void activated() override
    {
        if (browsing_())
            focus(entries_);
    }

    void showUnlessEditing(const DtaFiles& entry)
    {
        if (browsing_())
            shown_ = entry;
    }

    void select(const DtaFiles& entry)
    {
        if (entry.path.isBlank() || !(folderExists(entry.path, NamedBy::User) || madeOnRequest(entry.path)))
            return;
        chosen = entry;
        finish();
    }

    bool madeOnRequest(const QString& folder)
    {
        if (!confirm("The data directory does not exist\n\nThis is not normal, and may indicate your network is not "
                     "functioning correctly.\n\nDo not click 'Ok' unless you were expecting this - call " +
                         app.supportContact() + " instead.",
                     "Problem") ||
            !confirm("Are you sure you want to do this?"))
            return false;
        attempt([&] { makeFolder(folder, NamedBy::User); });
        if (!folderExists(folder, NamedBy::User))
            refuse("System Problem - Unable to Access/Create Folder", "Error");
        return true;
    }

    void add()
    {
        if (isBlank(app.workstation.basePath))
            return focus(entries_);
        const auto entry = addWorkshop(list_, app.workstation.basePath);
        if (entries_.goTo(entry) && entry->desc == newDatabase)
            edit(*entry);
    }

    void edit(const DtaFiles& entry)
    {
        edited_ = shown_ = entry;
        focus(shown_.desc);
    }

    void chooseFolder()
    {
        if (const QString folder = selDirDlg(shown_.path); !folder.isEmpty())
            shown_.path = nativePath(folder);
    }

    void save()
    {
        if (shown_.desc.startsWith(newDatabase))
            refuseAt(shown_.desc, "You must change the description to something more meaningful!", "Error");
        shown_ = changeWorkshopEntry(list_, shown_);
        stopEditing();
    }

    void abandon()
    {
        if (shown_.desc.startsWith(newDatabase))
            refuseAt(shown_.desc, "You must change the WorkShop description to something more meaningful.", "Error");
        shown_ = *edited_;
        stopEditing();
    }

    void stopEditing()
    {
        edited_.reset();
        entries_.goTo(shown_);
        focus(entries_);
    }

    void remove(const DtaFiles& entry)
    {
        if (!confirm("Are You Sure", "Delete WorkShop"))
            return;
        list_.erase(entry);
        entries_.goTo(list_.last(DtaFiles::byKey().endingAt(entry.desc)));
        focus(entries_);
    }

    void find() { entries_.goTo(findWorkshop(list_, entries_.current())); }

    void leave()
    {
        if (confirm("Exit " + systemName, "Leave Now"))
            close();
    }

    Store& list_;
    Grid<DtaFiles> entries_{*this, "WorkShops"};
    DtaFiles shown_;
    std::optional<DtaFiles> edited_; ///< as it was when edit mode began
    const Condition browsing_ = [this] { return !edited_; };
};

} // namespace

std::optional<DtaFiles> pickWorkshop(App& app, const Areas& areas, bool listIsDefault)
{
    Store list = openWorkshopList(app.places.workshopList, listIsDefault);
    PickData form(app, areas, list);
    return form.run() ? std::optional(form.chosen) : std::nullopt;
}

} // namespace qv
