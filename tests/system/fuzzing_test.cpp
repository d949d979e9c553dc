// Each reader of outside files takes a mangled one or refuses it, and does nothing else.
// QUERNVALE_FUZZ=<seed>,<rounds> makes a longer or different run, best under the sanitizers; the input in hand is
// then kept in the current folder as <test>.input.
#include "invoicing/transfer.h"
#include "invoicing/transfer_file.h"
#include "library/accounts_files.h"
#include "platform/os/zip.h"
#include "platform/printing/painting.h"
#include "platform/sheets/workbook.h"
#include "purchasing/order_printing.h"
#include "shell/updates.h"
#include "support/accounts_package.h"
#include "support/workshop_test.h"

#include <random>

namespace qv {
namespace {

// Feeds damaged copies of a sound input to a reader and accepts two outcomes: it returns, or it
// throws Refusal. fuzz() makes the copies by calling mangle() and passes them to the reader, and
// fuzzFile() wraps it for readers that want a path. The seed and the number of rounds come from
// one setting, so the same seed gives the same run. The tests below differ in how they make the
// sound input and in what they do with the result.
class Fuzzing : public WorkshopTest {
protected:
    void fuzz(const QByteArray& sound, const std::function<void(const QByteArray&)>& read)
    {
        // The undamaged input goes first and outside the try: if the reader refuses even that, the
        // test fails, since the rounds would prove nothing.
        read(sound);
        const QString name = testing::UnitTest::GetInstance()->current_test_info()->name();
        const int rounds = asked_.last().toInt();
        int refused = 0;
        for (int round = 0; round < rounds; ++round) {
            QByteArray input = sound;
            // Makes 1, 2, 4 or 8 changes, so that some inputs are nearly sound and get deep into
            // the reader.
            for (int changes = 1 << below(4); changes > 0; --changes)
                mangle(input);
            // Written before the read, so that the file is still there if the reader brings the
            // program down.
            if (qEnvironmentVariableIsSet("QUERNVALE_FUZZ"))
                writeFile(QDir::current().filePath(name + ".input"), input);
            // Any other exception gets through and fails the test.
            try {
                read(input);
            } catch (const Refusal&) {
                ++refused;
            }
        }
        std::cout << refused << " of " << rounds << " refused\n";
    }

    void fuzzFile(const QString& path, const std::function<void()>& read)
    {
        const QByteArray sound = readFile(path);
        // Each round starts from the bytes read at the beginning, so damage does not build up from
        // one round to the next.
        fuzz(sound, [&](const QByteArray& input) {
            writeFile(path, input);
            read();
        });
        // Puts the sound file back for whatever reads it next, as when the settings test goes on
        // to its second file.
        writeFile(path, sound);
    }

private:
    // Gives a number from 0 to limit - 1. A limit of 0 counts as 1, which gives 0 and avoids
    // dividing by zero when an earlier change has emptied the input.
    qsizetype below(qsizetype limit) { return qsizetype(random_() % std::max<qsizetype>(limit, 1)); }

    void mangle(QByteArray& input)
    {
        // Texts that tend to upset readers: numbers at or past the limits of their types, broken
        // line ends, brackets without a partner and paths leading upwards.
        static const QByteArrayList words =
            QByteArray("0|-1|0.0001|255|65536|2147483648|99999999999999999999999999|1e308|"
                       "\xff\xff\xff\x7f|\r\n|../|{|}|(|[]|null|/0|&#0;|XFD1048577")
                .split('|');
        // The position is tested first, so the end of the input is never read past. The cast is
        // needed because isalnum() is undefined for negative characters.
        const auto isWord = [&](qsizetype at) { return at < input.size() && std::isalnum(uchar(input[at])); };
        // Headers are at the front, and say most.
        qsizetype at = below(below(3) ? input.size() : std::min<qsizetype>(input.size(), 64));
        const QByteArray word = words[below(words.size())];
        // Eight equal chances: the two digit cases and the default have two each, the others one.
        switch (below(8)) {
        case 0:
            // Cuts out up to 19 bytes, or, one time in four, everything from here on, as in a file
            // that was not copied to its end.
            input.remove(at, below(4) ? below(20) : input.size());
            break;
        case 1:
            // Repeats a piece of up to 39 bytes from elsewhere in the input, which can double a
            // field or a tag.
            input.insert(at, input.mid(below(input.size()), below(40)));
            break;
        case 2:
            input.replace(at, word.size(), word);
            break;
        case 3:
        case 4:
            // Moves on to the next digit, so that numbers such as lengths and counts are hit more
            // often. If there is none, the word ends up at the end of the input.
            while (at < input.size() && !std::isdigit(uchar(input[at])))
                ++at;
            [[fallthrough]];
        case 5: {
            // Replaces the whole run of letters and digits from here: at the 1 of \"1.75\", the
            // word 65536 gives \"65536.75\". If no such run starts here, the word is inserted.
            qsizetype end = at;
            while (isWord(end))
                ++end;
            input.replace(at, end - at, word);
            break;
        }
        default:
            input.replace(at, 1, QByteArray(1, char(random_())));
        }
    }

