// Reading spreadsheets back.
#include "support/sheet_reader.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QScopeGuard>
#include <freexl.h>

namespace qv {
namespace {

// text() writes cells the way textOf() does for the older format. Python's True is an int, so
// logicals come out as "1" and "0", and numbers are dealt with before the "or", so 0 does not turn
// into an empty text. The second argument is evaluated as Python, with all of these names at hand.
constexpr auto workbookScript = R"(
import datetime, json, sys, openpyxl
def text(value):
    if isinstance(value, datetime.datetime): return value.strftime('%d/%m/%Y')
    if isinstance(value, (int, float)): return '%.15g' % value
    return value or ''
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
sys.stdout.buffer.write(str(eval(sys.argv[2])).encode())
)";

void check(int outcome)
{
    if (outcome != FREEXL_OK)
        throw std::runtime_error("freexl cannot read the spreadsheet: error " + std::to_string(outcome));
}

QString textOf(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_NULL:
        return {};
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        // Fifteen digits hide the rounding of binary fractions: 0.1 + 0.2 reads as "0.3".
        return QString::number(cell.value.double_value, 'g', 15);
    case FREEXL_CELL_DATE:
        // freexl gives dates as ISO text, so 2026-12-31 turns into "31/12/2026".
        return QDate::fromString(cell.value.text_value, Qt::ISODate).toString("dd/MM/yyyy");
    default:
        return cell.value.text_value;
    }
}

SheetRows readXls(const QString& path, int sheet)
{
    const void* book = nullptr;
    // Holds book by reference, as it is still null here, and closes it also when a check below
    // throws.
    const auto closing = qScopeGuard([&] { freexl_close(book); });
    check(freexl_open(path.toUtf8(), &book));
    check(freexl_select_active_worksheet(book, sheet));
    unsigned rowCount = 0;
    unsigned short columnCount = 0;
    check(freexl_worksheet_dimensions(book, &rowCount, &columnCount));
    SheetRows rows(rowCount);
    for (unsigned row = 0; row < rowCount; ++row) {
        for (unsigned short column = 0; column < columnCount; ++column) {
            FreeXL_CellValue cell;
            check(freexl_get_cell_value(book, row, column, &cell));
            rows[row] << textOf(cell);
        }
    }
    return rows;
}

SheetRows readXlsx(const QString& path, int sheet)
{
    // JSON keeps the cells apart whatever commas, quotes or line breaks they hold.
    const QString question = "json.dumps([[text(cell) for cell in row] for row in book.worksheets[%1].values])";
    SheetRows rows;
    for (const auto& row : QJsonDocument::fromJson(askWorkbook(path, question.arg(sheet)).toUtf8()).array())
        rows.push_back(row.toVariant().toStringList());
    return rows;
}

} // namespace

SheetRows readSheet(const QString& path, int sheet)
{
    // Any other extension goes to freexl.
    return path.endsWith(".xlsx", Qt::CaseInsensitive) ? readXlsx(path, sheet) : readXls(path, sheet);
}

QStringList columnOf(const SheetRows& rows, const QString& heading)
{
    // The heading has to match in full, and the first of two equal ones is taken. A sheet without
    // rows throws from at().
    const auto column = rows.at(0).indexOf(heading);
    if (column < 0)
        throw std::runtime_error("The sheet has no column " + heading.toStdString());
    QStringList cells;
    for (size_t row = 1; row < rows.size(); ++row)
        cells << rows[row][column];
    return cells;
}

QString askWorkbook(const QString& path, const QString& expression)
{
    QProcess python;
    python.start("/usr/bin/python3", {"-c", workbookScript, path, expression});
    // Waits without a time limit. A Python error gives a nonzero exit code, and its traceback goes
    // into the exception.
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        throw std::runtime_error("openpyxl failed: " + python.readAllStandardError().toStdString());
    return python.readAllStandardOutput();
}

} // namespace qv
