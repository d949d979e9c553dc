// Both kinds of spreadsheet, read back by other people's readers.
#include "platform/os/files.h"
#include "platform/os/zip.h"
#include "platform/sheets/sheet.h"
#include "platform/sheets/workbook.h"
#include "platform/values/refusal.h"
#include "support/printers.h"
#include "support/scratch_folder.h"
#include "support/sheet_reader.h"

#include <QProcess>
#include <QtEndian>
#include <gmock/gmock.h>
#include <ranges>

namespace qv {
namespace {

using Price = Number<8, 2>;
#define PART_FIELDS(F) F(Text<8>, partNo) F(Memo, notes) F(Price, price) F(Date, due) F(bool, flag)
#define PART_TAGS(T)
struct Part : Record {
    DECLARE_TABLE(Part, PART_FIELDS, PART_TAGS)
};
DEFINE_TABLE(Part, "PART", PART_FIELDS, PART_TAGS)

/// The shared texts of one of our .XLS files, whose stream follows the container's header of 512 bytes, each with
/// the bytes that every piece of it gives a character: "1", "2", or "12" for one that goes on in the next record.
/// Unlike freexl, it follows a text over any number of records.
using SharedTexts = std::vector<std::pair<QString, QString>>;

SharedTexts sharedTextsOf(const QString& path)
{
    constexpr int sharedTexts = 0xFC, continuation = 0x3C;
    const QByteArray stream = readFile(path).mid(512);
    const auto u16 = [](const QByteArray& bytes, qsizetype at) {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    };
    QByteArrayList bodies;
    for (qsizetype at = 0; at + 4 <= stream.size(); at += 4 + u16(stream, at + 2)) {
        if (u16(stream, at) == sharedTexts || (u16(stream, at) == continuation && !bodies.isEmpty()))
            bodies << stream.mid(at + 4, u16(stream, at + 2));
        else if (!bodies.isEmpty())
            break;
    }
    SharedTexts texts(qFromLittleEndian<quint32>(bodies.at(0).constData() + 4));
    qsizetype record = 0;
    qsizetype at = 8;
    for (auto& [text, pieces] : texts) {
        if (at == bodies[record].size())
            at = 0, ++record;
        qsizetype left = u16(bodies[record], at);
        for (at += 2;; at = 0, ++record) {
            const QByteArray& body = bodies[record];
            const char flag = body[at++];
            if (flag != 0 && flag != 1)
                throw std::runtime_error("A text's flags are " + std::to_string(flag));
            const int size = 1 + flag;
            pieces += QString::number(size);
            for (qsizetype n = std::min(left, (body.size() - at) / size); n > 0; --n, --left, at += size)
                text += QChar(size == 1 ? quint8(body[at]) : u16(body, at));
            if (left == 0)
                break;
        }
    }
    return texts;
}

struct Sheets : testing::Test {
    ScratchFolder scratch;
    const QString xls = scratch / "PARTS.XLS";
    const QString xlsx = scratch / "parts.xlsx";

