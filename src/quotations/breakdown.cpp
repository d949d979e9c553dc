/*
 * Converts between the text of an item's comments and its breakdown rows, one line for each row.
 * Reading cuts at fixed positions and writing pads to the same ones, so the two must change
 * together.
 */
#include "quotations/breakdown.h"

#include "library/memo.h"
#include "library/texts.h"

namespace qv {
namespace {

/// Where each column starts. One blank lies between them.
constexpr int deliveryAt = 31;
// Follows from the widths: 31 + 20 + 1 = 52 here, and 52 + 12 + 1 = 65 for the margin.
constexpr int priceAt = 52;
constexpr int marginAt = 65;

QString amountColumn(const Money& amount)
{
    return padLeft(zStr(amount, Money::width, Money::places), Money::width);
}

} // namespace

std::vector<BreakdownRow> breakdownOf(const Memo& comments)
{
    std::vector<BreakdownRow> rows;
    for (const QString& line : memoLines(comments)) {
        const auto amountAt = [&line](int column) { return Decimal::leading(line.mid(column, Money::width)); };
        rows.push_back({line, line.mid(deliveryAt), amountAt(priceAt), amountAt(marginAt)});
    }
    return rows;
}

Memo breakdownText(const std::vector<BreakdownRow>& rows)
{
    Memo text;
    for (const BreakdownRow& row : rows) {
        const QStringList columns{row.operation.padded(), row.delivery.padded(), amountColumn(row.unitCost),
                                  amountColumn(row.margin)};
        // Padding is needed between columns but not at the end of a line.
        text += trimRight(columns.join(' ')) + crlf;
    }
    return memoTrim(text, {.allBlanks = true});
}

} // namespace qv
