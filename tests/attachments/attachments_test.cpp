/*
 * Tests attaching, listing, deleting and rekeying documents, partly by driving the forms as a user
 * would and partly by calling the functions directly. They compare the rows in the store with the
 * files in the attachments folder and in the folders that documents come from or go back to. The
 * fixture makes source files whose contents tell them apart, so a test can see whose file lies
 * under a reused number. Several tests make a step fail to check that rows and files change
 * together or not at all.
 */
#include "attachments/attachments.h"
#include "attachments/filing.h"
#include "library/attachment_files.h"
#include "support/form_test.h"
#include "support/refusals.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class AttachmentsTest : public FormTest {
protected:
    /// A file that holds its own path, unless given other contents.
    QString document(const QString& path, const QByteArray& contents = {})
    {
        makeFolder(folderOf(path));
        writeFile(path, contents.isEmpty() ? path.toUtf8() : contents);
        return path;
    }
    // Attaches without a form, from a source outside the incoming folder. The contents are the
    // name itself, by which contentsOf shows whose file a row points to.
    QrnAtt attached(const QString& name, const AttachmentOwner& to)
    {
        return attach(app.workshop(), to, SourceDocument::at(document(elsewhere + name, name.toUtf8())));
    }
    QrnAtt attached(const QString& name) { return attached(name, job); }
    QByteArray contentsOf(const QrnAtt& row) { return readFile(attachmentFile(app.workshop().folder(), row).value()); }
    static QStringList namesIn(const QString& place) { return QDir(place).entryList(QDir::Files); }
    User& opensList(const AttachmentOwner& owner)
    {
        return user.opens([this, owner] { showAttachments(app, owner); });
    }

    const AttachmentOwner job = AttachmentOwner::job({"ABC", no(7)});
    const AttachmentOwner acme = AttachmentOwner::company("ACME");
    const QString incoming = app.workstation.incoming;
    const QString elsewhere = folder / "Letters/";
    const QString stored = attachmentsFolder(app.workshop().folder());
};

TEST_F(AttachmentsTest, AScanIsMovedInAndBackAndALetterIsCopied)
{
    const QString scan = document(incoming + "Monday/scan1.pdf", "the scan");
    const QString letter = document(elsewhere + "Terms.v2.docx");
    opensList(acme).in("COMPANYATTS");
    EXPECT_FALSE(user.canUse("Comments"));
    EXPECT_FALSE(user.canUse("View Attachment"));

    // Save & Return with no file chosen leaves the form open, so Choose File can follow.
    user.press("Add Attachment").in("COMPANYATTADD").press("Save & Return").press("Choose File").picks(scan);
    // "Look in:" is missing for a scan below the incoming folder and shown for the letter from
    // elsewhere.
    EXPECT_FALSE(user.has("Look in:"));
    // The first press files the scan and moves it away, so the second finds no source.
    user.press("Save & Continue").press("Save & Continue").sees("The specified Attachment File cannot be found!");
    user.press("Choose File").picks(letter);
    EXPECT_TRUE(user.has("Look in:"));
    // The letter was only copied and is still there, so the second save gets as far as the
    // duplicate check.
    user.press("Save & Continue").press("Save & Return").sees("Attachment Already Listed", "Error").escape();

    EXPECT_FALSE(fileExists(scan));
    EXPECT_TRUE(fileExists(letter));
    EXPECT_THAT(namesIn(stored), ElementsAre("C   ACME    (Att 00000001).PDF", "C   ACME    (Att 00000002).DOCX"));
    // The type is what follows the last dot, so "Terms.v2.docx" keeps "Terms.v2" as its name.
    EXPECT_THAT(user.grid().column("Original File Name"), ElementsAre("scan1", "Terms.v2"));
    user.grid().select("doc");
    EXPECT_EQ(user.grid().colour(), (Rgb{254, 188, 248}));

    user.type("Comments", "  Signed copy ").press("View Attachment");
    EXPECT_THAT(desktop.opened, ElementsAre(stored + "C   ACME    (Att 00000002).DOCX"));
    EXPECT_EQ(all<QrnAtt>()[1].comments, "Signed copy");

    user.grid().select("scan1");
    EXPECT_EQ(user.reads("Comments"), "");
    // The file goes back to the incoming folder itself, not to Monday, under its stored name
    // without the leading C and the blanks after it.
    user.press("Delete Attachment").answer("Delete Attachment", Yes).answer("move the attached file back to", Yes);
    EXPECT_EQ(readFile(incoming + "ACME    (Att 00000001).PDF"), "the scan");
    EXPECT_THAT(namesIn(stored), ElementsAre("C   ACME    (Att 00000002).DOCX"));
    EXPECT_EQ(user.reads("Comments"), "Signed copy");
}

