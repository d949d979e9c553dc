/*
 * Reads the active sheet of an XLSX file and can colour some of its cells in place. Opening
 * follows the links from the package to the book, and from there to the sheet, the styles and the
 * shared strings. The cells go into a map by row and column, each with its value, its style number
 * and the start and end of its element in the sheet's XML. Saving edits copies of the sheet and
 * the styles at those positions, then hands just the changed parts to changeZip().
 */
#include "platform/sheets/workbook.h"

#include "platform/os/files.h"
#include "platform/os/lock.h"
#include "platform/os/zip.h"
#include "platform/values/refusal.h"

#include <QDir>
#include <QRegularExpression>
#include <cmath>

namespace qv {
namespace {

constexpr qint64 largestPart = 64 << 20;
constexpr size_t mostCells = 1'000'000;
const char* const tooLarge = "It is too large";
const char* const notAWorkbook = "It is not an Excel workbook of the type XLSX";

// Stands in when a book has no styles part. It has one cell format, number 0, which cells without
// a style use, and the two fills that Excel reserves, so that an added fill becomes number 2.
const char* const plainStyles =
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><fonts count="1"><font/></fonts>)"
    R"(<fills><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border/></borders><cellStyleXfs count="1"><xf/></cellStyleXfs>)"
    R"(<cellXfs><xf numFmtId="0" fontId="0" borderId="0" xfId="0"/></cellXfs></styleSheet>)";

ZipReader zipOf(const QString& path)
{
    try {
        return ZipReader(path);
    } catch (const Refusal&) {
        throw Refusal(notAWorkbook + QString(", or it is damaged"));
    }
}

XmlPart partOf(const ZipReader& zip, const QString& path)
{
    // Paths are compared without regard to case. A part that is absent is a refusal, so a caller
    // for whom it is optional has to test the path first, as open() does for styles and shared
    // strings.
    for (const auto& entry : zip.entries()) {
        if (entry.path.compare(path, Qt::CaseInsensitive) != 0)
            continue;
        // The size is tested before the content is read, so an oversized part is turned down
        // without being loaded.
        if (entry.size > largestPart)
            throw Refusal(tooLarge);
        return XmlPart(zip.read(entry));
    }
    throw Refusal(notAWorkbook);
}

XmlElement theOnly(const std::vector<XmlElement>& elements)
{
    if (elements.size() != 1)
        throw Refusal(notAWorkbook);
    return elements.front();
}

QString relationshipsPathOf(const QString& part)
{
    // The links of "xl/workbook.xml" are in "xl/_rels/workbook.xml.rels". An empty part name
    // stands for the package itself, whose links are in "_rels/.rels".
    return folderOf(part) + "_rels/" + nameOf(part) + ".rels";
}

/// The paths of the files that a part refers to, each under its id and under the last word of its type.
QHash<QString, QString> relatedTo(const ZipReader& zip, const QString& part)
{
    QHash<QString, QString> paths;
    for (const auto& link : partOf(zip, relationshipsPathOf(part)).elements("Relationships", "Relationship")) {
        // A target with a leading slash counts from the root of the package, any other from the
        // folder of the part that holds the link.
        const QString target = link["Target"];
        paths[link["Id"]] = paths["/" + link["Type"].section('/', -1)] =
            QDir::cleanPath(target.startsWith('/') ? target.mid(1) : folderOf(part) + target);
    }
    return paths;
}

/// Not of the phonetic hints that may go with a text.
bool isPieceOfText(const XmlElement& element)
{
    return element.name == "t" && element.parent != "rPh";
}

/// A character that XML cannot hold is written as _xHHHH_, and the underscore of a text of that look as _x005F_.
/// Each piece of text has its own escapes, read from left to right.
QString unescaped(const QString& text)
{
    // The search goes on behind each match, so "_x005F_x000D_" yields the text "_x000D_": the
    // underscore just produced is not read again as the start of an escape.
    static const QRegularExpression escape("_x([0-9A-Fa-f]{4})_");
    if (!text.contains(u"_x"))
        return text;
    QString plain;
    qsizetype done = 0;
    for (const auto& found : escape.globalMatch(text)) {
        plain += QStringView(text).sliced(done, found.capturedStart() - done);
        plain += QChar(found.capturedView(1).toUShort(nullptr, 16));
        done = found.capturedEnd();
    }
    return plain += QStringView(text).sliced(done);
}

QStringList sharedStringsIn(const XmlPart& part)
{
    QStringList strings;
    QString text;
    // Elements are handed over as they end, children before parents. The pieces of a formatted
    // text thus gather until their "si" arrives. One without text still adds an empty string,
    // because cells refer to strings by position.
    part.read([&](const XmlElement& element) {
        if (isPieceOfText(element))
            text += unescaped(element.text);
        else if (element.name == "si")
            strings << std::exchange(text, {});
    });
    return strings;
}

/// For each cell style, whether it shows a date or a time.
QList<bool> dateStylesIn(const XmlPart& styles)
{
    // Quoted text, escaped characters and bracketed codes are dropped before date letters are
    // sought. The d of "[Red]0.00" therefore does not make it a date, while "[h]:mm", a length of
    // time, keeps its brackets and counts as one.
    static const QRegularExpression literals(R"("[^"]*"|[\\_*].|\[(?![hms]+\])[^\]]*\]|general)");
    static const QRegularExpression dateLetters("[ymdhs]");
    QHash<int, bool> ownFormats;
    for (const auto& format : styles.elements("numFmts", "numFmt"))
        ownFormats[format["numFmtId"].toInt()] = format["formatCode"].toLower().remove(literals).contains(dateLetters);

