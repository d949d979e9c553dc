/*
 * Builds a small workbook on disk for each test, alters it, and checks what Workbook reads from
 * it, keeps when it fills cells, or refuses to open. The fixture's constructor writes the file, so
 * each test starts from a sheet with one text cell. Tests then change that file in place, either
 * with Python statements run over openpyxl or by putting handwritten XML into the zip. A Workbook
 * must be opened after such a change to see it, and what saveWithFill stored is checked by opening
 * the file again.
 */
#include "platform/os/files.h"
#include "platform/os/zip.h"
#include "platform/sheets/workbook.h"
#include "platform/values/refusal.h"
#include "support/printers.h"
#include "support/scratch_folder.h"
#include "support/sheet_reader.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::HasSubstr;

class WorkbookTest : public testing::Test {
protected:
    WorkbookTest() { writeXlsx(path, Sheet({"one cell"})); }

    /// Python statements over openpyxl's `book` and `sheet`, which is then saved.
    void rewrite(const QString& statements)
    {
        // The statements stand inside a Python literal in triple single quotes, which reads
        // backslashes before exec does, so they must hold neither three single quotes in a row nor
        // a backslash meant for the inner code.
        askWorkbook(path, "exec('''" + statements + "\nbook.save(r\"" + path + "\")''')");
    }
    void replaceSheet(const QString& xml) { changeZip(path, {{"xl/worksheets/sheet1.xml", xml.toUtf8()}}); }
    QString refusalToOpen()
    {
        try {
            // The braces matter: with parentheses this statement would declare a variable named
            // path instead of opening the file.
            Workbook{path};
        } catch (const Refusal& refusal) {
            return refusal.message();
        }
        // A file that opens gives an empty text, in which no expected reason is found, so the
        // caller's check fails.
        return {};
    }

    // Must stay above path, whose initialiser uses it. Both are ready before the constructor's
    // body writes the file.
    ScratchFolder folder;
    QString path = folder / "hours.xlsx";
};

TEST_F(WorkbookTest, TheActiveSheetsNumbersDatesAndTextsAreToldApartInBothDateSystems)
{
    for (const QString epoch : {"1899, 12, 30", "1904, 1, 1"}) {
        // The second round needs a fresh file: with the first round's extra sheet still there,
        // index 1 would make that old sheet the active one.
        writeXlsx(path, Sheet({"one cell"}));
        // chr(34) supplies double quotes without a backslash: the join gives the format [Red]0"
        // days".
        rewrite("import datetime\n"
                "book.epoch = datetime.datetime(" +
                epoch +
                ")\n"
                "sheet = book.create_sheet()\n"
                "book.active = 1\n"
                "sheet.append([\"7\", 7.3, datetime.date(2024, 2, 29), 45351, 2, True])\n"
                "sheet[\"D1\"].number_format = chr(34).join([\"[Red]0\", \" days\", \"\"])\n"
                "sheet[\"E1\"].number_format = \"[h]:mm\"");
        const Workbook book(path);
        EXPECT_EQ(book.cell(0, 0), Value("7"));
        EXPECT_EQ(book.cell(0, 1), Value(7.3_d));
        // The same day is stored as 45351 under the first epoch and as 43889 under the second,
        // 1462 days fewer.
        EXPECT_EQ(book.cell(0, 2), Value(Date(2024, 2, 29))) << epoch.toStdString();
        // 45351 would be a plausible date, and its format has the letters d and y, but only in a
        // colour's name and in quoted text, so the cell stays a number.
        EXPECT_EQ(book.cell(0, 3), Value(45351));
        EXPECT_EQ(book.cell(0, 4).kind(), Kind::Date);
        EXPECT_EQ(book.cell(0, 5), Value(true));
        // A row below the last one reads as an empty text rather than failing.
        EXPECT_EQ(book.cell(1, 0), Value(""));
    }
}

TEST_F(WorkbookTest, FillingACellKeepsAllElse)
{
    // A2 and A3 get the same italic font, so filling A2 must not colour A3 through a style that
    // they share.
    rewrite("import openpyxl\n"
            "sheet.append([\"second\", \"=1+2\"])\n"
            "sheet.append([\"third\"])\n"
            "sheet[\"A2\"].font = sheet[\"A3\"].font = openpyxl.styles.Font(italic=True)\n"
            "sheet[\"A2\"].comment = openpyxl.comments.Comment(\"note\", \"me\")\n"
            "book.create_sheet(\"Other\").append([5])");
    Workbook(path).saveWithFill({{0, 0}, {1, 0}}, {255, 255, 0});
    EXPECT_EQ(askWorkbook(path, "[(c.value, c.fill.fgColor.rgb, bool(c.font.i)) for c in sheet['A']]"),
              "[('one cell', 'FFFFFF00', False), ('second', 'FFFFFF00', True), ('third', '00000000', True)]");
    EXPECT_EQ(askWorkbook(path, "[sheet['B2'].value, sheet['A2'].comment.text, book['Other']['A1'].value]"),
              "['=1+2', 'note', 5]");
}

