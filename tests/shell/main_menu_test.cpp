/*
 * Tests the shell's menus: leaving for another workshop, reaching the areas behind the main menu,
 * and packing the database. The areas are replaceable functions, so a test can put a counter or a
 * small form of its own in place of a real one. Packing needs the database to itself and ends the
 * program when done.
 */
#include "platform/forms/form.h"
#include "shell/forms/make_tables.h"
#include "support/shell_test.h"

namespace qv {
namespace {

TEST_F(ShellTest, SwitchingReturnsToTheCaller)
{
    user.press("Switch to an Alternative WorkShop");
    EXPECT_TRUE(user.isDone());
    EXPECT_FALSE(user.programWasEnded());
}

struct MainMenu : FormTest {
    User& open()
    {
        return user.opens([this] { mainMenu(app, areas); });
    }

    Areas areas;
};

TEST_F(MainMenu, TimesheetsNeedOperatives)
{
    int opened = 0;
    areas.timesheets = [&](App&) { ++opened; };
    open().press("Timesheets").sees("You must set up some operatives before you can do this", "Problem");
    // An empty file will do, because only its presence decides.
    writeFile(app.workshop().file("OPERATIVES.DBF"), "");
    user.press("Timesheets");
    EXPECT_EQ(opened, 1);
}

TEST_F(MainMenu, ChangedSettingsShowWhenItIsActiveAgain)
{
    areas.otherUtilities = [](App& running) {
        // One setting is changed through the running program, the other only in the store. The
        // menu must pick up both when it becomes active again.
        running.changeSetting(&Settings::simplePlan, false);
        saveSetting(running.store(), &Settings::inhibitDays, "NONE");
        Form form("SETTINGS", "Settings");
        form.layOut(Form::Buttons{form.quit()});
        form.run();
    };
    open();
    EXPECT_TRUE(user.has("Milestone Resource Analysis"));
    user.press("Other Utilities").escape();
    EXPECT_TRUE(user.has("Reschedule Jobs"));
    EXPECT_FALSE(user.has("Milestone Resource Analysis"));
    EXPECT_EQ(app.settings.inhibitDays, "NONE");
}

struct Packing : FormTest {
    Packing()
    {
        user.opens([this] { packAndReindex(app); }).in("MAKETABL");
    }
};

TEST_F(Packing, WaitsForTheOthersToLeaveAndThenEndsTheProgram)
{
    // Holds the database open like a second workstation. It is optional so that the test can close
    // it halfway through with reset().
    std::optional<Workshop> elsewhere(std::in_place, app.workshop().folder());
    user.press("Do It!").sees("unable to get exclusive use of database");
    // A refused attempt must take its lock away again, or the next one would fail on it.
    EXPECT_FALSE(fileExists(app.workshop().file("LOCKED.DCT")));

    elsewhere.reset();
    user.press("Do It!").sees("Sorry - You Now Have To Exit and ReLoad Quernvale System", "Quit");
    EXPECT_TRUE(user.programWasEnded());
}

TEST_F(Packing, ALockFileKeepsTheFormOpen)
{
    writeFile(app.workshop().file("LOCKED.DCT"), "");
    user.press("Do It!").sees("Unable to Lock System", "Error").in("MAKETABL");
}

} // namespace
} // namespace qv
