// Paths, files, places and the real desktop.
#include "platform/os/files.h"
#include "platform/os/places.h"
#include "platform/values/refusal.h"
#include "support/fake_desktop.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::ElementsAre;

struct Files : testing::Test {
    ScratchFolder scratch;
};

TEST(Paths, SplitAtEitherSeparator)
{
    // Blanks at the end are dropped, backslashes become slashes and one slash closes the path. An
    // empty path stays empty, as a lone slash would turn it into the root folder.
    EXPECT_EQ(asFolder("C:\\Data  "), "C:/Data/");
    EXPECT_EQ(asFolder(""), "");
    EXPECT_EQ(folderOf("C:\\Data\\a.txt"), "C:/Data/");
    EXPECT_EQ(folderOf("a.txt"), "");
    EXPECT_EQ(folderAbove("C:\\Data\\"), "C:/");
    // Above a drive's root only the bare drive is left, without a slash.
    EXPECT_EQ(folderAbove("C:\\"), "C:");
    EXPECT_EQ(folderAbove("/srv/shop/a"), "/srv/shop/");
    EXPECT_EQ(nameOf("/srv\\shop/"), "shop");
}

TEST(Paths, AStoredValueCannotLeaveItsFileName)
{
    // The percent sign is encoded too, or a value that already held %2F could not be told from an
    // encoded slash. Dots may stay: without a separator, two of them are merely part of a name.
    EXPECT_EQ(encodedForFileName("../A\\B:*?\"<>|%\t é&"), "..%2FA%5CB%3A%2A%3F%22%3C%3E%7C%25%09 é&");
}

TEST_F(Files, AreFoundAndReplacedWhateverTheirCase)
{
    writeFile(makeFolder(scratch / "Shop") + "sales.dta", "old");
    // Both spellings lead to the one file, so this replaces the old text instead of adding a
    // second file beside it.
    writeFile(scratch / "SHOP\\SALES.DTA", "new");
    writeFile(scratch / "shop/[1].zip", "");
    makeFolder(scratch / "shop/folder.dta");

    EXPECT_EQ(readFile(scratch / "Shop/sales.dta"), "new");
    // The file does not exist yet, so the folder takes the spelling found on disk and the name
    // keeps the one given.
    EXPECT_EQ(fileIn(scratch / "shop", "New.TXT"), scratch / "Shop/New.TXT");
    // The folder called folder.dta fits the pattern too, but only files are listed.
    EXPECT_THAT(filesMatching(scratch / "shop", "*.DTA"), ElementsAre(scratch / "Shop/sales.dta"));
    // Brackets stand for themselves here, not for a set of characters as in shell patterns.
    EXPECT_THAT(filesMatching(scratch / "shop", "[1].*"), ElementsAre(scratch / "Shop/[1].zip"));
    EXPECT_FALSE(fileExists(scratch / "Shop/*.dta"));
    EXPECT_FALSE(fileExists(scratch / "Shop"));
    EXPECT_FALSE(folderExists(""));
    EXPECT_EQ(located("Q:\\nowhere\\"), "Q:/nowhere/");
}

TEST_F(Files, AFolderThatTheUserNamesIsMadeAsSpelt)
{
    writeFile(makeFolder(scratch / "QuernData/accounts") + "ledger.txt", "theirs");
    EXPECT_TRUE(folderExists(scratch / "QUERNDATA/ACCOUNTS"));
    // A folder named by the user has to match letter for letter, so the existing accounts is not
    // taken for ACCOUNTS.
    EXPECT_FALSE(folderExists(scratch / "QUERNDATA/ACCOUNTS", NamedBy::User));

    // The parent is still found whatever its case; the last part is made as spelt. From here on
    // two folders differ only in case, and an exact match has to win over a loose one.
    EXPECT_EQ(makeFolder(scratch / "QUERNDATA\\ACCOUNTS", NamedBy::User), scratch / "QuernData/ACCOUNTS/");
    EXPECT_TRUE(folderExists(scratch / "QUERNDATA/ACCOUNTS", NamedBy::User));
    EXPECT_EQ(fileIn(scratch / "QuernData/ACCOUNTS", "Ledger.TXT"), scratch / "QuernData/ACCOUNTS/Ledger.TXT");
    EXPECT_THAT(filesMatching(scratch / "QuernData/accounts", "*"),
                ElementsAre(scratch / "QuernData/accounts/ledger.txt"));
}

