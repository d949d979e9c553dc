// The fixture of tests that run the whole program on a workstation of its own.
#pragma once

#include "database/making.h"
#include "library/workshop_record.h"
#include "shell/start_up.h"
#include "shell/workshop_list.h"
#include "support/fake_desktop.h"
#include "support/scratch_folder.h"
#include "support/user.h"

#include <gmock/gmock.h>

namespace qv {

class RunTest : public testing::Test {
protected:
    RunTest() { clock.set({2024, 5, 15}); }

    /// As far as the end of the splash screen.
    User& start(const QStringList& arguments = {})
    {
        return user.opens([this, arguments] { runQuernvale(places, desktop, arguments, clock); })
            .in("AASPLASH")
            .waits();
    }

    /// A current workshop with its record, listed under its code.
    Workshop listWorkshop(const QString& code)
    {
        Workshop workshop = makeCurrentWorkshop(folder / code);
        createWorkshopRecord(workshop.store(), code, code + " WORKS");
        listEntry(code, workshop.folder());
        return workshop;
    }

    void listEntry(const QString& desc, const QString& path)
    {
        openWorkshopList(places.workshopList).insert(DtaFiles{.desc = desc, .path = path});
    }

    User& select(const QString& desc)
    {
        user.in("PICKDATA").grid().select(desc);
        return user.press("Select WorkShop");
    }

    ScratchFolder folder;
    Places places = Places::under(folder.path(), "j.smith");
    FakeDesktop desktop;
    Clock clock;
    User user;
};

} // namespace qv
