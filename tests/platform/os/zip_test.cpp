// Zip archives: ours read by unzip, and damaged or hostile ones read by us.
#include "platform/os/files.h"
#include "platform/os/zip.h"
#include "platform/values/refusal.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace qv {
namespace {

struct Zip : testing::Test {
    ScratchFolder scratch;
    const QString archive = scratch / "B7(Quernvale).ZIP";
    // Two levels deep, so that even an entry that climbed out by ../.. would land inside the
    // scratch folder.
    const QString target = makeFolder(scratch / "a/target");
    const QByteArray rows = QByteArray("a row\n").repeated(100'000);

    Zip()
    {
        writeFile(scratch / "ab_cd_rows", rows);
        writeFile(scratch / "empty", "");
        createZip(archive, {scratch / "ab_cd_rows", scratch / "empty"});
    }
};

TEST_F(Zip, HoldsFilesUnderTheirBareNames)
{
    ASSERT_EQ(QProcess::execute("unzip", {"-q", archive, "-d", scratch / "unzipped"}), 0);
    EXPECT_TRUE(readFile(scratch / "unzipped/ab_cd_rows") == rows);

    const ZipReader reader(archive);
    ASSERT_EQ(reader.entries().size(), 2);
    EXPECT_TRUE(readFile(reader.extract(reader.entries()[0], target)) == rows);
    // Found although it was stored as empty, so case does not matter in a search.
    EXPECT_EQ(readFile(reader.extract(*reader.find("EMPTY"), target)), "");
}

TEST_F(Zip, AFailedArchiveLeavesTheOldOne)
{
    const QByteArray before = readFile(archive);
    // The first file is good and the second is missing, so the failure comes after work on the new
    // archive could have begun.
    EXPECT_THROW(createZip(archive, {scratch / "empty", scratch / "missing"}), Refusal);
    EXPECT_THROW(createZip(archive, {}), Refusal);
    EXPECT_THROW(createZip(scratch / "missing/new.zip", {scratch / "empty"}), Refusal);
    EXPECT_TRUE(readFile(archive) == before);
}

TEST_F(Zip, AnEntryCannotLeaveTheFolder)
{
    // The new names are as long as the old, 10 and 5 characters, so the lengths and offsets in the
    // archive stay right. Checksums cover the contents and not the names.
    writeFile(archive, readFile(archive).replace("ab_cd_rows", "../..\\rows").replace("empty", "ab/.."));
    const ZipReader reader(archive);

    // Just the part after the last separator of either kind is used. For ab/.. that part is two
    // dots, which is no file name, so the entry is refused.
    EXPECT_EQ(reader.extract(reader.entries()[0], target), target + "rows");
    EXPECT_THROW(reader.extract(reader.entries()[1], target), Refusal);
}

TEST_F(Zip, DamageIsRefusedAndLeavesNothing)
{
    const QByteArray whole = readFile(archive);
    // Offsets within an entry of the central directory. The size is 600,000, or 0x0927C0, stored
    // lowest byte first; taking one from its third byte makes it 65,536 too small.
    constexpr int checksumAt = 16, sizeAt = 24 + 2;
    for (const int field : {checksumAt, sizeAt}) {
        QByteArray damaged = whole;
        --damaged[whole.indexOf("PK\1\2") + field];
        writeFile(archive, damaged);
        // The directory can still be read, so the damage shows only on extraction.
        const ZipReader reader(archive);
        EXPECT_THROW(reader.extract(reader.entries()[0], target), Refusal);
    }
    EXPECT_TRUE(filesMatching(target, "*").isEmpty());

    // The closing record of a zip is at its end, so half an archive cannot even be opened.
    writeFile(archive, whole.left(whole.size() / 2));
    EXPECT_THROW(ZipReader{archive}, Refusal);
}

} // namespace
} // namespace qv