    QList<bool> dates;
    for (const auto& style : styles.elements("cellXfs", "xf")) {
        const int id = style["numFmtId"].toInt();
        const auto within = [id](int first, int last) { return id >= first && id <= last; };
        // Built-in formats are used by number without being defined in the file, and these ranges
        // are the dates and times among them. A definition in the file goes first.
        dates << ownFormats.value(id, within(14, 22) || within(27, 36) || within(45, 47) || within(50, 58));
    }
    return dates;
}

Value numberOrDate(const QString& stored, bool isDate, Date dayZero)
{
    constexpr double largestFigure = 1e15;
    constexpr double lastDay = 2'900'000;
    bool isNumber = false;
    const double number = stored.toDouble(&isNumber);
    // What is not a number, or is too large for one here, stays as the text that was stored. The
    // negated comparison also catches NaN, for which every comparison is false.
    if (!isNumber || !(std::abs(number) < largestFigure))
        return stored;
    // The fraction is the time of day and is cut off: 61.75 gives day 61. A number outside the
    // range gives the empty date.
    if (isDate)
        return number >= 0 && number < lastDay ? dayZero + qint64(number) : Date();
    // Nine decimals are fewer than a binary fraction gets wrong: 7.4999999999999996 was typed as 7.5.
    return Decimal::leading(QString::number(number, 'f', 9));
}

/// "C7" is (6, 2).
std::optional<Sheet::Place> placeOf(const QString& reference)
{
    static const QRegularExpression form("^([A-Z]{1,3})([0-9]{1,7})$");
    const auto found = form.match(reference);
    if (!found.hasMatch())
        return std::nullopt;
    // The letters are digits in base 26 that run from 1 to 26, without a zero. "AB10" gives 1 * 26
    // + 2 = 28, so column 27, and row 9.
    int column = 0;
    for (const QChar letter : found.capturedView(1))
        column = column * 26 + letter.unicode() - 'A' + 1;
    return Sheet::Place(found.captured(2).toInt() - 1, column - 1);
}

} // namespace

Workbook::Workbook(const QString& path) : path_(located(path))
{
    try {
        open(zipOf(path_));
    } catch (const Refusal& reason) {
        // Refusals from any step of the opening pass through here and gain the path, so the steps
        // themselves need not name the file.
        throw Refusal("Unable to read the workbook [" + nativePath(path) + "]" + crlf + reason.message());
    }
}

