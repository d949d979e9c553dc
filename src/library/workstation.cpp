// Reading and writing the installation's two settings files.
#include "library/workstation.h"

#include "platform/os/files.h"
#include "platform/values/decimal.h"
#include "platform/values/refusal.h"
#include "platform/values/text.h"

#include <QFile>
#include <algorithm>

namespace qv {
namespace {

const QString iniName = "Quernvale.INI";
const QString cfgName = "Quernvale.CFG";

// The highest line number in use. Lists of lines have one entry more, since entry 0 stays unused.
constexpr int lineCount = 123;
constexpr int longestLine = 255;
constexpr qint64 largestFile = 1 << 20;
constexpr char endOfFile = 0x1A;
constexpr int codeWidth = 10;
constexpr int intervalWidth = 8;
constexpr int longestInterval = 99'999'999;

// In Quernvale.INI a value's meaning is its line number.
enum Line { ModeLine = 1, LocationLine = 6, FirstAccountsLine = 15, IntervalLine = 122 };

struct TextLine {
    int number;
    QString Workstation::*setting;
    // A blank line then gives the value of a freshly constructed Workstation, not the one held at
    // the moment.
    bool emptyMeansDefault = false;
};

constexpr TextLine textLines[] = {
    {2, &Workstation::exportPath},       {3, &Workstation::importPath},
    {4, &Workstation::printerName},      {5, &Workstation::graphPath},
    {7, &Workstation::basePath, true},   {8, &Workstation::zipPath},
    {9, &Workstation::zipExe},           {10, &Workstation::lastProject},
    {11, &Workstation::browser, true},   {12, &Workstation::acctLocation},
    {13, &Workstation::exptPath},        {14, &Workstation::imptPath},
    {116, &Workstation::updateLocation}, {117, &Workstation::acrobat},
    {118, &Workstation::incoming, true}, {120, &Workstation::pauseStart, true},
    {121, &Workstation::pauseEnd, true},
};

constexpr std::pair<int, bool Workstation::*> switchLines[] = {
    {115, &Workstation::insertMode},
    {119, &Workstation::useLargeFonts},
    {123, &Workstation::hideSchedNotes},
};

// Quernvale.CFG is UTF-8, with a line "Key=value" for each setting.
struct CfgKey {
    const char* name;
    QString Workstation::*setting;
    // Only keys with this mark are written back by updateCfg(); the others are just read.
    bool isUsers = false;
};

constexpr CfgKey cfgKeys[] = {
    {"Site", &Workstation::site},
    {"UpdateKey", &Workstation::updateKey},
    {"SupportContact", &Workstation::supportContact},
    {"SupportMail", &Workstation::supportMail},
    {"MailProgram", &Workstation::smtpProg, true},
    {"MailServer", &Workstation::smtpServer, true},
    {"MailSender", &Workstation::smtpName, true},
};

// Nothing means that there is no file, which callers tell apart from an empty one. At most
// largestFile bytes are read, so a longer file is not at its end afterwards and is refused, as is
// one with a zero byte.
std::optional<QByteArray> readSettingsFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    const bool opened = file.open(QFile::ReadOnly);
    const QByteArray bytes = opened ? file.read(largestFile) : QByteArray();
    if (!opened || file.error() != QFile::NoError || !file.atEnd() || bytes.contains('\0'))
        throw Refusal("Unable to create or read CONFIG file", "Error");
    return bytes;
}

// A line break inside a value would shift the meaning of every line after it, the end mark would
// cut the file short on reading, and a zero byte would get the whole file refused.
QString onOneLine(QString value)
{
    return value.replace('\r', ' ').replace('\n', ' ').remove(QChar(endOfFile)).remove(QChar(0));
}

// A character that the code page lacks does not survive the way there and back.
bool fitsWindows1252(const QString& text)
{
    return fromWindows1252(toWindows1252(text)) == text;
}

// A line is Windows-1252, unless that would spoil it: a folder's name may be in any script.
QByteArray encodedLine(const QString& text)
{
    return fitsWindows1252(text) ? toWindows1252(text) : text.toUtf8();
}

QString decodedLine(const QByteArray& bytes)
{
    // UTF-8 is believed only where encodedLine() would have chosen it: the bytes must be valid and
    // the text must not fit Windows-1252. The single byte E9 is invalid UTF-8 and so reads as "é";
    // the bytes C3 A9 would also give "é", but that fits Windows-1252, so they are read as two
    // characters.
    const QString wide = QString::fromUtf8(bytes);
    return wide.toUtf8() == bytes && !fitsWindows1252(wide) ? wide : fromWindows1252(bytes);
}

/// Indexed by line number; lines that a short file lacks are empty.
QStringList numberedLines(QByteArray bytes)
{
    if (const auto end = bytes.indexOf(endOfFile); end >= 0)
        bytes.truncate(end);
    QStringList lines(1);
    for (const QByteArray& line : bytes.replace("\r\n", "\n").split('\n'))
        lines << decodedLine(line).left(longestLine);
    lines.resize(1 + lineCount);
    return lines;
}

bool isFor(const Workstation::AccountsFolder& row, const QString& project)
{
    return trimRight(row.project) == trimRight(project);
}

void takeAccountsFolders(Workstation& station, const QStringList& lines, const QString& project)
{
    int number = FirstAccountsLine;
    for (auto& row : station.sageList) {
        // Counts on before the blank check, so that an empty line still uses up its row.
        const QString& line = lines[number++];
        if (isBlank(line))
            continue;
        row = {trimRight(line.left(codeWidth)), line.mid(codeWidth)};
        if (!isBlank(project) && isFor(row, project))
            station.acctLocation = row.folder;
    }
}

void rememberAccountsFolder(Workstation& station, const QString& project)
{
    // The project's own row is looked for first, then a row without a project. When all 100 rows
    // belong to other projects, nothing is remembered.
    for (const QString& wanted : {project, QString()}) {
        const auto row = std::ranges::find_if(station.sageList, [&](const auto& row) { return isFor(row, wanted); });
        if (row != station.sageList.end()) {
            *row = {project, station.acctLocation};
            return;
        }
    }
}

/// The whole seconds on the line, up to the longest interval; 0 when it holds none.
int secondsOn(const QString& line)
{
    try {
        // The upper limit has eight digits, so the number still fits intervalWidth when iniBytes()
        // writes it.
        return int(std::clamp<Decimal>(Decimal::leading(line), 0, longestInterval).whole());
    } catch (const Refusal&) {
        // More digits than a figure can hold.
        return line.trimmed().startsWith('-') ? 0 : longestInterval;
    }
}

void takeLines(Workstation& station, const QStringList& lines, const Workstation& defaults)
{
    for (const auto& [number, setting, emptyMeansDefault] : textLines)
        station.*setting = emptyMeansDefault && isBlank(lines[number]) ? defaults.*setting : lines[number];
    // Whatever does not start with .T. counts as off, including a line that the file lacks.
    for (const auto& [number, setting] : switchLines)
        station.*setting = lines[number].startsWith(".T.");
    station.lastLocation = lines[LocationLine];
    const int seconds = secondsOn(lines[IntervalLine]);
    // Zero, a negative number or no number at all falls back to the default of 120.
    station.interval = seconds < 1 ? defaults.interval : seconds;
    if (station.zipExe.startsWith("PKZIP25.EXE"))
        station.zipExe = "FBZIP.EXE";
}

// Without printers the name becomes empty. Otherwise an empty name stays, and one that is not
// installed becomes "DEFAULT", which the next updateIniFile() then stores in its place.
QString usablePrinter(const QString& name, const QStringList& installed)
{
    if (installed.isEmpty())
        return {};
    return name.isEmpty() || installed.contains(name) ? name : "DEFAULT";
}

QByteArray iniBytes(const Workstation& station, const QString& dataLocation)
{
    QStringList lines(1 + lineCount);
    lines[ModeLine] = "MULTIPLE";
    // The caller's folder is written here, not lastLocation, which only holds what was read.
    lines[LocationLine] = dataLocation;
    lines[IntervalLine] = padLeft(QString::number(station.interval), intervalWidth);
    for (const TextLine& line : textLines)
        lines[line.number] = station.*line.setting;
    for (const auto& [number, setting] : switchLines)
        lines[number] = station.*setting ? ".T." : ".F.";
    int number = FirstAccountsLine;
    // Padding the code to ten characters lets takeAccountsFolders() split the line at the same
    // place. A row without a project leaves its line empty, even if it has a folder.
    for (const auto& [project, folder] : station.sageList)
        lines[number++] = isBlank(project) ? QString() : padRight(project, codeWidth) + folder;

    QByteArray bytes;
    for (const QString& line : lines.mid(1))
        bytes += encodedLine(onOneLine(line)) + "\r\n";
    return bytes + endOfFile;
}

// A missing file reads as no lines; one that cannot be read is still refused.
QStringList readCfg(const QString& path)
{
    return linesOf(QString::fromUtf8(readSettingsFile(path).value_or(QByteArray())));
}

bool isLineOf(const QString& line, const CfgKey& key)
{
    return line.section('=', 0, 0).trimmed().compare(key.name, Qt::CaseInsensitive) == 0;
}

QString valueIn(const QStringList& cfg, const CfgKey& key)
{
    const auto line = std::ranges::find_if(cfg, [&](const QString& line) { return isLineOf(line, key); });
    // Everything after the first "=" belongs to the value, so "MailProgram=x /s=1" gives "x /s=1".
    // If a key occurs twice, its first line counts.
    return line == cfg.end() ? QString() : line->section('=', 1).trimmed();
}

// The file is edited by hand too, so only the lines of changed values are touched.
void updateCfg(const Workstation& station, const QString& path)
{
    const QStringList before = readCfg(path);
    QStringList cfg = before;
    for (const CfgKey& key : cfgKeys) {
        // Cleaned and trimmed as valueIn() would return it; otherwise a value with blanks around
        // it would look changed at every write.
        const QString value = onOneLine(station.*key.setting).trimmed();
        if (key.isUsers && value != valueIn(cfg, key)) {
            // Removes all lines of the key, since an older duplicate further up would win over the
            // new line at the end.
            cfg.removeIf([&](const QString& line) { return isLineOf(line, key); });
            cfg << key.name + ('=' + value);
        }
    }
    // With nothing changed the file is left alone, and a missing one is not created.
    if (cfg != before)
        writeFile(path, (cfg.join(crlf) + crlf).toUtf8());
}

} // namespace