    // Seed first, rounds last; unset, this means seed 1 and 100 rounds. A single number serves as
    // both. It must be declared before random_, which is seeded from it.
    QStringList asked_ = qEnvironmentVariable("QUERNVALE_FUZZ", "1,100").split(',');
    std::mt19937 random_{asked_.first().toUInt()};
};

TEST_F(Fuzzing, Settings)
{
    app.saveWorkstation();
    writeFile(app.places.program + "Quernvale.CFG", "Site=https://example.com\nUpdateKey=00ff\nMailProgram=mail\n");
    // The same call reads the settings in both turns, with one file damaged while the other is
    // sound.
    for (const char* name : {"Quernvale.INI", "Quernvale.CFG"})
        fuzzFile(app.places.program + name, [this] { app.readWorkstation(); });
}

TEST_F(Fuzzing, AccountsFiles)
{
    // The folder is set in the program's settings in the same step, so the package writes where
    // the readers will look.
    const AccountsPackage package{app.workstation.acctLocation = folder / "accounts/"};
    package.writeCustomers({{"ACME", "Acme Ltd", {"1 Mill Lane"}}, {"B2", "Bolts"}});
    package.writeTransactions({{"ACME", "17", 1, "Job 4"}, {"B2", "18", 2, "Credit"}});
    fuzzFile(package.folder + "SALES.DTA", [this] { getSageSales(app); });
    fuzzFile(package.folder + "HEADER.DTA", [this] { getSageTrans(app); });
}

TEST_F(Fuzzing, TransferFile)
{
    const QrnJob job = addJob(addCompany("ACME"));
    const QString path = folder / "transfer.DBF";
    writeTransferFile(app, path, {addInvoice(job), addInvoice(job)});
    // The store isn't emptied between rounds, so bills are received on top of those taken in
    // before.
    fuzzFile(path, [&] { receiveBills(store(), readTransferFile(app, path)); });
}

TEST_F(Fuzzing, Workbook)
{
    const QString path = folder / "hours.xlsx";
    Sheet hours({"Job", "Hours", "Date"});
    hours.add({"ACM1", 7.5_d, today});
    writeXlsx(path, hours);
    const QByteArray sound = readFile(path);
    // The parts are damaged one by one inside a sound zip. Damage to the zip's own bytes would
    // mostly be refused before the XML was read.
    for (const char* part : {"sheet1.xml", "styles.xml", "sharedStrings.xml", "workbook.xml", "workbook.xml.rels"}) {
        writeFile(path, sound);
        const ZipReader zip(path);
        const ZipReader::Entry entry = *zip.find(part);
        fuzz(zip.read(entry), [&](const QByteArray& input) {
            // The last round ended by saving over the file, so the sound workbook has to be put
            // back before one part is exchanged.
            writeFile(path, sound);
            changeZip(path, {{entry.path, input}});
            const Workbook book(path);
            // One cell each of text, number and date, as they are shown in different ways.
            for (int column = 0; column < 3; ++column)
                book.cell(1, column).shown();
            book.saveWithFill({{1, 0}, {1, 1}}, {255, 255, 0});
        });
    }
}

TEST_F(Fuzzing, Zip)
{
    const QString path = folder / "archive.zip";
    const QString into = makeFolder(folder / "only/here");
    writeFile(folder / "ONE.DBF", QByteArray(300, 'x'));
    writeFile(folder / "TWO.DBC", "two");
    createZip(path, {folder / "ONE.DBF", folder / "TWO.DBC"});
    fuzzFile(path, [&] {
        const ZipReader zip(path);
        // What is extracted is erased at once, so the rounds don't pile up files.
        for (const auto& entry : zip.entries())
            eraseFile(zip.extract(entry, into));
    });
    EXPECT_TRUE(filesMatching(folder / "only", "*").isEmpty());
}

TEST_F(Fuzzing, Layout)
{
    const QrnJob job = addJob(addCompany("ACME"));
    const QrnOrder order = addOrder(addCompany("STEEL", "S"), job);
    addOrderLine(order, addItem(job), 3);
    // The printout is made once from sound records and names the workshop's own layout, so the
    // layout file is what changes from round to round.
    Printout printout = orderPrintout(store(), order);
    printout.workshopLayout = "ALTPRNORDER";
    const QString path = app.workshop().file("ALTPRNORDER.json");
    copyFile(":/layouts/PRNORDER.json", path);
    // Takes the layout as far as a finished PDF, so that painting is tried as well as reading.
    fuzzFile(path, [&] { pdfOf(pagesOf(app, printout)); });
}

TEST_F(Fuzzing, UpdatePage)
{
    fuzz("PRODUCT: Quernvale\r\nVERSION: 1.75\r\nSUBVER : A\r\n", [](const QByteArray& page) {
        // A file name is asked for only if the page claims a newer release. The pattern must match
        // the whole name, so nothing from a damaged page can add a folder to it.
        if (const Release release(QString::fromUtf8(page)); release.isNewer()) {
            EXPECT_THAT(release.fileName().toStdString(), testing::MatchesRegex("Quernvale[0-9]*[A-Za-z]?\\.zip"));
        }
    });
}

} // namespace
} // namespace qv