TEST_F(Files, AFailedCopyLeavesTheDestinationWhole)
{
    writeFile(scratch / "a", "first");
    // The copy makes the missing folder new, whereas writeFile below refuses a folder that is not
    // there.
    copyFile(scratch / "a", scratch / "new/b");
    copyFile(scratch / "a", scratch / "a");

    EXPECT_THROW(copyFile(scratch / "missing", scratch / "new/b"), Refusal);
    EXPECT_THROW(copyFile("/proc/self/mem", scratch / "new/b"), Refusal); // opens, but cannot be read
    EXPECT_THROW(writeFile(scratch / "missing/c", "x"), Refusal);
    EXPECT_EQ(readFile(scratch / "new/b"), "first");
    EXPECT_EQ(readFile(scratch / "a"), "first");
    // One file means that the failed copies left no partial or temporary file beside b.
    EXPECT_EQ(filesMatching(scratch / "new", "*").size(), 1);
}

TEST_F(Files, FoldersAreComparedAfterResolving)
{
    QFile::link(makeFolder(scratch / "shop"), scratch / "link");

    EXPECT_TRUE(isSamePlace(scratch / "link/", scratch / "shop/../SHOP"));
    // The part that does not exist yet is kept as written, after the part that does exist has been
    // resolved through the link.
    EXPECT_TRUE(isInside(scratch / "link/not/yet", scratch / "shop"));
    // Comparing leading characters alone would put shop2 inside shop; the match has to end at a
    // separator.
    EXPECT_FALSE(isInside(scratch / "shop2", scratch / "shop"));
}

TEST_F(Files, TheTemporaryFolderIsPrivateAndNeverALink)
{
    Places places = Places::under(scratch.path());
    EXPECT_FALSE(QFile::permissions(places.madeTemporary()) & (QFile::ReadGroup | QFile::ReadOther));

    QFile::link(places.home, scratch / "planted");
    // The slash at the end matters: with it, the system's own calls look through the link and
    // report the folder behind it.
    places.temporary = scratch / "planted/";
    EXPECT_THROW(places.madeTemporary(), Refusal);
}

TEST_F(Files, TheDesktopPassesANameWholeAndReportsAFailedOpening)
{
    const QString document = scratch / "a; $(b) 100%.txt";
    writeFile(document, "");
    // Stands in for the system's opener: it writes its first argument to a file beside itself and
    // fails with 3. The name holds a blank, a semicolon and $(b), which a shell would split or run
    // if the path went through one.
    writeFile(scratch / "xdg-open", "#!/bin/sh\nprintf %s \"$1\" > \"$0.asked\"\nexit 3\n");
    QFile::setPermissions(scratch / "xdg-open", QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray searchPath = qgetenv("PATH");
    // The search path holds nothing but the scratch folder, so no real opener can start. The
    // script still works, as its shell is named in full and printf is built into the shell.
    qputenv("PATH", scratch.path().toUtf8());
    SystemDesktop desktop;

    EXPECT_FALSE(desktop.openFile(document));
    EXPECT_FALSE(desktop.openWebPage("file:///etc/passwd"));
    qputenv("PATH", searchPath);
    // Also shows that the file address never reached the script, which would have overwritten the
    // name.
    EXPECT_EQ(readFile(scratch / "xdg-open.asked"), document.toUtf8());
    EXPECT_TRUE(desktop.copyFiles({document}));
    EXPECT_TRUE(desktop.printerNames().contains("PDF file"));
}

} // namespace
} // namespace qv
