/*
 * Carries the run's state from one workshop to the next. After openWorkshop() comes
 * selectWorkshop(), which takes the code and title from the record and loads the settings from the
 * open store. The view-only mark outlasts a workshop and is put on each one opened.
 */
#include "library/app.h"

#include "database/version.h"

namespace qv {

QString programRelease()
{
    return versionText(programVersion) + ' ' + subVersion;
}

// The workstation is given the member `places`, since `where` has been moved from, and today()
// needs `clock`, so both must stay declared ahead of their users.
App::App(Places where, Desktop& usersDesktop, Clock startingClock)
    : places(std::move(where)), desktop(usersDesktop), clock(std::move(startingClock)), workstation(places),
      fromDate(today()), toDate(today())
{
}

QString App::supportContact() const
{
    return isBlank(workstation.supportContact) ? "your support contact" : workstation.supportContact;
}

bool App::readWorkstation()
{
    return workstation.readIniFile(desktop.printerNames(), project);
}

void App::saveWorkstation()
{
    workstation.updateIniFile(workshop_ ? workshop_->folder() : QString(), project);
}

void App::openWorkshop(const QString& folder)
{
    closeWorkshop();
    workshop_.emplace(folder);
    store().setReadOnly(viewOnly_);
}

void App::selectWorkshop(const QrnPj& record)
{
    project = record.projectNo;
    projTitle = record.projTitle;
    reloadSettings();
}

void App::closeWorkshop()
{
    workshop_.reset();
    project = {};
    projTitle = {};
    settings = {};
    setDateOrder(settings.dateOrder());
}

void App::reloadSettings()
{
    settings = loadSettings(store());
    setDateOrder(settings.dateOrder());
}

void App::makeViewOnly()
{
    viewOnly_ = true;
    if (workshop_)
        store().setReadOnly(true);
}

} // namespace qv
