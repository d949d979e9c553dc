// Back-up, restore, base data, renumbering and the purge, as the user meets them.
#include "database/backup.h"
#include "database/renumbering.h"
#include "library/administrator.h"
#include "platform/os/zip.h"
#include "sample/sample.h"
#include "shell/run_test.h"

#include <QProcess>

namespace qv {
namespace {

// Runs the whole program on a sample workshop of twelve jobs, listed as SHOP, with a second folder
// standing in for a removable disc. Tests change the data behind the program's back through
// short-lived Workshop objects. These have to be closed before any step that needs the database to
// itself; one left open on purpose plays another workstation.
struct Maintenance : RunTest {
    Maintenance()
    {
        clock.set(sampleToday);
        // A code that cannot turn up by chance in the scratch folder's name.
        renumberWorkshop(makeSampleWorkshop(shop, 12).store(), "QV", "QV_1");
        listEntry("SHOP", shop);
    }

    // Starts the program and goes from the workshop list to one utility. Tests that call it twice
    // leave the first run beforehand.
    User& utility(const char* button, const char* workshop = "SHOP")
    {
        start();
        return select(workshop).press("Other Utilities").press(button);
    }

    User& backUp() { return user.press("Back-Up Data").answer("Back-Up this project to", Yes).sees("Removable Disc"); }
    User& restore() { return user.press("Restore Data").press("Ok").answer("Restore Data from Back-up", Yes); }
    // Closes the utility, the utilities menu and the main menu, then confirms.
    void leave() { user.escape().escape().escape().answer("Quit System", Yes); }
    template <class R> qint64 count(const QString& in = {})
    {
        // Opened for this one count and closed at once, so it does not stand in the way of the
        // next step.
        return Workshop(in.isEmpty() ? shop : in).store().count(allOf<R>());
    }

