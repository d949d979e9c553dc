// Naming and finding attachments' files.
#include "library/attachment_files.h"
#include "platform/os/files.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Works on a real folder, since finding a file depends on what is on the disk. The shop folder has
// to exist before the attachments folder is made in it.
struct AttachmentFiles : testing::Test {
    ScratchFolder shop;
    const QString folder = makeFolder(shop / "ATTACHMENTS");

    static QrnAtt ofCompany(const QString& reference, const QString& type)
    {
        return {.category = "C", .idNo = reference, .attNo = "00000002", .attExt = type};
    }
    QString storedTypeFor(const QString& type)
    {
        // Gives the type of the file that was found, in the case it has on disk, or "missing" when
        // there is none.
        return attachmentFile(shop.path(), ofCompany("ACME", type)).value_or(".missing").section('.', -1);
    }
    void storeAs(const QString& type) { writeFile(folder + "C   ACME    (Att 00000002)." + type, ""); }
};

TEST_F(AttachmentFiles, ALongTypeIsFoundByItsFirstThreeLetters)
{
    for (const char* type : {"DOCM", "docx", "JPEG", "XLS", "XLSX"})
        storeAs(type);

    // DOCM shares these three letters too, but docx is chosen. An exact match such as XLS goes
    // before the longer XLSX, and an empty type finds nothing.
    EXPECT_EQ(storedTypeFor("doc"), "docx");
    EXPECT_EQ(storedTypeFor("xls"), "XLS");
    EXPECT_EQ(storedTypeFor("JPE"), "JPEG");
    EXPECT_EQ(storedTypeFor("PDF"), "missing");
    EXPECT_EQ(storedTypeFor(""), "missing");
}

TEST_F(AttachmentFiles, PunctuationInAKeyNeverMeansAnotherFile)
{
    storeAs("PDF");

    // The key is padded to eight characters before its punctuation is escaped: "../A*" has five,
    // so three spaces follow. The type is put into capitals and escaped as well.
    EXPECT_EQ(attachmentName(ofCompany("../A*", ""), "p\\f"), "C   ..%2FA%2A   (Att 00000002).P%5CF");
    EXPECT_TRUE(attThere(shop.path(), ofCompany("ACME", "PDF")));
    // Used as file patterns, these references would match the stored ACME file.
    for (const char* reference : {"A*", "ACM?", "[A]CME"})
        EXPECT_FALSE(attThere(shop.path(), ofCompany(reference, "PDF"))) << reference;
    EXPECT_FALSE(attThere(shop.path(), ofCompany("ACME", "*")));
}

} // namespace
} // namespace qv
