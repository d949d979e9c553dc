/*
 * Sets up one workshop through the forms, saves its settings as defaults and checks that a second
 * one starts out with them. It is a single long run in which order matters: what is checked in
 * SECOND has to be entered in FIRST before the defaults are saved. makeWorkshop() serves both,
 * taking the program from the main menu of one workshop to the saved record of a new one.
 */
#include "library/administrator.h"
#include "shell/run_test.h"
#include "support/sample_logo.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct SettingUp : RunTest {
    /// From the list of workshops, until the new one has its record.
    User& makeWorkshop(const QString& code)
    {
        // The entry goes straight into the list's database while the program is running, so it
        // must be there before Switch brings the list up.
        listEntry(code, makeFolder(folder / code));
        user.press("Switch to an Alternative WorkShop");
        select(code).press("Ok").answer("lose all your data", Yes).answer("Sorry to delay you", Yes);
        user.press("Update Structure Now").answer("just a data error", Yes).press("Done");
        // Stops right after saving, so that the caller can either edit the details or go on to the
        // menu.
        return user.in("MENUPROJ").press("Save WorkShop Details");
    }
};

TEST_F(SettingUp, ANewWorkshopIsSetUpAndBecomesThePatternForTheNext)
{
    const QString logo = writeSampleLogo(folder / "logo.jpg");
    // makeWorkshop() starts from a main menu, so the run first needs a finished workshop to be in.
    listWorkshop("OLD");
    start();
    select("OLD");
    makeWorkshop("FIRST").press("Edit WorKShop Details").in("EDITPROJ");
    user.type("Title", "Quern Engineering").press("Change Report Logo").picks(logo).tick("Sat");
    user.type("Label for Part/Drawing No.", "Our Part").press("Set Administrator Password");
    user.type("New Password", "anvil").type("Confirm Password", "anvil").press("Save Password");
    user.tick("Use 'Simple' work scheduling", false);
    // Four quarter hours go to the normal shift, but just one to the alternate shift, which
    // applies on Friday. That sets Friday apart and shows as the gap in fifth place of the pattern
    // read back below.
    for (const char* time : {"08:00", "08:15", "08:30", "08:45"})
        user.press(QString("Normal ") + time);
    user.press("Alternate 08:00").choose("Alternate Shift Applies on", "Friday").press("Save WorkShop Details");
    EXPECT_TRUE(user.in("MENUMAIN").has("Reschedule Jobs"));
    EXPECT_EQ(shiftPattern(Workshop(folder / "FIRST").store()).simplified(), "DDDD D");

    user.press("Other Utilities").press("VAT Rates").press("Add Code");
    user.type("Code", "s").type("Description", "Standard").type("Rate", "20").press("Save New VAT Rate");
    user.grid().click("Default");
    // The heading comes from the title typed for FIRST, and the typed rate of 20 is printed with
    // two decimals.
    EXPECT_THAT(user.press("Print").readsPreview(),
                AllOf(HasSubstr("Quern Engineering"), HasSubstr("Standard"), HasSubstr("20.00")));
    user.escape().press("Delivery Note Distribution");
    for (const char* copy : {"Customer", "Accounts"})
        user.press("Add Recipient").grid().type("Description", copy);
    // The defaults are taken at this point, so whatever SECOND is to inherit has to be entered
    // above.
    user.escape().press("Save Settings as Defaults").answer("Save current WorkShop settings", Yes);
    user.sees("Saved WorkShop Settings").escape();

    // Goes on without editing any details, so the values read from here on come from the defaults.
    EXPECT_TRUE(makeWorkshop("SECOND").press("Select WorkShop").has("Reschedule Jobs"));
    user.press("Other Utilities").press("Change WorkShop Details");
    EXPECT_EQ(user.reads("Normal Working Days"), "6");
    EXPECT_EQ(user.reads("Label for Part/Drawing No."), "Our Part");
    EXPECT_EQ(user.escape().press("VAT Rates").grid().cell("Default"), "Yes");
    EXPECT_THAT(user.escape().press("Delivery Note Distribution").grid().column("Description"),
                ElementsAre("Customer", "Accounts"));
    Workshop second(folder / "SECOND");
    EXPECT_EQ(workshopRecord(second.store())->logo, readFile(logo));
    // Typed in small letters for FIRST, the password is matched here in capitals.
    EXPECT_TRUE(isAdministratorPassword(second.store(), "ANVIL"));
}

} // namespace
} // namespace qv