void Workbook::open(const ZipReader& zip)
{
    bookPath_ = relatedTo(zip, {}).value("/officeDocument");
    const XmlPart book = partOf(zip, bookPath_);
    const auto related = relatedTo(zip, bookPath_);
    const auto firstOf = [&book](const char* parent, const char* name) {
        const auto found = book.elements(parent, name);
        return found.empty() ? XmlElement() : found.front();
    };

    const auto sheets = book.elements("sheets", "sheet");
    // Without a view or an active tab this is 0, the first sheet. The test below then also refuses
    // a book that has no sheets.
    const size_t active = firstOf("bookViews", "workbookView")["activeTab"].toUInt();
    if (active >= sheets.size())
        throw Refusal(notAWorkbook);
    // The sheet is found by its id and not by its type, which it may share with other sheets of
    // the book.
    sheetPath_ = related.value(sheets[active]["id"]);
    sheet_ = partOf(zip, sheetPath_);
    stylesPath_ = related.value("/styles");
    // The styles have to be in place before readCells(), which takes the date formats from them.
    // The path stays empty for the plain ones, which later tells saveWithFill() to announce a new
    // part.
    styles_ = stylesPath_.isEmpty() ? XmlPart(plainStyles) : partOf(zip, stylesPath_);

    const QString strings = related.value("/sharedStrings");
    const QString from1904 = firstOf("workbook", "workbookPr")["date1904"];
    readCells(strings.isEmpty() ? QStringList() : sharedStringsIn(partOf(zip, strings)),
              from1904 == "1" || from1904 == "true" ? Date(1904, 1, 1) : Date(1899, 12, 30));
}

void Workbook::readCells(const QStringList& sharedStrings, Date dayZero)
{
    const QList<bool> dateStyles = dateStylesIn(styles_);
    const auto valueOf = [&](const XmlElement& cell, const QString& stored) -> Value {
        const QString type = cell["t"];
        // A shared string is stored as its position in the list, which must be tested because the
        // list's [] does not do so.
        if (type == "s" && stored.toULongLong() >= quint64(sharedStrings.size()))
            throw Refusal("It is damaged");
        if (type == "s")
            return sharedStrings[stored.toULongLong()];
        if (type == "b")
            return stored == "1" || stored == "true";
        if (type == "d")
            return Date(QDate::fromString(stored.left(10), Qt::ISODate));
        // A style number beyond the list counts as no date.
        if (type.isEmpty() || type == "n")
            return numberOrDate(stored, dateStyles.value(cell["s"].toInt()), dayZero);
        // What remains, such as the text result of a formula, a text within the cell or an error
        // like #N/A, is kept as it is written.
        return stored;
    };

    // Rows and cells need not say where they are: each then follows the one before.
    int row = -1;
    int column = -1;
    QString stored;
    std::map<int, Cell> ofRow;
    // A cell arrives after its contents and a row after its cells. Text therefore waits in
    // `stored` for its cell, and cells wait in `ofRow` until the number of their row is known.
    sheet_.read([&](const XmlElement& element) {
        if (isPieceOfText(element) || (element.name == "v" && element.parent == "c")) {
            stored += unescaped(element.text);
        } else if (element.name == "c" && element.parent == "row") {
            // After a cell "C7", column 2, one without a reference gets column 3.
            column = placeOf(element["r"]).value_or(Sheet::Place(0, column + 1)).second;
            // A cell without content is not kept, even if it has a style, and so cannot be filled
            // later.
            if (!stored.isEmpty())
                ofRow[column] = {valueOf(element, stored), element["s"].toInt(), element.start, element.end};
            stored.clear();
            // The cells of the unfinished row are counted too, so that one endless row is also
            // stopped.
            if (cells_.size() + ofRow.size() > mostCells)
                throw Refusal(tooLarge);
        } else if (element.name == "row" && element.parent == "sheetData") {
            // The "A" turns a bare row number into a reference that placeOf() can read: "7" gives
            // row 6. Without a number, "A" alone does not match, and the next row is taken.
            row = placeOf("A" + element["r"]).value_or(Sheet::Place(row + 1, 0)).first;
            for (auto& [at, cell] : std::exchange(ofRow, {}))
                cells_[{row, at}] = std::move(cell);
            column = -1;
        }
    });
}

