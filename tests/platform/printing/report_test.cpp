// Layouts run over rows, and their pages read back by another program.
#include "platform/printing/painting.h"
#include "platform/printing/report.h"
#include "platform/printing/typeface.h"
#include "support/pdf.h"
#include "support/printers.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <gmock/gmock.h>

namespace qv {
namespace {

using namespace testing;

PrintedDocument documentOf(const QByteArray& json, const ReportData& data)
{
    // The layout is named after the running test, so a refusal tells which one it came from. There
    // is no current test outside a test body, so this must be called from within one.
    return layOutPages(PrintLayout::fromJson(UnitTest::GetInstance()->current_test_info()->name(), json), data);
}

std::vector<std::string> pagesOf(const QByteArray& json, const ReportData& data)
{
    // Goes all the way through the PDF and back, so it checks what a reader of the file would see
    // and not just what the layout meant.
    return pagesOfPdf(pdfOf(documentOf(json, data)));
}

NamedValues sale(const char* customer, const char* part, int qty, Decimal price)
{
    return {{"CUSTOMER", customer}, {"PART", part}, {"QTY", qty}, {"PRICE", price}};
}

ReportRows numbered(int count, int groupSize = 1)
{
    ReportRows rows;
    // Groups count from 1: with a group size of 2, rows 1, 2 and 3 fall into groups 1, 1 and 2.
    for (int n = 1; n <= count; ++n)
        rows.push_back({{"N", n}, {"GROUP", (n - 1) / groupSize + 1}});
    return rows;
}

QRectF areaOf(const banded::Marks& page, const QString& text)
{
    const auto found = std::ranges::find(page, text, &banded::Mark::text);
    // A text that is not found gives an empty area, which lies in no label and whose top is 0, so
    // the checks that use it fail instead of passing by accident.
    return found == page.end() ? QRectF() : found->area;
}

TEST(Report, GroupsAndTotals)
{
    // The Secret column goes because SHOWVALUES is false. In a group's footer count() covers the
    // group, while total(1) covers the whole run and must be known before later groups are
    // printed: Acme's footer already says 2 of 3. Acme's value is 2 * 600.25 + 0.10 = 1,200.60.
    const auto pages = pagesOf(
        R"json({
        "header": "[title] {TITLE}",
        "groups": [{"by": "CUSTOMER", "header": "{CUSTOMER}", "total": "Total for {CUSTOMER}",
                    "footer": "{count()} of {total(1)} lines"}],
        "table": [["Part", "{PART}"], ["Qty", "{QTY}", "20 total"], ["Secret", "{PRICE}", 20, "SHOWVALUES"],
                  ["Value", "{QTY * PRICE:money}", "30 total"]],
        "summary": "Dearest {max(PRICE)}"})json",
        {{sale("Acme", "Shaft", 2, 600.25_d), sale("Acme", "Bush", 1, 0.10_d), sale("Brown", "Gear", 3, 10.00_d)},
         {{"title", "Sales"}, {"SHOWVALUES", false}}});
    EXPECT_THAT(pages, ElementsAre("Sales\nPart Qty Value\n"
                                   "Acme\nShaft 2 1,200.50\nBush 1 0.10\nTotal for Acme 3 1,200.60\n2 of 3 lines\n"
                                   "Brown\nGear 3 30.00\nTotal for Brown 3 30.00\n1 of 3 lines\n"
                                   "Total 6 1,230.60\nDearest 600.25"));
}

TEST(Report, EveryPageHasItsHeadingsAndNumberAndNoneEndsOnAGroupHeader)
{
    const auto pages = pagesOf(R"json({
        "groups": [{"by": "GROUP", "header": "Group {GROUP}"}],
        "table": [["Number", "Line {N}."]],
        "footer": "Page {PAGE} of {PAGES}"})json",
                               {numbered(200, 2)});
    // Enough pages for breaks to fall at different points of a group.
    ASSERT_GT(pages.size(), 4u);
    QString all;
    for (size_t page = 1; page <= pages.size(); ++page) {
        EXPECT_THAT(pages[page - 1], StartsWith("Number\n"));
        // Lines end in a full stop and group headers do not, so a page whose last text above the
        // footer was a header would fail here.
        EXPECT_THAT(pages[page - 1], EndsWith(QString(".\nPage %1 of %2").arg(page).arg(pages.size()).toStdString()));
        all += QString::fromStdString(pages[page - 1]);
    }
    // No line is lost or printed twice at a break, and the heading appears once a page.
    EXPECT_EQ(all.count("Line "), 200);
    EXPECT_EQ(all.count("Number"), std::ssize(pages));
}

TEST(Report, APageThatGoesOnWithAGroupRepeatsItsHeader)
{
    // Each row is 150 mm high, so two do not fit on a page and group 1 has to run over to the
    // second.
    EXPECT_THAT(pagesOf(R"json({
        "groups": [{"by": "GROUP", "header": "Group {GROUP}"}],
        "table": [["Number", "{N}", "h150"]]})json",
                        {numbered(3, 2)}),
                ElementsAre("Number\nGroup 1\n1", "Number\nGroup 1\n2", "Number\nGroup 2\n3"));
}

