// A 10,000-line listing to PDF, beside bare QPainter drawing the same cells: at most 3 times.
#include "bench/support.h"
#include "platform/printing/painting.h"
#include "platform/printing/report.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace qv {
namespace {

// Lays the same 10,000 order lines out twice: through the report code, from a JSON layout to a
// PDF, and by plain drawText calls at fixed places. orderItems makes the rows, and cellsOf turns
// them into text once for the bare side. The field names in the layout, the rows and cellsOf have
// to agree, or the two sides would not print the same cells.
constexpr int lineCount = 10'000;

const QByteArray listing = R"json({
    "header": "[title] Order Items",
    "footer": "[right] Page {PAGE} of {PAGES}",
    "table": [["Order", "{ORDERNO}", 20], ["Supplier", "{NAMEREF}", 24], ["Description", "{DESCRIP}"],
              ["Required", "{DATEREQD}", 22], ["Qty", "{QTY}", "16 total"], ["Value", "{VALUE:money}", "26 total"]]
})json";

ReportData orderItems()
{
    ReportData data;
    for (int n = 0; n < lineCount; ++n) {
        data.rows.push_back({{"ORDERNO", QString::number(1000 + n / 4)},
                             {"NAMEREF", QString("SUPP%1").arg(n % 90)},
                             {"DESCRIP", QString("Bright steel bar, %1 mm diameter").arg(10 + n % 70)},
                             {"DATEREQD", Date(2024, 1, 1) + n % 365},
                             {"QTY", 1 + n % 40},
                             {"VALUE", Decimal::fromUnits(995 + n * 37, 2)}});
    }
    return data;
}

std::vector<QStringList> cellsOf(const ReportRows& rows)
{
    std::vector<QStringList> lines;
    for (const NamedValues& row : rows) {
        QStringList& cells = lines.emplace_back();
        for (const char* name : {"ORDERNO", "NAMEREF", "DESCRIP", "DATEREQD", "QTY", "VALUE"})
            cells << row[name].shown();
    }
    return lines;
}

void drawBare(const std::vector<QStringList>& lines)
{
    constexpr int linesToAPage = 42;
    // One left edge for each of the six cells that cellsOf gives, in the same order.
    constexpr std::array lefts{400, 1000, 1700, 3800, 4500, 5000};
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    // Declared after the buffer and before the painter, so that the painter ends first and the PDF
    // is finished while its buffer still exists.
    QPdfWriter writer(&file);
    writer.setResolution(720);
    QPainter painter(&writer);
    painter.setFont(QFont("Liberation Sans", 9));
    for (int line = 0; line < std::ssize(lines); ++line) {
        if (line > 0 && line % linesToAPage == 0)
            writer.newPage();
        for (size_t column = 0; column < lefts.size(); ++column)
            painter.drawText(lefts[column], 600 + 170 * (line % linesToAPage), lines[line][qsizetype(column)]);
    }
}

void listingToPdf(benchmark::State& state)
{
    const ReportData data = orderItems();
    // Made outside the timing, so the baseline is drawing alone, while the report's side also
    // reads its layout and formats its values each round.
    const std::vector<QStringList> cells = cellsOf(data.rows);
    measureBesideBaseline(
        state, [&] { pdfOf(layOutPages(PrintLayout::fromJson("LISTING.json", listing), data)); },
        [&] { drawBare(cells); }, 3);
}

BENCHMARK(listingToPdf)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv

int main(int argc, char** argv)
{
    return qv::runBenchmarks(argc, argv);
}
