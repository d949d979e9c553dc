/*
 * Runs the whole program on a scratch workstation and checks what happens between picking a
 * workshop in the list and reaching its main menu: locks, making the database, upgrades, view-only
 * runs and the backup reminder. A test first lists its workshops and plants files or settings,
 * then calls start(), then works the forms through select() and user. Results that must reach the
 * database are read from a store opened apart from the running program.
 */
#include "database/version.h"
#include "library/lookups.h"
#include "library/settings.h"
#include "shell/run_test.h"

namespace qv {
namespace {

struct Opening : RunTest {
    // Taking an rvalue lets a test pass the result of listWorkshop() directly. That temporary is
    // gone at the end of the statement, so it no longer has the workshop open when start() runs.
    static void markAs(Workshop&& workshop, const char* version)
    {
        changeParameter(workshop.store(), "0", "-1", [&](QrnPm& row) { row.descrip = version; });
    }
};

TEST_F(Opening, ALeftOverLockIsClearedButAHeldOneEndsTheRun)
{
    const QString shop = listWorkshop("SHOP").folder();
    // An empty lock file that no process holds must not keep the workshop closed.
    writeFile(shop + "LOCKED.DCT", "");
    start();
    select("SHOP").in("MENUMAIN").press("Switch to an Alternative WorkShop");

    // Held until the test ends, so the same selection that has just worked is now refused.
    const MaintenanceLock held(shop);
    select("SHOP").answer("System Is Locked - Try Later", "Cancel");
    EXPECT_TRUE(user.isDone());
}

TEST_F(Opening, DecliningEitherStepOfMakingGoesBackToTheList)
{
    listEntry("EMPTY", makeFolder(folder / "empty"));
    start();
    // The second question is declined here, and the check below shows that nothing had been made
    // by then.
    select("EMPTY").press("Ok").answer("lose all your data", Yes).answer("Sorry to delay you", No).escape();
    EXPECT_FALSE(Workshop::existsIn(folder / "empty"));

    // With both questions agreed the database is made at 1.29, and declining the upgrade leaves it
    // there and returns to the list.
    select("EMPTY").press("Ok").answer("lose all your data", Yes).answer("Sorry to delay you", Yes);
    user.press("Do Not Update Structure Now");
    EXPECT_EQ(storedVersion(Workshop(folder / "empty").store()), "1.29");

    select("EMPTY").press("Update Structure Now").answer("just a data error", No);
    EXPECT_FALSE(user.has("Done") || user.has("Do Not Update Structure Now"));
    user.press("Exit System");
    EXPECT_TRUE(user.isDone());
}

TEST_F(Opening, AVersionThatMatchesNoStepIsNotReportedAsUpdated)
{
    // 1.20 is lower than the 1.29 a newly made database carries, so the upgrade has to stop with a
    // message instead of claiming success.
    markAs(listWorkshop("ODD"), "1.20");
    start();
    select("ODD").press("Update Structure Now").answer("just a data error", Yes).sees("1.20 cannot be upgraded");
    EXPECT_FALSE(user.shows("Update Completed"));
    user.press("Done").in("PICKDATA");
}

TEST_F(Opening, AnUpgradeNeedsTheWorkshopToItself)
{
    markAs(listWorkshop("OLD"), "1.70");
    // Plays the other user: it stays open throughout the run, and the last check reads the
    // unchanged 1.70 through it.
    Workshop elsewhere(folder / "OLD");
    start();
    select("OLD").press("Update Structure Now").answer("just a data error", Yes).sees("in use by another User");
    EXPECT_TRUE(user.isDone());
    EXPECT_EQ(storedVersion(elsewhere.store()), "1.70");
}

TEST_F(Opening, NewerDataMakesTheRestOfTheRunViewOnly)
{
    markAs(listWorkshop("NEWER"), "1.8");
    saveSetting(listWorkshop("SHOP").store(), &Settings::backupWarning, true);
    start();
    select("NEWER");
    EXPECT_TRUE(user.shows("Your User Rights Have been set to View Only."));
    user.press("Done");

    // SHOP itself is up to date, yet the tick is refused, because picking NEWER made the whole run
    // view-only. It has to be taken back before Ok leads on to the menu.
    select("SHOP").in("WARNBACK").tick("Don't show me this again").press("Ok").sees("View Only", "Problem");
    user.tick("Don't show me this again", false).press("Ok").in("MENUMAIN");
}

TEST_F(Opening, TheBackupReminderComesAfterAWeekUntilSwitchedOff)
{
    Workshop shop = listWorkshop("SHOP");
    saveSetting(shop.store(), &Settings::backupWarning, true);
    // The clock stands at 15 May 2024, so seven days back is 8 May and brings no reminder. Eight
    // days back, further down, is 7 May, the date the reminder shows.
    saveSetting(shop.store(), &Settings::lastBackup, clock.today() - 7);
    start();
    select("SHOP").in("MENUMAIN").press("Switch");

    saveSetting(shop.store(), &Settings::lastBackup, clock.today() - 8);
    select("SHOP").in("WARNBACK");
    EXPECT_TRUE(user.shows("This project has not been backed up since 07/05/2024."));
    user.tick("Don't show me this again").press("Ok").press("Switch");
    select("SHOP").in("MENUMAIN");
}

TEST_F(Opening, ADamagedDatabaseIsReportedAndAnotherCanBePicked)
{
    listEntry("BAD", makeFolder(folder / "bad"));
    writeFile(folder / "bad/Quernvale.DBC", QByteArray(4096, 'x'));
    start();
    select("BAD").sees("", "Problem").in("PICKDATA");
}

TEST_F(Opening, ClosingTheRecordFormGoesOnOnlyWithARecordAndItsSettings)
{
    // Made without a workshop record, unlike those of listWorkshop(), so selecting it leads to the
    // record form.
    Workshop shop = makeCurrentWorkshop(folder / "NEW");
    saveSetting(shop.store(), &Settings::simplePlan, false);
    listEntry("NEW", shop.folder());
    start();
    select("NEW").in("MENUPROJ").escape().answer("You May Have Modified", Yes, "Modified Details");
    EXPECT_TRUE(user.isDone());

    start();
    // The record is saved before the form is closed, so closing goes on to the menu. Reschedule
    // Jobs shows that the simplePlan setting stored above is in force.
    select("NEW").press("Save WorkShop Details").escape().answer("You May Have Modified", No).in("MENUMAIN");
    EXPECT_TRUE(user.has("Reschedule Jobs"));
}

} // namespace
} // namespace qv