TEST(Report, ACellTallerThanThePageFlowsOnWithoutLosingALine)
{
    QStringList words;
    for (int n = 1; n <= 1500; ++n)
        words << QString("word%1").arg(n);
    const PrintedDocument document = documentOf(R"json({
        "table": [["Item", "{N}", 100], ["Notes", {"text": "{NOTES}", "style": "box"}]],
        "closing": "Signed", "footer": "Foot"})json",
                                                {{{{"N", 1}, {"NOTES", words.join(' ')}}}});
    ASSERT_GT(document.pageCount(), 2);
    const QString text = QString::fromStdString(textOfPdf(pdfOf(document)));
    // Compares the words in order, so one lost, repeated or cut in two at a page break would show.
    EXPECT_EQ(text.split(QRegularExpression("\\s+")).filter("word"), words);
    for (const banded::Marks& page : document.pages) {
        for (const banded::Mark& mark : page)
            EXPECT_TRUE(mark.text == "Foot" || mark.area.bottom() <= areaOf(page, "Foot").top());
    }
    // The closing text stands at the foot of the last page, not straight after the table.
    EXPECT_GT(areaOf(document.pages.back(), "Signed").top(), banded::mm(270));
}

TEST(Report, WithoutRowsThereIsStillAPage)
{
    // The blanks before 42 are trimmed and the empty optional field goes with its label. The
    // heading stays, None takes the place of the rows, and no total line is printed although the
    // column asks for one, while sum() gives 0.
    EXPECT_THAT(pagesOf(R"json({
        "opening": {"heading": "Order", "fields": [["Number", "{NO}"], ["Notes", "{NOTES}", "optional"]]},
        "table": [["Qty", "{QTY}", "total"]], "empty": "None", "summary": "{sum(QTY)} in all"})json",
                        {{}, {{"NO", "      42"}, {"NOTES", ""}}}),
                ElementsAre("Order\nNumber 42\nQty\nNone\n0 in all"));
}

TEST(Report, AFieldOfTheLineHidesTheRunValueOnlyInTheLines)
{
    // The bare name means the line's field in the detail and the run's value in the summary. With
    // a prefix either can be reached from both places; in the summary, row still gives a line's
    // value.
    EXPECT_THAT(pagesOf(R"json({"detail": "{NOTES} {run.NOTES}", "summary": "{NOTES} {row.NOTES}"})json",
                        {{{{"NOTES", "line"}}}, {{"NOTES", "order"}}}),
                ElementsAre("line order\norder line"));
}

TEST(Report, PassesAndGroupsWithTheirOwnPagesAreNumberedApart)
{
    // Three rows in groups of 2 and 1, at one row a page, make three pages for each pass. Both
    // PAGE and PAGES start again with each group of each pass. The group header is not repeated on
    // a second page here, unlike that of a group without pages of its own.
    EXPECT_THAT(pagesOf(R"json({
        "header": "{LEGEND} {GROUP} {PAGE}/{PAGES}",
        "groups": [{"by": "GROUP", "ownPages": true, "header": "Item"}],
        "table": [["Operation", "{N}", "h150"]]})json",
                        {.rows = numbered(3, 2), .passes = {{{"LEGEND", "Supplier"}}, {{"LEGEND", "Office"}}}}),
                ElementsAre("Supplier 1 1/2\nItem\nOperation\n1", "Supplier 1 2/2\nOperation\n2",
                            "Supplier 2 1/1\nItem\nOperation\n3", "Office 1 1/2\nItem\nOperation\n1",
                            "Office 1 2/2\nOperation\n2", "Office 2 1/1\nItem\nOperation\n3"));
}

TEST(Report, ListsGiveColumnsAndFurtherTables)
{
    const ReportData data{
        .rows = {{{"JOB", "A1"}, {"H1", 2}, {"H2", 0}}, {{"JOB", "A2"}, {"H1", 3}, {"H2", 4}}},
        .lists = {{"MACHINES", {{{"NAME", "Lathe"}, {"KEY", "H1"}}, {{"NAME", "Mill"}, {"KEY", "H2"}}}}}};
    // One column is made for each machine. The mill's 0 on the first job prints as nothing, yet
    // its total is still 0 + 4. In the summary each machine is a line and sum() runs over the
    // jobs, so the mill again gets 4.
    EXPECT_THAT(pagesOf(R"json({
        "page": "landscape",
        "table": [["Job", "{JOB}"], {"each": "MACHINES", "column": ["{NAME}", "{field(KEY):?}", "20 total"]}],
        "summary": {"over": "MACHINES", "where": "NAME <> 'Lathe'",
                    "table": [["Machine", "{NAME}"], ["Hours", "{sum(field(KEY))}"]]}})json",
                        data),
                ElementsAre("Job Lathe Mill\nA1 2\nA2 3 4\nTotal 5 4\nMachine Hours\nMill 4"));
}