TEST_F(AttachmentsTest, AMissingFileIsReportedAndItsRowCanBeDeleted)
{
    attached("a.pdf");
    attached("b.pdf");
    attached("c.pdf");
    opensList(job).in("JOBATTS").grid().select("b");
    // Erased behind the open list, so the button can still be pressed and the press itself has to
    // report the loss.
    eraseFile(stored + "JABC       7(Att 00000002).PDF");
    user.press("View Attachment").sees("JABC       7(Att 00000002).PDFX", "Problem");
    // Leaving the row and returning makes the list notice that the file is gone.
    user.grid().select("c").select("b");
    EXPECT_FALSE(user.canUse("View Attachment"));
    user.press("Delete Attachment").answer("Delete Attachment", Yes);
    EXPECT_EQ(user.grid().cell("Original File Name"), "a");
    EXPECT_EQ(user.press("Add Attachment").in("JOBATTADD").reads("Type"), "pdf");
}

TEST_F(AttachmentsTest, AFailedCopyRecordsNothingAndKeepsTheSource)
{
    const QString scan = document(incoming + "scan.pdf");
    QDir(stored).removeRecursively();
    // A plain file takes the place of the attachments folder, its path without the closing slash,
    // so the copy has nowhere to go.
    document(stored.chopped(1));
    opensList(job).press("Add Attachment").press("Choose File").picks(scan).press("Save & Return");
    user.sees("Problem Copying File", "Error").in("JOBATTADD");
    EXPECT_TRUE(fileExists(scan));
    EXPECT_FALSE(hasAttachments(store(), job));
}

TEST_F(AttachmentsTest, ARefusedWriteLeavesNoFileBehindAndTakesNoneAway)
{
    const QrnAtt first = attached("a.pdf");
    app.makeViewOnly();
    EXPECT_THROW(attached("b.pdf"), Refusal);
    EXPECT_THROW(detachInto(app.workshop(), first, incoming), Refusal);
    EXPECT_THAT(namesIn(stored), ElementsAre("JABC       7(Att 00000001).PDF"));
    EXPECT_THAT(namesIn(incoming), IsEmpty());
}

TEST_F(AttachmentsTest, TheHighestNumberIsUsedAgainWithoutLosingTheFileLeftOver)
{
    const QrnAtt first = attached("first.pdf");
    // detach deletes only the row. Its file stays behind under number 2, which the next attachment
    // takes, and is then renamed with "Deleted " in front.
    detach(store(), attached("old.doc"));
    const QrnAtt again = attached("new.docx");
    EXPECT_EQ(again.attNo, "00000002");
    EXPECT_EQ(contentsOf(again), "new.docx");
    EXPECT_EQ(readFile(stored + "Deleted JABC       7(Att 00000002).DOC"), "old.doc");

    // With row 2 still there the next number is 3; the gap at 1 isn't filled.
    detach(store(), first);
    EXPECT_EQ(attached("third.step").attNo, "00000003");
}

TEST_F(AttachmentsTest, OnlyAWholeNameAndTypeAreAlreadyListed)
{
    for (const char* name : {"a.csv", "scan1.pdf", "x.docx", "photo.jpeg", "README"})
        attached(name);
    // Case is ignored, but "a.c" against "a.csv" or "scan" against "scan1.pdf" must not match on a
    // shared beginning.
    const std::pair<const char*, bool> cases[] = {{"A.CSV", true},  {"x.docx", true}, {"photo.JPEG", true},
                                                  {"readme", true}, {"a.c", false},   {"scan", false},
                                                  {"x.doc", false}};
    for (const auto& [name, listed] : cases)
        EXPECT_EQ(refusalOf([&] { attached(name); }), listed ? "Attachment Already Listed" : "") << name;
}

TEST_F(AttachmentsTest, OnlyASourceThatReallyLiesInTheIncomingFolderIsErased)
{
    makeFolder(incoming);
    const QString outside = document(folderAbove(incoming) + "other/a.pdf");
    // The first two calls leave the incoming folder, once through the folder part and once through
    // the name; the third gives no incoming folder. All three lead to the same outside file.
    clearFromIncoming(app.workshop(), {incoming + "../other/", "a", "pdf"}, incoming);
    clearFromIncoming(app.workshop(), {incoming, "../other/a", "pdf"}, incoming);
    clearFromIncoming(app.workshop(), SourceDocument::at(outside), {});
    EXPECT_TRUE(fileExists(outside));

    const QString anothers = attachmentFile(app.workshop().folder(), attached("b.pdf")).value();
    // The test's whole folder is given as the incoming one, and a file stored for an attachment
    // must stay all the same.
    clearFromIncoming(app.workshop(), SourceDocument::at(anothers), folder.path());
    EXPECT_TRUE(fileExists(anothers));
}