Workstation::Workstation(const Places& places)
    : exportPath(places.removable), basePath(places.program + "QuernData/"), incoming(places.scan),
      lastIncoming(places.scan), importPath(places.removable), graphPath(places.home), places_(places)
{
}

bool Workstation::readIniFile(const QStringList& printerNames, const QString& project)
{
    // Both files are read before any member is set, so a refusal of either leaves the settings as
    // they were.
    const auto ini = readSettingsFile(fileIn(places_.program, iniName));
    const QStringList cfg = readCfg(fileIn(places_.program, cfgName));
    // These are taken even when the INI file is missing and the result is false.
    for (const CfgKey& key : cfgKeys)
        this->*key.setting = valueIn(cfg, key);
    if (!ini)
        return false;

    const QStringList lines = numberedLines(*ini);
    takeLines(*this, lines, Workstation(places_));
    takeAccountsFolders(*this, lines, project);
    printerName = usablePrinter(printerName, printerNames);
    lastIncoming = incoming;
    return true;
}

void Workstation::updateIniFile(const QString& dataLocation, const QString& project)
{
    // Comes before iniBytes(), which writes out sageList. A blank project changes no row.
    if (!isBlank(project))
        rememberAccountsFolder(*this, project);
    // First, since a damaged one is refused: the settings were then never read, and must not replace the stored ones.
    updateCfg(*this, fileIn(places_.program, cfgName));
    writeFile(fileIn(places_.program, iniName), iniBytes(*this, dataLocation));
    lastIncoming = incoming;
}

} // namespace qv