TEST(Report, LabelsRunDownTheColumnsAndStayOnTheirLabel)
{
    // Two columns of 7 make 14 labels a page. Row 1 falls in the first column, row 8 is second in
    // the next column (8 = 7 + 1), and row 14 starts the second page. Rows without an address
    // still use up a label.
    ReportRows rows(15);
    rows[1] = {{"ADDRESS", "second"}};
    rows[8] = {{"ADDRESS", "ninth" + QString("\nmore").repeated(30)}};
    rows[14] = {{"ADDRESS", "overleaf"}};
    const PrintedDocument document = documentOf(R"json({"detail": "{ADDRESS}",
        "labels": {"across": 2, "down": 7, "left": 5, "top": 15, "width": 99, "height": 38, "gap": 2}})json",
                                                {rows});
    // Columns are 101 mm apart: the width of 99 and the gap of 2.
    const auto label = [](int column, int row) {
        return QRectF(banded::mm(5 + 101 * column), banded::mm(15 + 38 * row), banded::mm(99), banded::mm(38));
    };
    ASSERT_EQ(document.pageCount(), 2);
    // The ninth address has 31 lines, more than 38 mm can hold at full size, and none of its text
    // may stray on to the next label.
    for (const banded::Mark& mark : document.pages[0])
        EXPECT_TRUE(label(mark.text == "second" ? 0 : 1, 1).contains(mark.area));
    EXPECT_TRUE(label(0, 0).contains(areaOf(document.pages[1], "overleaf")));
}

TEST(Report, BarcodesScan)
{
    const QByteArray pdf =
        pdfOf(documentOf(R"json({"detail": [{"barcode": "{CODE}"}, 10]})json", {{{{"CODE", "*0123456789ABCDEFGHIJK*"}},
                                                                                 {{"CODE", "lmnopqrstuvwxyz-. $/+%"}},
                                                                                 {{"CODE", "NOT_IN_THE_CODE"}}}}));
    // Stars around a code are not read back as part of it, and small letters come back as
    // capitals. The code with an underscore cannot be drawn, so it is left out without stopping
    // the report.
    EXPECT_THAT(barcodesInPdf(pdf), UnorderedElementsAre("0123456789ABCDEFGHIJK", "LMNOPQRSTUVWXYZ-. $/+%"));
}

TEST(Report, ALogoKeepsItsProportionsAndADamagedOneIsLeftOut)
{
    QImage image(200, 50, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QBuffer file;
    image.save(&file, "BMP");
    const PrintedDocument document = documentOf(R"json({"detail": {"picture": "{LOGO}", "style": "40 h30"}})json",
                                                {{{{"LOGO", file.data()}}, {{"LOGO", Picture("BMdamaged")}}}});
    // Two rows but one mark: the second picture starts like a bitmap but cannot be read.
    ASSERT_THAT(document.pages[0], SizeIs(1));
    // The image is four times as wide as it is high, so the 40 mm width decides and the height is
    // 10 mm, not the 30 mm allowed.
    EXPECT_EQ(document.pages[0][0].area.size(), QSizeF(banded::mm(40), banded::mm(10)));
}

TEST(Report, AStripKeepsItsBlanksOnOneLine)
{
    const QString strip = QString(32, ' ') + QString(64, 'X');
    const PrintedDocument document = documentOf(R"json({"detail": "[mono fit 100] {S:raw}"})json", {{{{"S", strip}}}});
    ASSERT_THAT(document.pages[0], SizeIs(1));
    // All 96 characters are still there in one piece, so the text was made smaller to fit 100 mm
    // instead of being trimmed or wrapped.
    EXPECT_EQ(document.pages[0][0].text, strip);
    EXPECT_LE(document.pages[0][0].area.width(), banded::mm(100));
}

TEST(Report, ALetterOfTwoHalvesTakesTheRoomItIsDrawnIn)
{
    const banded::Font font;
    const QFontMetricsF drawn(banded::qtFont(font));
    // Both special characters lie beyond U+FFFF, so QString keeps each as two units. Measuring
    // unit by unit would give a width different from that of the drawn text.
    const QString faces = "Part \U0001D400-1 \U0001F600";
    EXPECT_DOUBLE_EQ(banded::textWidth(faces, font), drawn.horizontalAdvance(faces));

    const PrintedDocument document = documentOf(R"json({"detail": "[right] {S}"})json", {{{{"S", faces}}}});
    // The mark has to be as wide as the text is drawn, or text set to the right would miss its
    // edge.
    EXPECT_DOUBLE_EQ(areaOf(document.pages[0], faces).width(), drawn.horizontalAdvance(faces));

    const QString letter = "\U0001D400";
    // There are no blanks to break at, so the word itself is cut. Seven letters fit in a width of
    // 7.5, giving five lines of 7 and one of 5; a cut between the two halves of a letter would
    // spoil both lines.
    const QStringList lines = banded::wrapped(letter.repeated(40), font, drawn.horizontalAdvance(letter) * 7.5);
    EXPECT_THAT(lines, ElementsAre(letter.repeated(7), letter.repeated(7), letter.repeated(7), letter.repeated(7),
                                   letter.repeated(7), letter.repeated(5)));
}

} // namespace
} // namespace qv
