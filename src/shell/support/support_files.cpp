/*
 * Unpacks what the program carries as resources or generates in memory: the updater, the sound,
 * the barcode font and the word lists. writeSupportFiles serves the program folder and must run
 * before registerBarcodeFont, which reads the font file from disk. furnishWorkshop serves a single
 * workshop's folder. Steps that write run under attempt, so one refusal does not hold up the
 * others.
 */
#include "shell/support/support_files.h"

#include "library/program_files.h"
#include "platform/os/files.h"
#include "shell/steps.h"
#include "shell/support/barcode_font.h"
#include "shell/support/whoosh.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QUuid>

// Outside any namespace, as Qt requires.
static QByteArray carriedUpdater()
{
    Q_INIT_RESOURCE(updater);
    QFile carried(":/updater");
    carried.open(QFile::ReadOnly);
    return carried.readAll();
}

namespace qv {

DEFINE_TABLE(Words, "WORDS", WORDS_FIELDS, WORDS_TAGS)

namespace {

const QString fontFile = "BARCOD39.TTF";

void writeWhenMissing(const QString& folder, const QString& name, QByteArray (*bytes)())
{
    attempt([&] {
        // The folder is made even when the file turns out to be there, but the bytes are produced
        // only when it is missing.
        if (const QString path = fileIn(makeFolder(folder), name); !fileExists(path))
            writeFile(path, bytes());
    });
}

/// Another user of the program folder may be running it, so it is replaced only when it differs.
void writeUpdater(const QString& path)
{
    const QByteArray carried = carriedUpdater();
    if (!fileExists(path) || !QFileInfo(path).isExecutable() || readFile(path) != carried)
        writeProgram(path, carried);
}

bool hasBarcodeFont()
{
    // Matches the start of the name only, so a family listed with something after it still counts.
    return std::ranges::any_of(QFontDatabase::families(),
                               [](const QString& family) { return family.startsWith(barcodeFontName); });
}

void fillWordList(const QString& path, const QString& name)
{
    QFile source(":/words/" + name + ".txt");
    source.open(QIODevice::ReadOnly);
    Store list = Store::freeTable<Words>(path);
    list.write([&] {
        for (const QString& word : linesOf(QString::fromUtf8(source.readAll())))
            list.insert(Words{.word = word});
    });
}

/// Made under another name, so that a list that is there is always whole.
void writeWordList(const QString& folder, const QString& name)
{
    const QString path = fileIn(folder, name + ".DBF");
    if (fileExists(path))
        return;
    // The folder is joined without a separator, so it must end in one. The random name keeps two
    // runs that furnish the same folder from sharing a draft.
    const QString draft = folder + QUuid::createUuid().toString(QUuid::Id128) + ".BAK";
    attempt([&] {
        // The Store is local to fillWordList and is gone before the draft takes its final name.
        fillWordList(draft, name);
        replaceFile(draft, path);
    });
    // Clears away a draft left by a refused fill or replacement.
    attempt([&] { eraseFile(draft); });
}

} // namespace

QString fontsFolder(const Places& places)
{
    return located(places.program + "FONTS/");
}

void writeSupportFiles(const Places& places)
{
    attempt([&] { writeUpdater(updaterProgram(places)); });
    writeWhenMissing(places.program, "WHOOSH.WAV", whoosh);
    writeWhenMissing(fontsFolder(places), fontFile, barcodeFont);
}

bool registerBarcodeFont(const Places& places)
{
    if (!hasBarcodeFont())
        attempt([&] { QFontDatabase::addApplicationFontFromData(readFile(fileIn(fontsFolder(places), fontFile))); });
    // Asks the font database again, because neither a refused read nor data that Qt rejects is
    // reported above.
    return hasBarcodeFont();
}

void furnishWorkshop(const QString& folder)
{
    for (const char* name : {"IssueLists", "DistLists"})
        attempt([&] { makeFolder(folder + name); });
    for (const char* name : {"WORDS1", "WORDS2", "WORDS3"})
        writeWordList(folder, name);
}

} // namespace qv
