// The installation's settings files.
#include "library/workstation.h"
#include "platform/os/files.h"
#include "platform/values/refusal.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The members depend on each other in this order: the folder exists first, the paths are built
// from it, and the station starts with the defaults for those paths.
struct SettingsFile : testing::Test {
    ScratchFolder scratch;
    const Places places = Places::under(scratch.path());
    const QString ini = places.program + "Quernvale.INI";
    const QString cfg = places.program + "Quernvale.CFG";
    Workstation station{places};

    // Takes line numbers counted from 1. The highest one sets the length of the file and the lines
    // not given stay empty, so the map must hold at least one entry.
    void writeLines(const std::map<int, QByteArray>& lines)
    {
        QByteArrayList all(lines.rbegin()->first);
        for (const auto& [number, text] : lines)
            all[number - 1] = text;
        writeFile(ini, all.join("\r\n") + "\r\n\x1A");
    }
    // Reads the file into a new station, so a test sees what is on disk and nothing left in
    // memory. Laser is the one printer it is told of.
    Workstation readAfresh(const QString& project = {})
    {
        Workstation fresh(places);
        fresh.readIniFile({"Laser"}, project);
        return fresh;
    }
};

TEST_F(SettingsFile, IsWrittenByteForByte)
{
    // There is no file yet, which is reported as false and leaves the defaults in place.
    EXPECT_FALSE(station.readIniFile({"Laser"}));
    station.exportPath = "E2";
    station.importPath = "I3";
    station.graphPath = "G5";
    station.basePath = "B7";
    station.zipPath = "Z8";
    station.zipExe = "Z9";
    station.lastProject = "Café €  ";
    station.acctLocation = "S:\\Acc\\";
    station.exptPath = "E13";
    // The settings are found by line number, so a break inside a value would push all the later
    // ones down. Both of its characters are written as spaces.
    station.imptPath = "two\r\nlines";
    station.updateLocation = "TEMPDIR";
    station.acrobat = "PDF file";
    station.incoming = "I118";
    station.useLargeFonts = true;
    station.updateIniFile("D6", "ABC");

    EXPECT_EQ(readFile(ini),
              "MULTIPLE\r\nE2\r\nI3\r\nDEFAULT\r\nG5\r\nD6\r\nB7\r\nZ8\r\nZ9\r\nCaf\xE9 \x80  \r\n"
              "EXPLORER\r\nS:\\Acc\\\r\nE13\r\ntwo  lines\r\nABC       S:\\Acc\\\r\n" +
                  QByteArray("\r\n").repeated(99) +
                  ".F.\r\nTEMPDIR\r\nPDF file\r\nI118\r\n.T.\r\n21:00\r\n05:00\r\n     120\r\n.F.\r\n\x1A");
    EXPECT_EQ(station.lastIncoming, "I118");
    EXPECT_FALSE(fileExists(cfg));

    const QByteArray written = readFile(ini);
    // Reading and saving without a change has to give the same bytes, including the spaces at the
    // end of the last project.
    readAfresh().updateIniFile("D6");
    EXPECT_EQ(readFile(ini), written);
}

TEST_F(SettingsFile, OddLinesAreReadByTheirRules)
{
    // The 300 characters are cut to 255, and Gone is not among the printers, so DEFAULT is used. A
    // logical is true only if it starts with a capital .T., and 300.7 loses its fraction.
    writeLines({{2, QByteArray(300, 'x')},
                {4, "Gone"},
                {9, "PKZIP25.EXE -add"},
                {115, ".T. yes"},
                {119, ".t."},
                {122, " 300.7"}});
    station = readAfresh();
    EXPECT_EQ(station.exportPath.size(), 255);
    EXPECT_EQ(station.printerName, "DEFAULT");
    EXPECT_EQ(station.zipExe, "FBZIP.EXE");
    EXPECT_TRUE(station.insertMode);
    EXPECT_FALSE(station.useLargeFonts);
    EXPECT_EQ(station.interval, 300);

    // A number too large to hold stops at eight nines, whereas a negative one gives way to the
    // default of 120.
    writeLines({{122, QByteArray(200, '9')}});
    EXPECT_EQ(readAfresh().interval, 99'999'999);
    writeLines({{122, '-' + QByteArray(200, '9')}});
    EXPECT_EQ(readAfresh().interval, 120);
}