TEST_F(AttachmentsTest, MovingBackReplacesNothingAndAFailureDeletesNothing)
{
    const QrnAtt ofJob = attached("job.jpeg");
    const QrnAtt ofOrder = attached("order.jpeg", AttachmentOwner::order(no(7)));
    // A path below a plain file, where no folder can be made.
    const QString blocked = document(folder / "blocked") + '/';
    EXPECT_TRUE(refusalOf([&] { detachInto(app.workshop(), ofJob, blocked); }).startsWith("Problem Copying File"));
    EXPECT_EQ(contentsOf(fresh(ofJob)), "job.jpeg");

    detachInto(app.workshop(), ofJob, incoming);
    // Job 7 and order 7 come back under the same name, so the second gets " (2)" rather than
    // replacing the first.
    detachInto(app.workshop(), ofOrder, incoming);
    // The slash and the asterisk in this reference are percent-encoded, so it can't lead out of
    // the folder.
    detachInto(app.workshop(), attached("odd.pdf", AttachmentOwner::company("../*")), incoming);
    EXPECT_EQ(readFile(incoming + "       7(Att 00000001).JPEG"), "job.jpeg");
    EXPECT_EQ(readFile(incoming + "       7(Att 00000001) (2).JPEG"), "order.jpeg");
    EXPECT_TRUE(fileExists(incoming + "..%2F%2A    (Att 00000001).PDF"));
    EXPECT_THAT(namesIn(stored), IsEmpty());
}

TEST_F(AttachmentsTest, ARowDeletedElsewhereDoesNotTakeItsSuccessorsFile)
{
    const QrnAtt gone = attached("a.pdf");
    detach(store(), gone);
    // Takes number 1 again, so the deleted row's key now fits this one. Neither a comment nor a
    // detach through the old row may reach it.
    const QrnAtt successor = attached("b.pdf");
    commentOn(store(), gone, "Late");
    detachInto(app.workshop(), gone, incoming);
    EXPECT_EQ(contentsOf(successor), "b.pdf");
    EXPECT_EQ(fresh(successor).comments, "");
}

TEST_F(AttachmentsTest, RekeyingMovesRowsAndFilesOrNeither)
{
    const auto renamed = AttachmentOwner::company("NEW");
    // NEW has a row 1 and a leftover file 2, so the attachment moved from ACME becomes 2 and the
    // leftover is set aside.
    const QrnAtt orphan = attached("orphan.pdf", renamed);
    detach(store(), attached("left over.xls", renamed));
    const QrnAtt sheet = attached("prices.xlsx", acme);
    const QStringList before = namesIn(stored);
    const auto rename = [&](bool failing) {
        FileMoves moves;
        store().write([&] {
            rekeyAttachments(app.workshop(), acme, renamed, moves);
            // Refusing after the rekeying leaves the write by an exception and skips keep(), so
            // both rows and files have to return.
            if (failing)
                refuse("No");
        });
        moves.keep();
    };

    EXPECT_THROW(rename(true), Refusal);
    EXPECT_EQ(namesIn(stored), before);
    EXPECT_TRUE(hasAttachments(store(), acme));

    rename(false);
    EXPECT_FALSE(hasAttachments(store(), acme));
    EXPECT_EQ(contentsOf(fresh(sheet)), "prices.xlsx");
    EXPECT_EQ(contentsOf(orphan), "orphan.pdf");
    EXPECT_THAT(namesIn(stored),
                UnorderedElementsAre("C   NEW     (Att 00000001).PDF", "C   NEW     (Att 00000002).XLSX",
                                     "Deleted C   NEW     (Att 00000002).XLS"));
}

TEST_F(AttachmentsTest, ARegistersButtonIsStarredForARowWithAttachments)
{
    addCompany("ACME");
    attached("a.pdf", acme);
    user.opens([this] {
        AppForm form(app, "REGISTER", "Register");
        Grid<QrnNm> rows(form, "Companies");
        rows.over(store(), QrnNm::byKey());
        rows.column("Ref", &QrnNm::nameRef);
        form.layOut(rows, attachmentsButton(form, rows));
        form.run();
    });
    EXPECT_EQ(user.reads("Attachments"), "Attachments *");
}

TEST_F(AttachmentsTest, TheIncomingFolderIsKeptInTheSettingsFile)
{
    user.opens([this] { editAttachmentLocation(app); }).in("ATTACHMENTLOC");
    user.press("Select Folder").picks(makeFolder(elsewhere)).press("Save");
    // A second Workstation reads the file anew, so the value can't just come from memory.
    Workstation reread(app.places);
    reread.readIniFile({});
    EXPECT_EQ(reread.incoming, elsewhere);
    EXPECT_EQ(app.workstation.lastIncoming, elsewhere);
}

} // namespace
} // namespace qv
