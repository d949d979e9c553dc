// The binary 97-2003 workbook: a stream of records, first those that all sheets share, then each sheet's.
#include "platform/os/files.h"
#include "platform/sheets/bytes.h"
#include "platform/sheets/cell.h"
#include "platform/sheets/compound_file.h"
#include "platform/sheets/sheet.h"
#include "platform/values/refusal.h"

#include <algorithm>
#include <span>

namespace qv {
namespace {

// A row number goes out in 16 bits, so 65'535 is the last one that fits. The constructor of
// Workbook carries further rows on to another sheet, while too many columns are refused by
// writeXls.
constexpr size_t mostRows = 65'536;
constexpr int mostColumns = 256;
constexpr int longestRecord = 8224;
enum CharacterSize { OneByte = 0, TwoBytes = 1 }; // how a text, or each piece of a long one, stores its characters
constexpr int styleFormatCount = 15;              // these come before the cells' own, by convention
constexpr int firstOwnNumberFormat = 164;

enum RecordType {
    EndOfPart = 0x0A,
    DateSystem = 0x22,
    Font = 0x31,
    Continuation = 0x3C,
    WorkbookWindow = 0x3D,
    CodePage = 0x42,
    ColumnInfo = 0x7D,
    SheetEntry = 0x85,
    CellFormat = 0xE0,
    SharedTexts = 0xFC,
    TextCell = 0xFD,
    Dimensions = 0x200,
    NumberCell = 0x203,
    LogicalCell = 0x205,
    SheetWindow = 0x23E,
    NamedStyle = 0x293,
    NumberFormat = 0x41E,
    StartOfPart = 0x809,
};

enum Part { WorkbookPart = 0x05, SheetPart = 0x10 };

QByteArray record(RecordType type, const Bytes& body = {})
{
    return Bytes().u16(type, body.size()).add(body.data()).data();
}

QByteArray startOf(Part part)
{
    constexpr int formatVersion = 0x600, build = 0x0DBB, year = 1996, lowestReader = 6;
    return record(StartOfPart, Bytes().u16(formatVersion, part, build, year).u32(0, lowestReader));
}

bool fitsOneByte(QChar letter)
{
    return letter.unicode() < 0x100;
}

/// The characters after the flag that says how they are stored: a byte each when all of them allow it.
Bytes& addCharacters(Bytes& body, QStringView text)
{
    return std::ranges::all_of(text, fitsOneByte) ? body.u8(OneByte).latin1(text) : body.u8(TwoBytes).utf16(text);
}

QByteArray shortText(const QString& text)
{
    return addCharacters(Bytes().u8(text.size()), text).data();
}

QByteArray cellFormat(int numberFormat, bool isStyle)
{
    constexpr int lockedStyle = 0xFFF5, lockedCell = 0x0001, atBottom = 0x20, ownNumberFormat = 0x04;
    constexpr int usualColours = 0x20C0;
    Bytes body;
    body.u16(0, numberFormat, isStyle ? lockedStyle : lockedCell);
    body.u8(atBottom, 0, 0, numberFormat ? ownNumberFormat : 0).u32(0, 0).u16(usualColours);
    return record(CellFormat, body);
}

/// Goes on in further records, each piece saying anew how its characters are stored. A piece takes as many as fit:
/// a byte each up to the first that needs two, unless two bytes each would take more.
void addSharedText(std::vector<Bytes>& bodies, QStringView text)
{
    bodies.back().u16(text.size());
    while (true) {
        Bytes& body = bodies.back();
        // One byte is kept back for the flag. An empty body thus has room for 8223 characters of
        // one byte or 4111 of two.
        const qsizetype room = longestRecord - body.size() - 1;
        const QStringView reach = text.first(std::min(text.size(), room));
        qsizetype taken = std::ranges::find_if_not(reach, fitsOneByte) - reach.begin();
        // With room for 8223, a first wide letter at 5000 lets 5000 bytes go out and begins the
        // next piece itself. At 100 such a piece would be short, so up to 4111 characters go out
        // in two bytes each.
        if (taken < reach.size() && taken < room / 2) {
            taken = std::min(text.size(), room / 2);
            // The two halves of a surrogate pair stay together: when the cut falls between them,
            // both go to the next piece.
            if (taken < text.size() && text[taken].isLowSurrogate())
                --taken;
        }
        addCharacters(body, text.first(taken));
        text = text.sliced(taken);
        if (text.isEmpty())
            return;
        bodies.emplace_back();
    }
}

// Uses and different texts are counted apart: cells reading yes, no and yes make 3 uses of 2
// texts. Cells refer to a text by its place in the list, so the order must be that of Numbering.
QByteArray sharedTexts(const QStringList& texts, qint64 uses)
{
    // Two bytes of length, one of flag and four of characters, enough for a surrogate pair. With
    // less room the first piece of a text might hold no character.
    constexpr int roomToStart = 7; // a text's length may not be parted from its first character
    std::vector<Bytes> bodies{Bytes().u32(uses, texts.size())};
    for (const QString& text : texts) {
        if (bodies.back().size() + roomToStart > longestRecord)
            bodies.emplace_back();
        addSharedText(bodies, text);
    }
    QByteArray records;
    // While records is still empty the body is the first one; the later ones go on from it.
    for (const Bytes& body : bodies)
        records += record(records.isEmpty() ? SharedTexts : Continuation, body);
    return records;
}

/// Texts, numbered in the order in which they are first met.
class Numbering {
public:
    int of(const QString& text)
    {
        const auto known = numbers_.constFind(text);
        if (known != numbers_.cend())
            return *known;
        // The text is added before the list is counted, so its number is its index in texts(),
        // from 0.
        texts_ << text;
        return numbers_[text] = int(texts_.size()) - 1;
    }
    const QStringList& texts() const { return texts_; }

private:
    QHash<QString, int> numbers_;
    QStringList texts_;
};

// The sheets are built in the constructor, because the shared texts and the formats that stand
// before them in the stream are known only once the cells have been gone through. stream() then
// works out the offsets and puts the pieces in order.
class Workbook {
public:
    explicit Workbook(const Sheet& sheet) : widths_(sheet.widths())
    {
        const std::span all(sheet.rows());
        const auto headings = all.first(sheet.hasHeadings() ? 1 : 0);
        auto left = all.subspan(headings.size());
        // Runs at least once, so that a table without rows still gives a sheet. The headings stand
        // at the top of each sheet and use up a row: 70'000 rows under headings make one sheet of
        // 65'535 and one of 4'465.
        do {
            const auto taken = left.first(std::min(left.size(), mostRows - headings.size()));
            addSheet(headings, taken);
            left = left.subspan(taken.size());
        } while (!left.empty());
    }