    void expectBothToRead(const Sheet& sheet, const SheetRows& expected)
    {
        writeXls(xls, sheet);
        writeXlsx(xlsx, sheet);
        EXPECT_EQ(readSheet(xls), expected);
        EXPECT_EQ(readSheet(xlsx), expected);
    }
};

TEST_F(Sheets, RecordsBecomeTypedCellsAndTextIsNeverAFormula)
{
    const std::vector<Part> parts{{{}, "=1+1", "left out", -12.50_d, Date(2024, 2, 29), true},
                                  {{}, "  007", "", 0, Date(), false},
                                  {{}, "Łódź £", "", 99999.99_d, Date(1850, 1, 2), false}};

    // A text field reads as stored, with the blanks that make up its width.
    expectBothToRead(Sheet::of(parts), {{"PARTNO", "PRICE", "DUE", "FLAG"},
                                        {"=1+1    ", "-12.5", "29/02/2024", "1"},
                                        {"  007   ", "0", "", "0"},
                                        {"Łódź £  ", "99999.99", "02/01/1850", "0"}});
    EXPECT_EQ(askWorkbook(xlsx, "[c.data_type for c in sheet[2]], sheet['B2'].number_format"),
              "(['s', 'n', 'd', 'b'], '0.00')");
    EXPECT_EQ(QProcess::execute("unzip", {"-tqq", xlsx}), 0);
    EXPECT_THROW(Sheet::of(parts, {"PRISE"}), std::logic_error);
    expectBothToRead(Sheet::of(std::vector<Part>(1)), {{"PARTNO", "PRICE", "DUE", "FLAG"}, {"        ", "0", "", "0"}});
}

TEST_F(Sheets, RowsComeByNameByPositionOrCellByCell)
{
    Sheet sheet = Sheet::of({{{"B", 2}, {"UNUSED", 3}}}, {"A", "B"});
    sheet.add({});
    sheet.add({"one\r\ntwo\x01", 5});
    sheet.set(4, 2, "far");

    expectBothToRead(sheet, {{"A", "B", ""}, {"", "2", ""}, {"", "", ""}, {"one\ntwo", "5", ""}, {"", "", "far"}});
    expectBothToRead(Sheet({"ALONE"}), {{"ALONE"}});
}

TEST_F(Sheets, LongTextsSurviveUpToACellsLimit)
{
    Sheet sheet;
    SheetRows expected;
    // These cross the ends of the binary format's records. freexl cannot follow one text over more than two.
    for (const int length : {4106, 4107, 1, 255, 256, 7000, 3}) {
        expected.push_back({QString("Ω0123456789").repeated(length).left(length)});
        sheet.add({expected.back().first()});
    }
    expectBothToRead(sheet, expected);

    writeXlsx(xlsx, Sheet({QString(40'000, 'x')}));
    EXPECT_EQ(readSheet(xlsx)[0][0].size(), 32'767);

    // Escapes count towards the limit: when they take a text beyond it, the text loses its end, escape by escape.
    const QString lookalikes = QString("_x0041_").repeated(5000);
    writeXlsx(xlsx, Sheet({lookalikes}));
    EXPECT_EQ(Workbook(xlsx).cell(0, 0), Value(lookalikes.left(32'767 / 13 * 7 + 6)));
}

TEST_F(Sheets, AnXlsStoresATextAByteACharacterWhereAllItsCharactersAllowIt)
{
    // The long ones cross the ends of records, from one byte a character to two and back; each piece has its own.
    const QString many(9000, 'x');
    const SharedTexts texts{{"Plain text", "1"}, {"", ""},          {"£ é ÿ", "1"},  {"€", "2"},
                            {"Ł", "2"},          {"😀", "2"},        {"ÿ or Ā", "2"}, {many, "11"},
                            {many + "€", "12"},  {"€" + many, "21"}};
    Sheet sheet;
    SheetRows rows;
    SharedTexts shared; // the empty text leaves its cell empty
    for (const auto& [text, pieces] : texts) {
        sheet.add({text});
        rows.push_back({text});
        if (!text.isEmpty())
            shared.emplace_back(text, pieces);
    }
    expectBothToRead(sheet, rows);
    EXPECT_EQ(sharedTextsOf(xls), shared);

    // A piece ends its record early rather than take fewer characters at two bytes each.
    const QString early = QString(5000, 'x') + "€";
    expectBothToRead(Sheet({early, "after"}), {{early, "after"}});
    EXPECT_EQ(sharedTextsOf(xls), (SharedTexts{{early, "12"}, {"after", "1"}}));
    const QString wider = "😀" + many + "😀";
    writeXls(xls, Sheet({wider}));
    EXPECT_EQ(sharedTextsOf(xls), (SharedTexts{{wider, "212"}}));

    // The file's other texts too: each sheet's name, the font's and the formats of the figures.
    writeXls(xls, Sheet::of(std::vector<Part>(1)));
    const QByteArray file = readFile(xls);
    EXPECT_TRUE(file.contains(QByteArray("\x06\0Sheet1", 8)));
    EXPECT_TRUE(file.contains(QByteArray("\x05\0Arial", 7)));
    EXPECT_TRUE(file.contains(QByteArray("\x04\0\0", 3) + "0.00"));
    EXPECT_EQ(readSheet(xls), SheetRows({{"PARTNO", "PRICE", "DUE", "FLAG"}, {"        ", "0", "", "0"}}));
}

TEST_F(Sheets, RowsBeyondTheLimitGoOnUnderTheSameHeadings)
{
    // Large enough, too, for the container to need more than its header's list of sectors.
    Sheet sheet({"NO", "TEXT"});
    const auto textOf = [](int n) { return QString::number(n).leftJustified(100, '.'); };
    for (int n = 1; n <= 65'537; ++n)
        sheet.add({n, textOf(n)});
    writeXls(xls, sheet);

    const SheetRows first = readSheet(xls);
    ASSERT_EQ(first.size(), 65'536);
    EXPECT_EQ(first.back(), QStringList({"65535", textOf(65'535)}));
    EXPECT_EQ(readSheet(xls, 1), SheetRows({{"NO", "TEXT"}, {"65536", textOf(65'536)}, {"65537", textOf(65'537)}}));
}

TEST_F(Sheets, AWorkbookKeepsItsFormatsCommentsAndSheets)
{
    Sheet sheet({"Item", "A heading of some length"});
    sheet.name = "Progress";
    sheet.style = {.fontSize = 8, .down = CellStyle::Top};
    sheet.embolden(0);
    sheet.add({1234.5_d});
    sheet.styleOf(1,
                  0) = {.font = "Courier New", .wrap = true, .across = CellStyle::Centre, .numberFormat = "#,##0.00"};
    sheet.styleOf(1, 1).fill = Rgb{255, 255, 0};
    sheet.setComment(1, 0, {"Operation : 001\r\n<&>", 500, 41, "Courier New"});
    sheet.setComment(1, 1, {""});
    sheet.setWidth(0, 34);
    Sheet other({"Other"});
    other.name = "not/allowed";
    writeXlsx(xlsx, {sheet, other});

    EXPECT_EQ(askWorkbook(xlsx, "book.sheetnames, [(c.font.b, c.font.sz, c.font.name, c.alignment.vertical, "
                                "c.alignment.horizontal, c.alignment.wrap_text) for c in sheet['A']]"),
              "(['Progress', 'Sheet2'], [(True, 8.0, 'Calibri', 'top', None, None), "
              "(False, 11.0, 'Courier New', None, 'center', True)])");
    EXPECT_EQ(askWorkbook(xlsx, "sheet['A2'].number_format, sheet['B2'].fill.fgColor.rgb, sheet['A2'].comment.text, "
                                "[int(d.width) for d in sheet.column_dimensions.values()]"),
              "('#,##0.00', 'FFFFFF00', 'Operation : 001\\n<&>', [34, 24])");
}

TEST_F(Sheets, TextsThatLookLikeTheWorkbooksEscapesComeBackAsTheyWere)
{
    // The workbook's XML holds a character that it cannot hold as _xHHHH_, and so the underscore of such a text as
    // _x005F_. Escapes are read from left to right; a hex digit may be of either case.
    const QStringList texts{"_x005F_",   "REF_x0033_", "_x000D_", "_x00e9_", "_x0041_x0042_",
                            "__x0041__", "_x",         "_x12_",   "x005F_",  "PLAIN_TEXT x"};
    Sheet sheet;
    for (const QString& text : texts)
        sheet.add({text});
    sheet.setComment(0, 0, {"_x0041_"});
    writeXlsx(xlsx, sheet);
    writeXls(xls, sheet);

    const Workbook book(xlsx);
    const SheetRows plain = readSheet(xls);
    const SheetRows formatted = readSheet(xlsx);
    for (int row = 0; row < texts.size(); ++row) {
        EXPECT_EQ(book.cell(row, 0), Value(texts[row]));
        EXPECT_EQ(plain[row][0], texts[row]);
        // openpyxl decodes no escape: it only drops each x005F_ of a shared string, even one that is no escape.
        if (!texts[row].contains("x005F_")) {
            EXPECT_EQ(formatted[row][0], texts[row]);
        }
    }
    // The library escapes only the characters that XML cannot hold: ours must be the one escape of an underscore.
    const ZipReader zip(xlsx);
    EXPECT_THAT(zip.read(*zip.find("sharedStrings.xml")).toStdString(), testing::HasSubstr("<t>_x005F_x005F_</t><"));
    EXPECT_THAT(zip.read(*zip.find("comments1.xml")).toStdString(), testing::HasSubstr(">_x005F_x0041_</t>"));
}

TEST_F(Sheets, ALongSheetNameIsCutToWholeCharacters)
{
    // The limit is of 31 UTF-16 units, as spreadsheet programs count them.
    const QString wrench = "\U0001F527";
    const std::pair<QString, QString> names[] = {{QString(30, 'x') + wrench, QString(30, 'x')},
                                                 {QString(29, 'x') + wrench, QString(29, 'x') + wrench},
                                                 {QString(29, 'x') + wrench + "y", QString(29, 'x') + wrench},
                                                 {QString(40, 'z'), QString(31, 'z')}};
    for (const auto& [wanted, cut] : names) {
        Sheet sheet({"A"});
        sheet.name = wanted;
        writeXlsx(xlsx, sheet);
        EXPECT_EQ(askWorkbook(xlsx, "book.sheetnames[0]"), cut);
    }
}

TEST_F(Sheets, WhatCannotBeWrittenIsRefused)
{
    EXPECT_THROW(writeXls(scratch / "missing/A.XLS", Sheet({"A"})), Refusal);
    EXPECT_THROW(writeXlsx(scratch / "missing/a.xlsx", Sheet({"A"})), Refusal);
    EXPECT_THROW(writeXls(xls, Sheet(QStringList(257, "A"))), Refusal);
    EXPECT_FALSE(fileExists(xls));
}

} // namespace
} // namespace qv