TEST_F(WorkbookTest, ASpareWriterNeedsNoStylesSharedStringsOrCellReferences)
{
    // Without references, a cell follows the one before it: the empty cell still takes column 1,
    // which puts 7.5 in column 2, and the cell after B4 is C4. The two runs of the first text are
    // joined, but its phonetic hint is left out.
    replaceSheet(
        "\uFEFF<?xml version='1.0' encoding='UTF-8'?>\r\n"
        "<x:worksheet xmlns:x='http://schemas.openxmlformats.org/spreadsheetml/2006/main'><x:sheetData>\r\n"
        "<x:row><x:c t='inlineStr'><x:is><x:r><x:t>Zo\u00EB \U0001F527</x:t></x:r><x:r><x:t> &amp; Al</x:t></x:r>"
        "<x:rPh sb='0' "
        "eb='1'><x:t>hint</x:t></x:rPh></x:is></x:c><x:c/><x:c><x:v>7.4999999999999996</x:v></x:c></x:row>"
        "<x:row r='4'><x:c r='B4' t='str'><x:f>A1</x:f><x:v>a_x000A_b</x:v></x:c><x:c><x:v>5E-1</x:v></x:c></x:row>"
        "</x:sheetData></x:worksheet>");
    // Only the worksheet is related to the workbook here, by an absolute target, so no styles or
    // shared strings can be reached through the relationships.
    changeZip(path, {{"xl/_rels/workbook.xml.rels",
                      "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
                      "<Relationship Id='rId1' Target='/xl/worksheets/sheet1.xml' "
                      "Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet'/>"
                      "</Relationships>"}});
    const Workbook book(path);
    EXPECT_EQ(book.cell(0, 0), Value("Zo\u00EB \U0001F527 & Al"));
    EXPECT_EQ(book.cell(0, 2), Value(7.5_d));
    EXPECT_EQ(book.cell(3, 1), Value("a\nb"));
    EXPECT_EQ(book.cell(3, 2), Value(0.5_d));

    book.saveWithFill({{3, 2}}, {255, 255, 0});
    EXPECT_EQ(askWorkbook(path, "[sheet['C4'].value, sheet['C4'].fill.fgColor.rgb, sheet['B4'].fill.fill_type]"),
              "[0.5, 'FFFFFF00', None]");
    EXPECT_EQ(Workbook(path).cell(0, 0), book.cell(0, 0));
}

TEST_F(WorkbookTest, EachPieceOfTextHasItsEscapesReadOnItsOwn)
{
    const QString main = "xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'";
    // The escape _x0041_ is cut in two by the runs. Neither run holds a whole one, so the joined
    // text must stay as it is and not become A.
    const QString split = "<r><t>_x00</t></r><r><rPr><b/></rPr><t>41_</t></r>";
    replaceSheet("<worksheet " + main + "><sheetData><row><c t='s'><v>0</v></c><c t='s'><v>1</v></c>" +
                 "<c t='inlineStr'><is>" + split + "</is></c>" +
                 "<c t='inlineStr'><is><t>REF_x005F_x0033_ _x00e9_</t></is></c></row></sheetData></worksheet>");
    changeZip(path, {{"xl/sharedStrings.xml",
                      ("<sst " + main + "><si>" + split + "</si><si><t>_x005F_x005F_</t></si></sst>").toUtf8()}});
    const Workbook book(path);
    // In the second text the first _x005F_ gives an underscore, and the x005F_ left after it is
    // plain text, which makes _x005F_ again.
    const QStringList expected{"_x0041_", "_x005F_", "_x0041_", "REF_x0033_ \u00E9"};
    for (int column = 0; column < expected.size(); ++column)
        EXPECT_EQ(book.cell(0, column), Value(expected[column]));

    book.saveWithFill({{0, 0}, {0, 3}}, {255, 255, 0});
    const Workbook filled(path);
    for (int column = 0; column < expected.size(); ++column)
        EXPECT_EQ(filled.cell(0, column), Value(expected[column]));
}

TEST_F(WorkbookTest, WhatIsDamagedOversizedOrNoWorkbookIsRefused)
{
    // In order: an unclosed document, an index beyond the shared strings of a workbook with one
    // cell, an entity declaration, and 65 MiB of blanks.
    const std::pair<QString, const char*> sheets[] = {
        {"<worksheet><sheetData><row><c><v>1</v></c></row>", "damaged"},
        {"<worksheet><sheetData><row><c t='s'><v>9</v></c></row></sheetData></worksheet>", "damaged"},
        {"<!DOCTYPE worksheet [<!ENTITY a 'aaaa'>]><worksheet>&a;</worksheet>", "damaged"},
        {QString(65 << 20, ' '), "too large"}};
    for (const auto& [xml, reason] : sheets) {
        replaceSheet(xml);
        EXPECT_THAT(refusalToOpen().toStdString(), HasSubstr(reason));
    }
    // The name still ends in .xlsx, so the refusal has to come from the content.
    writeXls(path, Sheet({"an older kind"}));
    EXPECT_THAT(refusalToOpen().toStdString(), HasSubstr("not an Excel workbook of the type XLSX"));
}

} // namespace
} // namespace qv