    /// In pieces, since a long report is worth copying only once.
    QByteArrayList stream() const
    {
        const QByteArray opening = startOf(WorkbookPart) + settings() + formats();
        const QByteArray closing = sharedTexts(texts_.texts(), textCells_) + record(EndOfPart);
        // The entries hold the offsets of the sheets but stand before them. Their own length does
        // not depend on the offsets, which take four bytes each, so a trial run from 0 measures
        // it.
        const qsizetype firstSheet = opening.size() + sheetEntries(0).size() + closing.size();
        return QByteArrayList{opening, sheetEntries(firstSheet), closing} + sheets_;
    }

private:
    using Rows = std::span<const Sheet::Row>;

    void addSheet(Rows headings, Rows rows)
    {
        constexpr int usualView = 0x00B6, inFront = 0x0600, gridColour = 0x40;
        QByteArray part = startOf(SheetPart);
        for (size_t column = 0; column < widths_.size(); ++column)
            part += record(ColumnInfo, Bytes().u16(column, column, widths_[column] * 256, styleFormatCount, 0, 0));
        part += record(Dimensions, Bytes().u32(0, headings.size() + rows.size()).u16(0, widths_.size(), 0));
        int number = 0;
        for (const Rows some : {headings, rows}) {
            for (const Sheet::Row& row : some) {
                for (size_t column = 0; column < row.size(); ++column)
                    part += cell(number, int(column), StoredCell(row[column]));
                ++number;
            }
        }
        // sheets_ gets the part only at the end, so it is empty just while the first sheet is
        // built, and that one alone is in front.
        const int view = usualView | (sheets_.isEmpty() ? inFront : 0);
        part += record(SheetWindow, Bytes().u16(view, 0, 0, gridColour, 0, 0, 0).u32(0)) + record(EndOfPart);
        sheets_ << part;
    }

