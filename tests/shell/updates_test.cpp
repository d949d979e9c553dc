// Program updates, from a folder and from the maker's site. system/real_window.sh runs the real updater.
#include "platform/os/zip.h"
#include "shell/run_test.h"
#include "support/local_site.h"

#include <sodium.h>

namespace qv {
namespace {

// Covers updates from a folder. A start that finds a newer program there writes the hand-over
// file, starts the updater and ends the run, and the next start picks that file up.
struct Updates : RunTest {
    static void writeDated(const QString& path, const QDateTime& modified)
    {
        // Writing would reset the time, so the date is set afterwards. Opening for append keeps
        // the content.
        writeFile(path, "a program");
        QFile file(path);
        file.open(QFile::Append);
        file.setFileTime(modified, QFile::FileModificationTime);
    }

    const QString handOver = places.program + "Quernvale.PAR";
};

TEST_F(Updates, OnlyANewerProgramInTheUpdateFolderIsHandedOverAndOnlyOnce)
{
    const QString updates = makeFolder(folder / "updates");
    const QDateTime installed(QDate(2024, 1, 10), QTime(12, 0));
    writeDated(places.program + "Quernvale", installed);
    // The update folder is chosen while it is still empty, so this run has nothing to hand over.
    start().press("System Updates").press("Location").press("Select Folder").picks(updates).press("Save").escape();
    user.escape().answer("Exit Quernvale", Yes);

    // 900 milliseconds newer does not count as newer, while the full second further down does.
    writeDated(updates + "Quernvale", installed.addMSecs(900));
    start().in("PICKDATA").escape().answer("Exit Quernvale", Yes);

    writeDated(updates + "Quernvale", installed.addSecs(1));
    // If the updater cannot start, the run goes on and the hand-over file must be gone, or the
    // next start would take it for a real one.
    desktop.canStart = false;
    start().sees("Unable to start the updater").escape().answer("Exit Quernvale", Yes);
    EXPECT_FALSE(fileExists(handOver));

    desktop.canStart = true;
    EXPECT_TRUE(start().isDone());
    EXPECT_EQ(desktop.started.value(0), QStringList{places.program + "QuernvaleUpdater"});
    EXPECT_EQ(readFile(handOver), places.workshopList.toUtf8());
    // The hand-over file is still there and the installed program is as old as before. The start
    // therefore reports the failure and goes on to the list instead of handing over again.
    start().sees("could not be installed").in("PICKDATA");
}

// Serves releases from a local site, signed with a key pair made afresh for each test. The members
// declared below are initialised before the constructor's body runs, so publish() can already use
// the site and the download path.
struct OnlineUpdates : Updates {
    OnlineUpdates()
    {
        crypto_sign_keypair(publicKey, secretKey);
        publish("Quernvale");
        // Mixed capitals, a space before a colon and different line ends must all be read, and
        // still give version 1.75 - A.
        site.pages["/QuernvaleLatest.html"] = "<pre>\r\nProduct: Quernvale 9\r\nVERSION: 1.75\r\nSUBVER : A\r\n";
    }

    void publish(const QString& entry)
    {
        writeFile(folder / entry, "the new release");
        createZip(folder / "release.zip", {folder / entry});
        // The signature covers the exact bytes of the archive, so the two are always replaced
        // together. It is given its full size first because libsodium writes straight into it.
        const QByteArray archive = site.pages[download] = readFile(folder / "release.zip");
        QByteArray& signature = site.pages[download + ".sig"] = QByteArray(crypto_sign_BYTES, 0);
        crypto_sign_detached((uchar*)signature.data(), nullptr, (const uchar*)archive.data(), archive.size(),
                             secretKey);
    }

    User& open(const LocalSite& from, bool withKey = true)
    {
        const QByteArray key = withKey ? QByteArray((char*)publicKey, sizeof publicKey).toHex() : "";
        // Written before the start, so the new run finds the site and the public key, given in
        // hexadecimal.
        writeFile(places.program + "Quernvale.CFG", "Site=" + from.address().toUtf8() + "\nUpdateKey=" + key);
        return start().press("System Updates").press("Check On-line").in("ONLINEUPDATE");
    }

    // Goes as far as agreeing to the download. What follows, a message or the end of the run, is
    // for the caller to check.
    User& install() { return user.press("Check").answer("Version :1.75 - A", Yes, "Download Update"); }

    const QString download = "/shdata/Quernvale175A.zip";
    LocalSite site{LocalSite::Trusted};
    uchar publicKey[crypto_sign_PUBLICKEYBYTES];
    uchar secretKey[crypto_sign_SECRETKEYBYTES];
};

TEST_F(OnlineUpdates, OnlyASignedReleaseIsHandedOver)
{
    open(site);
    // Flips a single bit of the archive and leaves the signature as it was.
    site.pages[download][40] ^= 1;
    install().sees("does not bear the maker's signature");
    // Without a signature file the download counts as failed; the archive is not accepted
    // unsigned.
    site.pages.remove(download + ".sig");
    install().sees("Problem encountered while trying to download file");
    // This archive is properly signed but holds no Quernvale entry, so a good signature alone is
    // not enough.
    publish("readme");
    install().sees("Unable to extract system executable");
    EXPECT_TRUE(desktop.started.isEmpty());

    publish("Quernvale");
    EXPECT_TRUE(install().isDone());
    EXPECT_EQ(readFile(places.temporary + "Quernvale"), "the new release");
    open(site);
    EXPECT_TRUE(install().isDone());
    EXPECT_EQ(readFile(places.program + "Quernvale.INI").split('\n').at(115).trimmed(), "TEMPDIR");
    // One start of the updater for each of the two successful installs, and none for the refusals
    // before them.
    EXPECT_EQ(desktop.started.size(), 2);
}

TEST_F(OnlineUpdates, APageThatOffersNothingUsableSaysSo)
{
    // In turn: nothing newer than the running version, another product, no product named, and two
    // pages with characters not allowed in a version. Version and subversion go into the
    // download's name, as 1.75 and A do in Quernvale175A.zip, so a value like 9/../../x must be
    // turned away.
    const std::pair<const char*, const char*> cases[] = {
        {"PRODUCT: Quernvale\nVERSION: 1.74\nSUBVER : I", "No Update found:"},
        {"PRODUCT: Another\nVERSION: 9", "WRONG PRODUCT"},
        {"VERSION: 1.75", "No Update Information found:"},
        {"PRODUCT: Quernvale\nVERSION: 9/../../x", "No Update Information found:"},
        {"PRODUCT: Quernvale\nVERSION: 1.75\nSUBVER : A?", "No Update Information found:"}};
    open(site);
    for (const auto& [page, message] : cases) {
        site.pages["/QuernvaleLatest.html"] = page;
        user.press("Check").sees(message);
    }
    // With no page at all, the error is followed by the same message as for an unusable page.
    site.pages.clear();
    user.press("Check").sees("Error:").sees("No Update Information found:");
}

TEST_F(OnlineUpdates, NeedsAKeyAndASecureSite)
{
    open(site, false);
    install().sees("no valid UpdateKey").escape().escape().escape().answer("Exit Quernvale", Yes);
    const LocalSite plain;
    open(plain).press("Check").sees("only over HTTPS");
    // The refusal comes before anything is sent, so the plain site has seen no request.
    EXPECT_TRUE(plain.requests.isEmpty());
}

} // namespace
} // namespace qv