TEST_F(SettingsFile, AShortFileLeavesTheLaterSettingsAtTheirDefaults)
{
    // These two are set so that the test can see the reading put them back: their lines, 120 and
    // 122, lie beyond the end of a file of 12 lines.
    station.pauseStart = "10:00";
    station.interval = 5;
    writeLines({{4, "Laser"}, {12, "acc"}});
    ASSERT_TRUE(station.readIniFile({"Laser"}));

    EXPECT_EQ(station.printerName, "Laser");
    EXPECT_EQ(station.exportPath, "");
    EXPECT_EQ(station.exptPath, "");
    EXPECT_EQ(station.basePath, places.program + "QuernData/");
    EXPECT_EQ(station.incoming, places.scan);
    EXPECT_EQ(station.pauseStart, "21:00");
    EXPECT_EQ(station.interval, 120);
}

TEST_F(SettingsFile, EachOfAHundredWorkshopsKeepsItsAccountsFolder)
{
    for (const int shop : std::views::iota(0, 101)) {
        station.acctLocation = QString("/Łódź/%1/").arg(shop);
        station.updateIniFile({}, QString("W%1").arg(shop));
    }
    EXPECT_EQ(readAfresh("W1").acctLocation, "/Łódź/1/");
    EXPECT_EQ(readAfresh("W100").acctLocation, "/Łódź/100/");

    station.acctLocation = "moved";
    // Padding does not make another workshop of W1, and W10 must not be mistaken for it. W100
    // changes along with the general folder, having no line of its own.
    station.updateIniFile({}, "W1        ");
    EXPECT_EQ(readAfresh().sageList[1].folder, "moved");
    EXPECT_EQ(readAfresh("W10").acctLocation, "/Łódź/10/");
    EXPECT_EQ(readAfresh("W100").acctLocation, "moved");
}

TEST_F(SettingsFile, ADamagedFileIsRefusedAndChangesNothing)
{
    // The length is given because the text has a zero byte in it, where a plain literal would end.
    // The other case is refused for its size.
    for (const QByteArray& damage : {QByteArray("MULTIPLE\r\nA\0B", 13), QByteArray(2'000'000, 'x')}) {
        writeFile(ini, damage);
        EXPECT_THROW(station.readIniFile({"Laser"}), Refusal);
        EXPECT_EQ(station.exportPath, places.removable);
    }
}

TEST_F(SettingsFile, MailValuesAreKeptBesideWhatTheInstallerWrote)
{
    // Names are matched without regard to case or to spaces around the equals sign, and the value
    // starts after the first one, so it may end in more of them.
    writeFile(cfg, "# ours\nsite = https://example.org\nUpdateKey=a2V5==\nMailServer=old\n");
    station = readAfresh();
    EXPECT_EQ(station.site, "https://example.org");
    EXPECT_EQ(station.updateKey, "a2V5==");

    // Written as it stands, the break would start a new Site line and change the site at the next
    // reading, so it becomes a space.
    station.smtpServer = "mail\nSite=elsewhere";
    station.smtpProg = "C:\\Mail\\send.exe";
    station.updateIniFile();
    EXPECT_EQ(readAfresh().smtpProg, "C:\\Mail\\send.exe");
    EXPECT_EQ(readAfresh().smtpServer, "mail Site=elsewhere");
    EXPECT_TRUE(readFile(cfg).startsWith("# ours\r\nsite = https://example.org\r\nUpdateKey=a2V5==\r\n"));
}

} // namespace
} // namespace qv
