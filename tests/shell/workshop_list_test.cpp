/*
 * Works the list of workshops as a user does: adding, editing, deleting, finding and selecting
 * entries. The fixture fills the list with three entries and starts the program, so a test begins
 * with the list in front and the first entry current. The folders of these entries are not made,
 * which matters once one is selected.
 */
#include "shell/run_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

struct WorkshopList : RunTest {
    WorkshopList()
    {
        // The folder takes the first four letters, giving ALPH, BETA and GAMM. The entries have to
        // be in the list before the start.
        for (const char* name : {"ALPHA WORKS", "BETA", "GAMMA WORKS"})
            listEntry(name, places.program + "QuernData/" + QString(name).left(4) + '/');
        start().in("PICKDATA");
    }

    std::vector<QString> listed() { return user.grid().column("Description"); }
};

TEST_F(WorkshopList, ANewEntryNeedsItsOwnFolderAndDescription)
{
    user.press("Add").type("WorkShop Number", "..").press("Ok").sees("You Must Specify a Unique WorkShop Abbreviation");
    // Both fields clash, and the description is reported first. The word alpha is just the
    // beginning of ALPHA WORKS and still counts as taken.
    user.type("WorkShop Number", "beta").type("WorkShop Title", "alpha").press("Ok");
    user.sees("A WorkShop with this Description Already Exists", "Error");
    // With the description free, the folder is what clashes: beta leads to QuernData/BETA/, which
    // is already listed.
    user.type("WorkShop Title", "delta").press("Ok").sees("An Entry For This WorkShop Already Exists", "Error");
    // Without a title the number serves as description and keeps its full stop and space, while
    // the folder's name gets underscores for both. Adding an entry makes no folder yet.
    user.escape().press("Add").type("WorkShop Number", "a.b c").press("Ok").in("PICKDATA");

    EXPECT_EQ(user.reads("Description"), "A.B C");
    EXPECT_EQ(user.reads("Data Path"), places.program + "QuernData/A_B_C/");
    EXPECT_FALSE(folderExists(places.program + "QuernData"));
}

TEST_F(WorkshopList, AnEntryCompletedByHandMustBeGivenADescription)
{
    user.press("Add").choose("Option", "2. Specify Details On WorkShop List (normally for Existing WorkShops)");
    user.press("Take Me Back").in("PICKDATA");
    EXPECT_FALSE(user.canUse("Select WorkShop"));
    // The new entry can be neither abandoned nor saved until its description has been changed, and
    // it cannot be selected meanwhile.
    user.press("Abandon Changes").sees("You must change the WorkShop description");
    user.press("Save").sees("You must change the description");
    user.type("Description", "beta").press("Save").sees("Sorry a WorkShop with this description Already Exists");
    EXPECT_EQ(user.cursor(), "Description");
    // The drive is recognised despite the leading space and the small letter.
    user.type("Description", "delta").type("Data Path", " a:\\shop").press("Save").sees("either an A: or B: drive");
    // The folder picked replaces the path typed just before.
    user.type("Data Path", places.home).press("Choose Folder").picks(places.program).press("Save");

    EXPECT_EQ(user.reads("Data Path"), places.program);
    EXPECT_TRUE(user.canUse("Select WorkShop"));
    EXPECT_THAT(listed(), ElementsAre("ALPHA WORKS", "BETA", "DELTA", "GAMMA WORKS"));
}

TEST_F(WorkshopList, AnEditIsSavedOrAbandoned)
{
    user.press("Edit").type("Description", "other").press("Abandon Changes");
    EXPECT_EQ(user.reads("Description"), "ALPHA WORKS");
    // A closing slash is added to the path on saving.
    user.press("Edit").type("Data Path", "/srv/Shop").press("Save");
    EXPECT_EQ(user.reads("Data Path"), "/srv/Shop/");
}

TEST_F(WorkshopList, DeletingMovesToTheEntryBefore)
{
    user.grid().select("BETA");
    user.press("Delete").answer("Are You Sure", Yes, "Delete WorkShop");
    EXPECT_EQ(user.reads("Description"), "ALPHA WORKS");
    EXPECT_THAT(listed(), ElementsAre("ALPHA WORKS", "GAMMA WORKS"));
}

TEST_F(WorkshopList, FindingGoesOnFromTheCurrentEntry)
{
    // ALPHA WORKS matches as well but is the current entry, so the search moves past it to GAMMA
    // WORKS.
    user.press("Find").type("Description", "works").press("Search From Current Project");
    EXPECT_EQ(user.reads("Description"), "GAMMA WORKS");
    // No description starts with the word. Searching by the end from the first entry includes that
    // entry, so it finds ALPHA WORKS.
    user.press("Find").type("Description", "works").choose("Match", "Starts").press("Search From First Project");
    user.sees("Cannot Locate Any Projects").choose("Match", "Ends").press("Search From First Project");
    EXPECT_EQ(user.reads("Description"), "ALPHA WORKS");
}

TEST_F(WorkshopList, ADescriptionTypedAndEmptiedAgainFindsAnEntryWithout)
{
    // Added while the list is already open, and the search still has to find it.
    listEntry("", places.program + "QuernData/NONE/");
    user.press("Find").choose("Match", "Starts").type("Description", "works").type("Description", "");
    user.press("Search From First Project");
    EXPECT_EQ(user.reads("Data Path"), places.program + "QuernData/NONE/");
}

TEST_F(WorkshopList, AFolderThatCannotBeMadeKeepsTheListOpen)
{
    // A plain file named QuernData stands where the parent folder should be, so making the folder
    // for BETA fails even after both questions are agreed.
    writeFile(places.program + "QuernData", "");
    select("BETA").answer("does not exist", Yes).answer("Are you sure", Yes);
    user.sees("System Problem - Unable to Access/Create Folder", "Error").in("PICKDATA");
}

} // namespace
} // namespace qv