    // An empty value leaves no record. The others point to a cell format: 15 is the plain one, 16
    // goes with the first number format met and 17 with the second, the order in which formats()
    // writes them.
    QByteArray cell(int row, int column, const StoredCell& stored)
    {
        Bytes body;
        body.u16(row, column, styleFormatCount + (stored.format.isEmpty() ? 0 : 1 + numberFormats_.of(stored.format)));
        switch (stored.type) {
        case StoredCell::Text:
            ++textCells_;
            return record(TextCell, body.u32(texts_.of(stored.text)));
        case StoredCell::Number:
            return record(NumberCell, body.f64(stored.number));
        case StoredCell::Logical:
            return record(LogicalCell, body.u8(stored.number, 0));
        case StoredCell::Empty:
            break;
        }
        return {};
    }

    static QByteArray settings()
    {
        constexpr int utf16 = 1200, width = 24'000, height = 12'000, withBarsAndTabs = 0x38, tabsShare = 600;
        return record(CodePage, Bytes().u16(utf16)) +
               record(WorkbookWindow, Bytes().u16(0, 0, width, height, withBarsAndTabs, 0, 0, 1, tabsShare)) +
               record(DateSystem, Bytes().u16(0));
    }

    QByteArray formats() const
    {
        constexpr int tenPoints = 200, usualInk = 0x7FFF, normalWeight = 400, fewestFonts = 4, builtIn = 0x8000;
        const Bytes font = Bytes().u16(tenPoints, 0, usualInk, normalWeight, 0).u32(0).add(shortText("Arial"));
        QByteArray numberFormats;
        // The style formats take up 0 to 14, so the plain cell format after them gets 15, the
        // number that cell() counts from.
        QByteArray cellFormats = cellFormat(0, true).repeated(styleFormatCount) + cellFormat(0, false);
        int number = firstOwnNumberFormat;
        for (const QString& format : numberFormats_.texts()) {
            numberFormats += record(NumberFormat, addCharacters(Bytes().u16(number, format.size()), format));
            cellFormats += cellFormat(number++, false);
        }
        return record(Font, font).repeated(fewestFonts) + numberFormats + cellFormats +
               record(NamedStyle, Bytes().u16(builtIn).u8(0, 0xFF));
    }

    QByteArray sheetEntries(qsizetype offset) const
    {
        QByteArray entries;
        // Each offset is the one before plus the size of the sheet there: from 1000, sheets of 300
        // and 200 bytes are entered at 1000 and 1300.
        for (int n = 0; n < sheets_.size(); offset += sheets_[n++].size())
            entries += record(SheetEntry, Bytes().u32(offset).u16(0).add(shortText(QString("Sheet%1").arg(n + 1))));
        return entries;
    }

    std::vector<int> widths_;
    Numbering texts_;
    Numbering numberFormats_;
    qint64 textCells_ = 0;
    QByteArrayList sheets_;
};

} // namespace

void writeXls(const QString& path, const Sheet& sheet)
{
    if (sheet.columnCount() > mostColumns)
        throw Refusal(QString("A spreadsheet cannot have more than %1 columns").arg(mostColumns));
    writeFile(path, compoundFile("Workbook", Workbook(sheet).stream()));
}

} // namespace qv