    const QString shop = folder / "QV_1/";
    const QString disc = makeFolder(folder / "disc");
    const QString archive = disc + "QV_1(Quernvale).ZIP";
};

TEST_F(Maintenance, WhatWasBackedUpComesBackAfterARestore)
{
    // A folder inside the workshop is refused as the place for its own back-up.
    utility("Back-Up Data").press("Search").picks(shop + "Attachments");
    user.press("Back-Up Data").sees("Paths are the same!").press("Search").picks(disc);
    {
        const Workshop another(shop);
        user.press("Back-Up Data").sees("unable to get exclusive use");
    }
    EXPECT_TRUE(backUp().shows("Back-Up Completed"));
    // An outside program checks the archive, so it must be installed for this test. Exit code 0
    // means that no error was found.
    EXPECT_EQ(QProcess::execute("unzip", {"-tqq", archive}), 0);
    EXPECT_TRUE(ZipReader(archive).find("WORDS1.DBF"));
    EXPECT_EQ(loadSettings(Workshop(shop).store()).lastBackup, sampleToday);

    Workshop(shop).store().eraseAll(allOf<QrnJob>());
    // A table file that came after the back-up goes in the restore, while a file that is not part
    // of the database stays.
    writeFile(shop + "LATER.DBF", "");
    writeFile(shop + "notes.txt", "");
    user.escape().press("Restore Data").press("Restore Data").in("WARNREST");
    // The warning offers a back-up first, but one made here would overwrite the very archive about
    // to be restored, so it is refused.
    user.press("Make a Back-Up Now").press("Back-Up Data").sees("about to restore").escape().escape();
    restore();
    EXPECT_TRUE(user.isDone());
    EXPECT_EQ(count<QrnJob>(), 12);
    EXPECT_FALSE(fileExists(shop + "LATER.DBF"));
    EXPECT_TRUE(fileExists(shop + "notes.txt"));
    start();
    select("SHOP").in("MENUMAIN");
}

TEST_F(Maintenance, ALostWorkshopIsRestoredIntoANewOneOfTheSameCode)
{
    utility("Back-Up Data").press("Search").picks(disc);
    backUp();
    leave();
    eraseFolder(shop);
    // A new workshop of the same code, since the archive's name contains the code. It takes the
    // same folder, which is where count looks.
    listWorkshop("QV_1");
    utility("Restore Data", "QV_1");
    EXPECT_TRUE(restore().isDone());
    EXPECT_EQ(count<QrnJob>(), 12);
}

TEST_F(Maintenance, ADamagedBackUpCostsNothing)
{
    utility("Restore Data").press("Search").picks(disc).press("Restore Data").sees("Can't find the Back-Up File");
    writeFile(archive, "no archive");
    restore().sees("Unable to open ZIP file");

    const QString parts = makeFolder(folder / "parts");
    Workshop(shop).store().copyTo(parts + "Quernvale.DBC");
    const QByteArray sound = readFile(parts + "Quernvale.DBC");
    // Both archives open properly, but the database container inside is empty or cut in half. The
    // one further down lacks the container altogether. The restore must notice before it touches
    // the workshop's data.
    for (const QByteArray& container : {QByteArray(), sound.left(sound.size() / 2)}) {
        writeFile(parts + "Quernvale.DBC", container);
        createZip(archive, {parts + "Quernvale.DBC"});
        restore().sees("Problem Unzipping File");
    }
    createZip(archive, {shop + "WORDS1.DBF"});
    restore().sees("Problem Unzipping File").in("RESTORE");
    EXPECT_EQ(count<QrnJob>(), 12);
}

TEST_F(Maintenance, ABackUpThatDoesNotArriveIsNotCompleted)
{
    // A folder of the archive's name blocks the file from being written.
    makeFolder(archive);
    utility("Back-Up Data").press("Search").picks(disc);
    EXPECT_TRUE(backUp().sees("Unable to").shows("Back-Up Unsuccessful"));
    EXPECT_TRUE(loadSettings(Workshop(shop).store()).lastBackup.isEmpty());
}

TEST_F(Maintenance, ARestoreThatWasCutOffIsFinishedAtTheNextOpening)
{
    // Recreates what an interrupted restore leaves: the unpacked files in a folder "Restoring"
    // within the workshop. The copy is taken before the jobs are erased, so the twelve can come
    // only from there.
    Workshop(shop).store().copyTo(makeFolder(shop + "Restoring") + "Quernvale.DBC");
    writeFile(shop + "Restoring/OPERATIVES.DBF", "as backed up");
    Workshop(shop).store().eraseAll(allOf<QrnJob>());
    start();
    select("SHOP").in("MENUMAIN");
    EXPECT_EQ(count<QrnJob>(), 12);
    EXPECT_EQ(readFile(shop + "OPERATIVES.DBF"), "as backed up");
    EXPECT_FALSE(folderExists(shop + "Restoring"));
}

TEST_F(Maintenance, NoWorkIsDoneWhileARestoreIsUnfinished)
{
    writeFile(shop + "OPERATIVES.DBF", "as backed up");
    utility("Back-Up Data").press("Search").picks(disc);
    backUp().escape().press("Restore Data");
    eraseFile(shop + "OPERATIVES.DBF");
    // A folder in the file's place makes the restore fail halfway, after it has begun to replace
    // files.
    const QString inTheWay = makeFolder(shop + "OPERATIVES.DBF");
    restore().sees("The restore is not complete");
    ASSERT_TRUE(user.isDone());

    start();
    // The workshop cannot be entered while the restore is unfinished. Each new opening tries
    // again, and works once the obstacle is gone.
    select("SHOP").sees("Unable to write").in("PICKDATA");
    eraseFolder(inTheWay);
    select("SHOP").in("MENUMAIN");
    EXPECT_EQ(readFile(shop + "OPERATIVES.DBF"), "as backed up");
}

TEST_F(Maintenance, BaseDataGoesIntoAnotherWorkshopWhichKeepsItsIdentity)
{
    const QString second = listWorkshop("TWO").folder();
    saveSetting(Workshop(second).store(), &Settings::invoiceBase, 500);
    utility("Export Base Data").press("Search").picks(second).press("Export Data").sees("Database Exists");
    EXPECT_TRUE(user.press("Search").picks(disc).press("Export Data").shows("Export Completed"));
    leave();

    // One damaged table is enough to keep the import from being reported as completed.
    writeFile(disc + "QRNHOL.DBF", "damaged");
    utility("Import Base Data", "TWO").tick("WorkShop Base").tick("General").tick("Customers");
    user.tick("WorkShop Calendar").press("Import Data").answer("MISMATCHED", Yes).answer("NO COMPANY DETAILS", Yes);
    EXPECT_FALSE(user.sees("QRNHOL", "Error").shows("Import Completed"));
    {
        // Serves two ends: the checks that TWO kept its number, names and invoice base, and then
        // the refusal of the next import for as long as it is open.
        Workshop two(second);
        EXPECT_EQ(workshopRecord(two.store())->projectNo, "TWO");
        EXPECT_EQ(workshopRecord(two.store())->projTitle, "TWO WORKS");
        EXPECT_EQ(two.store().get<QrnNm>(ownCompany).name, "TWO WORKS");
        EXPECT_EQ(loadSettings(two.store()).invoiceBase, 500);
        user.tick("WorkShop Base", false).press("Search").picks(shop).press("Import Data");
        user.answer("MISMATCHED", No).answer("NO COMPANY DETAILS", No).sees("exclusive use");
    }
    EXPECT_TRUE(user.press("Import Data").shows("Import Completed"));
    EXPECT_EQ(count<QrnNm>(second), count<QrnNm>());
    EXPECT_EQ(count<QrnHol>(second), count<QrnHol>());
}

TEST_F(Maintenance, ThePurgeTakesOldDocumentsWithAllTheirLines)
{
    // Moves the clock far enough on for the cut-off date to be more than three years past, which
    // the purge demands.
    clock.set(sampleToday + 2000);
    const Date cutOff(2027, 6, 1);
    qint64 itemsKept = 0;
    {
        Workshop workshop(shop);
        Store& store = workshop.store();
        setAdministratorPassword(store, "secret");
        const auto jobs = store.rows(allOf<QrnJob>(), 2);
        // A job raised on the cut-off date itself is kept, and so is one without a date. The other
        // ten go.
        store.update(jobs[0], [&](QrnJob& job) { job.dateRaised = cutOff; });
        store.update(jobs[1], [](QrnJob& job) { job.dateRaised = {}; });
        itemsKept = store.count(QrnItem::byKey(jobs[0].job())) + store.count(QrnItem::byKey(jobs[1].job()));
    }
    utility("Compact Database").type("Date Raised", clock.today()).press("Do It!").sees("older than three years");
    // Escape leaves the password dialog, so nothing has been purged yet.
    user.type("Date Raised", cutOff).press("Do It!").escape();
    {
        const Workshop another(shop);
        user.press("Do It!").type("Password", "secret").press("Ok").sees("unable to get exclusive access");
    }
    EXPECT_EQ(count<QrnJob>(), 12);

    user.press("Do It!").type("Password", "secret").press("Ok").sees("All Done");
    EXPECT_EQ(count<QrnJob>(), 2);
    EXPECT_EQ(count<QrnItem>(), itemsKept);
    // No document of these kinds may survive, nor any line of one. The table's name is printed
    // with a failure, as the loop would not tell which it was.
    TableList<QrnQuote, QrnQitem, QrnQrout, QrnOrder, QrnOitem, QrnReceipt, QrnRitem, QrnDesp, QrnDitem, QrnDids,
              QrnBill, QrnBitem, QrnBids>::forEach([&]<class R>(const R&) {
        EXPECT_EQ(count<R>(), 0) << R::table().name.toStdString();
    });
}

TEST_F(Maintenance, RenumberingReachesBrandsTheFolderAndTheList)
{
    utility("Change WorkShop No.").press("Change WorkShop Number").sees("are the same!");
    user.type("New WorkShop Number", "").press("Change WorkShop Number").sees("Must Be Entered");
    // Characters unfit for a folder name become underscores and letters capitals: "../b7" gives
    // "___B7".
    user.type("New WorkShop Number", "../b7").press("Change WorkShop Number").answer("Change WorkShop Number", Yes);
    user.answer("Attempt to Change Data Location", Yes).sees("Data Location Changed").sees("Have To Exit");
    EXPECT_TRUE(user.isDone());

    EXPECT_EQ(Workshop(folder / "___B7").store().count(allOf<QrnJob>().where(&QrnJob::brand, "___B7")), 12);
    start();
    EXPECT_EQ(select("SHOP").reads("Project"), "___B7");
}

TEST_F(Maintenance, AFolderIsNotMovedFromUnderAnotherWorkstation)
{
    // Held open to the end, so the folder cannot be moved. The new number is stored in the
    // database all the same.
    Workshop another(shop);
    utility("Change WorkShop No.").type("New WorkShop Number", "NEW_7").press("Change WorkShop Number");
    user.answer("Change WorkShop Number", Yes).answer("Attempt", Yes).sees("Unable to change").sees("Have To Exit");
    EXPECT_TRUE(Workshop::existsIn(shop));
    EXPECT_TRUE(another.store().find<QrnPj>("NEW_7"));
}

} // namespace
} // namespace qv