Value Workbook::cell(int row, int column) const
{
    const auto found = cells_.find({row, column});
    return found == cells_.end() ? Value() : found->second.value;
}

void Workbook::saveWithFill(const std::vector<Sheet::Place>& places, Rgb colour) const
{
    if (!QFileInfo(path_).isWritable() || FileLock::isHeld(path_))
        throw Refusal("The workbook is read-only, or open in another program");
    // The edits are made on copies, so the start and end kept with each cell go on fitting
    // `sheet_`.
    XmlPart sheet = sheet_;
    XmlPart styles = styles_;
    const auto formats = styles.elements("cellXfs", "xf");
    // Numbers count from 0, so the present number of fills is the number of the one to be
    // appended.
    const auto fillId = std::ssize(styles.elements("fills", "fill"));

    // Each style of a cell that is filled gets a twin, which differs only in its fill.
    std::map<int, qsizetype> twins;
    QString twinFormats;
    for (const auto& place : places) {
        const auto found = cells_.find(place);
        if (found == cells_.end())
            continue;
        const Cell& cell = found->second;
        // Twins are numbered on from the existing formats: with five of them, the first new style
        // gets 5 and the next 6. `twinFormats` has to grow in the same order, since a format's
        // number is its position.
        const auto [twin, isNew] = twins.try_emplace(cell.style, std::ssize(formats) + std::ssize(twins));
        if (isNew) {
            // A style number that the list does not have is treated as a plain format.
            const QString format = size_t(cell.style) < formats.size() ? styles.sourceOf(formats[cell.style]) : "<xf/>";
            twinFormats += withAttribute(withAttribute(format, "fillId", fillId), "applyFill", 1);
        }
        const XmlElement element{.start = cell.start, .end = cell.end};
        sheet.replace(element, withAttribute(sheet.sourceOf(element), "s", twin->second));
    }
    const QString fill = QString::asprintf(
        R"(<fill><patternFill patternType="solid"><fgColor rgb="FF%02X%02X%02X"/></patternFill></fill>)", colour.red,
        colour.green, colour.blue);
    // Each list must occur exactly once, or the book is refused before anything is written. The
    // last argument is the number of entries that the list then has.
    styles.append(theOnly(styles.elements("styleSheet", "fills")), fill, fillId + 1);
    styles.append(theOnly(styles.elements("styleSheet", "cellXfs")), twinFormats,
                  std::ssize(formats) + std::ssize(twins));

    auto changed = stylesPath_.isEmpty() ? announceStyles() : QHash<QString, QByteArray>();
    changed[sheetPath_] = sheet.edited();
    // A new styles part goes beside the book, where the relative target written by
    // announceStyles() points.
    changed[stylesPath_.isEmpty() ? folderOf(bookPath_) + "styles.xml" : stylesPath_] = styles.edited();
    changeZip(path_, changed);
}

QHash<QString, QByteArray> Workbook::announceStyles() const
{
    const ZipReader zip(path_);
    QHash<QString, QByteArray> changed;
    const auto add = [&](const QString& path, const QString& root, const QString& child) {
        XmlPart part = partOf(zip, path);
        // An empty parent name selects the root element of the part.
        part.append(theOnly(part.elements({}, root)), child);
        changed[path] = part.edited();
    };
    // The content types name a part by its full path from the root. As this one stands in an XML
    // attribute, the folder is escaped.
    add("[Content_Types].xml", "Types",
        "<Override PartName=\"/" + folderOf(bookPath_).toHtmlEscaped() +
            R"(styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)");
    add(relationshipsPathOf(bookPath_), "Relationships",
        R"(<Relationship Id="addedStyles" Target="styles.xml" )"
        R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles"/>)");
    return changed;
}

} // namespace qv
