/*
 * Follows the program from its command line and workstation files to the list of workshops and
 * into a new one. It covers the lock that keeps a user to one copy, the hand-over file, lists that
 * cannot be used and settings taken over from a former folder. Changes to places count from the
 * next start(), so one test can play several runs or users. The command line rules are checked
 * directly on listFolderIn(), without a run.
 */
#include "library/settings.h"
#include "platform/forms/screen.h"
#include "shell/run_test.h"

#include <QFileInfo>
#include <QWidget>

namespace qv {
namespace {

struct StartUp : RunTest {
    // The title is on the window that holds the forms, which is the parent of the one in front, so
    // a form has to be open when this is called.
    static QString mainTitle() { return ui::topWindow()->parentWidget()->windowTitle(); }

    /// From the list of workshops to the structure upgrade of a new one, agreeing to every question on the way.
    void makeNewWorkshop(const QString& code, const QString& title)
    {
        // Goes through the Add form instead of listEntry(), so the program itself derives the
        // folder and makes it. It leaves the run at the offer to upgrade the structure.
        start().in("PICKDATA").press("Add");
        user.in("NEWPROJ").type("WorkShop Number", code).type("WorkShop Title", title).press("Ok Create Me");
        user.press("Select WorkShop").answer("The data directory does not exist", Yes, "Problem");
        user.answer("Are you sure you want to do this?", Yes);
        user.in("DATAMAKE").press("Ok").answer("lose all your data", Yes).answer("Sorry to delay you", Yes);
    }
};

TEST_F(StartUp, ANewUserMakesAWorkshopSwitchesAndComesBackToIt)
{
    // A different date format in OTHER makes the switch visible: the year end reads 30/09/2023 in
    // one title and 09/30/2023 in the other.
    saveSetting(listWorkshop("OTHER").store(), &Settings::dateFormat, "US");
    makeNewWorkshop("shop 1", "Acme Widgets");

    user.in("STRUCTUR");
    EXPECT_EQ(user.reads("Message"), "System Version: 1.74  Database Version:1.29");
    user.press("Update Structure Now").answer("it could be just a data error", Yes);
    // One line for each step from 1.29 to 1.74: 74 - 29 = 45.
    EXPECT_EQ(user.reads("Progress").count("Updating structure "), 45);
    EXPECT_TRUE(user.reads("Progress").endsWith("Updating structure 1.74\nUpdate Completed"));

    user.key(Qt::Key_Return).in("MENUPROJ");
    EXPECT_EQ(user.reads("WorkShop No."), "SHOP_1");
    user.type("WorkShop No.", "").press("Save WorkShop Details").sees("WorkShop Must Be Entered", "Error");
    // Capitals replace small letters, and the space and full stop become underscores, so the code
    // is A_B_C. The folder keeps its first name, SHOP_1, as the checks below show.
    user.type("WorkShop No.", "a b.c").press("Save WorkShop Details").press("Select WorkShop").in("MENUMAIN");
    const QString title = "Quernvale WorkShop: A_B_C      Name: ACME WIDGETS Year End :30/09/2023";
    EXPECT_EQ(mainTitle(), title);
    for (const char* made : {"Attachments", "IssueLists", "DistLists"})
        EXPECT_TRUE(folderExists(places.program + "QuernData/SHOP_1/" + made)) << made;

    user.press("Switch to an Alternative WorkShop");
    select("OTHER").in("MENUMAIN");
    EXPECT_TRUE(mainTitle().endsWith("Name: OTHER WORKS Year End :09/30/2023"));
    user.press("Switch to an Alternative WorkShop");
    select("ACME WIDGETS");
    EXPECT_EQ(mainTitle(), title);
    user.escape().answer("Quit System", No, "Exit Now").escape().answer("Quit System", Yes);
    EXPECT_TRUE(user.isDone());

    // AARDVARK sorts before ACME WIDGETS, so a list that merely opened at its top would show it.
    // The entry in front has to be the workshop used last.
    listEntry("AARDVARK", "");
    start();
    EXPECT_EQ(user.reads("Description"), "ACME WIDGETS");
}

TEST_F(StartUp, ANewWorkshopGetsAFolderOfItsOwnBesideOneNamedInOtherLetters)
{
    const QString base = places.program + "QuernData/";
    // The new code is put in capitals, giving ACCOUNTS beside the existing accounts. The test
    // relies on a file system that tells the two apart.
    makeCurrentWorkshop(base + "accounts");
    const QStringList theirs = filesMatching(base + "accounts", "*");
    makeNewWorkshop("accounts", "Accounts");

    user.in("STRUCTUR");
    EXPECT_TRUE(QFileInfo(base + "ACCOUNTS/Quernvale.DBC").isFile());
    EXPECT_EQ(filesMatching(base + "accounts", "*"), theirs);
}

TEST_F(StartUp, AUserRunsOneCopyAtATime)
{
    // The user is j.smith, and the full stop becomes an underscore in the folder's name.
    const QString handle = places.program + "j_smith/Quernvale.HDL";
    start();
    EXPECT_TRUE(FileLock::isHeld(handle));
    user.escape().answer("Exit Quernvale", Yes, "Leave Now");
    EXPECT_FALSE(fileExists(places.program + "Quernvale.INI"));

    // Takes the lock as a first copy would, which works because the earlier run has ended. It is
    // held to the end of the test, so the last start shows that another user is not kept out by
    // it.
    const auto firstCopy = FileLock::take(handle, FileLock::Exclusive);
    start().sees("It is Probably Already Loaded", "Error");
    EXPECT_TRUE(user.isDone());

    places.userName = "another";
    start().in("PICKDATA");
}

TEST_F(StartUp, AUserMayBearTheProgramsName)
{
    // Users' folders stand beside the program file, and here the two names differ only in a
    // capital letter. The run must reach the list all the same.
    writeFile(places.programFile("Quernvale"), "the program");
    places.userName = "quernvale";
    start().in("PICKDATA");
}

TEST(CommandLine, OnlyALeadingPNamesTheListsFolder)
{
    // Backslashes are turned into slashes and a closing slash is added.
    EXPECT_EQ(listFolderIn({"-pS:\\SHOP\\LISTS"}), "S:/SHOP/LISTS/");
    // A quoted path that was split at its space is joined again from both arguments.
    EXPECT_EQ(listFolderIn({"-P'/srv/My", "Lists'"}), "/srv/My Lists/");
    // The option counts in first place only, so here it is ignored.
    EXPECT_EQ(listFolderIn({"x", "-P/srv"}), std::nullopt);
}

TEST_F(StartUp, AHandOverWinsOverTheCommandLineOnce)
{
    Places before = places;
    before.workshopList = folder / "handed over/";
    // The hand-over file holds the path of the list's folder. The start reads it in preference to
    // the -P argument and then removes it, so it counts for one run.
    writeFile(places.program + "Quernvale.PAR", before.workshopList.toUtf8());

    start({"-P" + folder / "named"}).in("PICKDATA");
    EXPECT_TRUE(fileExists(before.workshopList + "QuernFiles.DBC"));
    EXPECT_FALSE(folderExists(folder / "named"));
    EXPECT_FALSE(fileExists(places.program + "Quernvale.PAR"));
}

TEST_F(StartUp, AListThatCannotBeUsedEndsTheRun)
{
    // A plain file stands where a folder would be needed, so file/lists cannot be made.
    writeFile(folder / "file", "");
    start({"-P" + folder / "file/lists"}).sees("Unable to use the location specified as a parameter");
    EXPECT_TRUE(user.isDone());

    // Here the folder is fine but the list's content is damaged. The run ends too, with a message
    // that suggests a lock.
    writeFile(makeFolder(places.workshopList) + "QuernFiles.DBC", QByteArray(4096, 'x'));
    start().sees("It seems to be locked!");
    EXPECT_TRUE(user.isDone());
}

TEST_F(StartUp, FormerSettingsAreAdoptedAndDamagedOnesOnlyReported)
{
    places.formerSettings = makeFolder(folder / "former");
    // The damaged file is still moved: it disappears from the former folder and arrives with its
    // 300 bytes unchanged.
    writeFile(places.formerSettings + "Quernvale.INI", QByteArray(300, '\0'));

    start().sees("", "Error").in("PICKDATA");
    EXPECT_FALSE(fileExists(places.formerSettings + "Quernvale.INI"));
    EXPECT_EQ(readFile(places.program + "Quernvale.INI").size(), 300);
}

} // namespace
} // namespace qv
