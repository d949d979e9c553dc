// Turning values into what spreadsheet files hold.
#include "platform/sheets/cell.h"

namespace qv {
namespace {

constexpr int mostDecimalsShown = 6;

// Spreadsheets take 1900 for a leap year, so their count of days is right only from that March on.
const Date dayZero(1899, 12, 30);
const Date firstCountedDay(1900, 3, 1);

QString formatOf(const Decimal& number)
{
    const int decimals = number.decimals();
    return decimals > 0 && decimals <= mostDecimalsShown ? "0." + QString(decimals, '0') : QString();
}

bool isForbidden(QChar letter)
{
    return (letter < u' ' && letter != u'\n' && letter != u'\t') || letter.unicode() >= 0xFFFE;
}

} // namespace

StoredCell::StoredCell(const Value& value)
{
    if (value.kind() == Kind::Number) {
        type = Number;
        number = value.number().toDouble();
        format = formatOf(value.number());
    } else if (value.kind() == Kind::Logical) {
        type = Logical;
        number = value.logical();
    } else if (value.date() >= firstCountedDay) {
        type = Number;
        number = value.date() - dayZero;
        format = dateOrder() == DateOrder::DayFirst ? "dd/mm/yyyy" : "mm/dd/yyyy";
    } else if (value.kind() != Kind::Picture) {
        text = cellText(value.shown());
        type = text.isEmpty() ? Empty : Text;
    }
}

QString cellText(QString text)
{
    text.replace(crlf, "\n").replace('\r', '\n').removeIf(isForbidden);
    return cutTo(text, longestCellText);
}

} // namespace qv
