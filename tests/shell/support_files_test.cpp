/*
 * Checks the files the program puts in place for itself: barcode font, sound, updater and a
 * workshop's word lists. The tests call writeSupportFiles() or furnishWorkshop() on a scratch
 * folder and look at the result, without starting the program. The barcode test also needs the
 * zbarimg tool on the machine.
 */
#include "library/program_files.h"
#include "library/texts.h"
#include "platform/os/files.h"
#include "shell/support/barcode_font.h"
#include "shell/support/support_files.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <gtest/gtest.h>

namespace qv {
namespace {

struct SupportFiles : testing::Test {
    ScratchFolder folder;
    Places places = Places::under(folder.path());
};

TEST_F(SupportFiles, TextInTheBarcodeFontScans)
{
    writeSupportFiles(places);
    // The font can be registered only after its file has been written.
    ASSERT_TRUE(registerBarcodeFont(places));
    QFont font(barcodeFontName);
    font.setPixelSize(77);
    QImage picture(900, 160, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, barcode("AZ 09/$.+%"));
    picture.save(folder / "barcode.png");

    QProcess scanner;
    scanner.start("zbarimg", {"--quiet", "--raw", folder / "barcode.png"});
    scanner.waitForFinished();
    // The space comes back as a hyphen, and the line end is added by zbarimg.
    EXPECT_EQ(QString(scanner.readAllStandardOutput()), "AZ-09/$.+%\n");
}

TEST_F(SupportFiles, OneThatIsThereIsLeftAndOneThatCannotBeWrittenIsSkipped)
{
    // Written in small letters but looked up in capitals below, so an existing file counts
    // whatever its case.
    writeFile(places.program + "whoosh.wav", "the shop's own");
    // A plain file in place of the FONTS folder makes writing there fail, which must not stop the
    // call.
    writeFile(places.program + "FONTS", "in the way");
    writeSupportFiles(places);
    EXPECT_EQ(readFile(fileIn(places.program, "WHOOSH.WAV")), "the shop's own");
}

TEST_F(SupportFiles, TheUpdaterIsReplacedOnlyWhenItDiffers)
{
    const QString updater = updaterProgram(places);
    writeProgram(updater, "an older one");
    writeSupportFiles(places);
    ASSERT_NE(readFile(updater), "an older one");

    const QDateTime longAgo({2020, 1, 1}, {12, 0});
    // Same content under an old date: if the date survives, the file was not written again.
    writeProgram(updater, readFile(updater), longAgo);
    writeSupportFiles(places);
    EXPECT_EQ(QFileInfo(updater).lastModified(), longAgo);
}

TEST_F(SupportFiles, WordListsAreFoundBySound)
{
    furnishWorkshop(places.home);
    // A455 is the Soundex code of ALUMINIUM: A, then 4 for L, 5 for M and 5 for N.
    EXPECT_EQ(Store(places.home + "WORDS3.DBF").get(Words::bySound("A455")).word, "ALUMINIUM");
    EXPECT_EQ(filesMatching(places.home, "*").size(), 3);
}

} // namespace
} // namespace qv
