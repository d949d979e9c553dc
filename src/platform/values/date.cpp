/*
 * Converts dates between typed text, yyyymmdd keys and a Julian day number, where 0 is the empty
 * date. Dates made from numbers, keys or text all pass through the QDate constructor, which alone
 * decides what is valid. The order of day and month is one variable for the whole process, which
 * parse() and shown() use unless given another.
 */
#include "platform/values/date.h"

#include <QLocale>
#include <QRegularExpression>

namespace qv {
namespace {

DateOrder orderInForce = DateOrder::DayFirst;

QString digits(int number, int width)
{
    return QString::number(number).rightJustified(width, '0');
}

} // namespace

DateOrder dateOrder()
{
    return orderInForce;
}

void setDateOrder(DateOrder order)
{
    orderInForce = order;
}

Date::Date(int year, int month, int day) : Date(QDate(year, month, day)) {}

// Outside these years the day stays 0, so key() and shown() can count on four digits for the year.
Date::Date(QDate date)
{
    static const QDate first(1, 1, 1);
    static const QDate last(9999, 12, 31);
    if (date.isValid() && date >= first && date <= last)
        julianDay_ = int(date.toJulianDay());
}

Date Date::fromKey(const QString& key)
{
    // Text that is no number becomes 0, and day 0 of month 0 does not exist, so the result is
    // empty.
    const int number = key.size() == 8 ? key.toInt() : 0;
    return {number / 10000, number / 100 % 100, number % 100};
}

std::optional<Date> Date::parse(const QString& text, DateOrder order)
{
    static const QRegularExpression blank(R"(^[\s/]*$)");
    // Both forms, 15/3/24 and 150324, fill the same captures, with the year in the third. Without
    // separators, day and month need two digits each.
    static const QRegularExpression written(R"(^\s*(?|(\d\d?)[-/. ]+(\d\d?)[-/. ]+|(\d\d)(\d\d))(\d{4}|\d\d?)\s*$)");
    if (blank.match(text).hasMatch())
        return Date();
    const auto parts = written.match(text);
    if (!parts.hasMatch())
        return std::nullopt;

    int year = parts.captured(3).toInt();
    if (parts.capturedLength(3) <= 2)
        year += year < 60 ? 2000 : 1900;
    const bool dayFirst = order == DateOrder::DayFirst;
    const Date date(year, parts.captured(dayFirst ? 2 : 1).toInt(), parts.captured(dayFirst ? 1 : 2).toInt());
    // 31/2/2024 fits the pattern but is no day; it gives nothing, so that it is not taken for a
    // blank entry.
    return date.isEmpty() ? std::nullopt : std::optional(date);
}

QDate Date::toQDate() const
{
    return isEmpty() ? QDate() : QDate::fromJulianDay(julianDay_);
}

QString Date::dayName() const
{
    return QLocale::c().dayName(weekday());
}

QString Date::monthName() const
{
    return QLocale::c().monthName(month());
}

QString Date::key() const
{
    int year, month, day;
    toQDate().getDate(&year, &month, &day);
    return isEmpty() ? QString() : digits(year * 10000 + month * 100 + day, 8);
}

QString Date::shown(DateOrder order) const
{
    if (isEmpty())
        return {};
    const bool dayFirst = order == DateOrder::DayFirst;
    return digits(dayFirst ? day() : month(), 2) + '/' + digits(dayFirst ? month() : day(), 2) + '/' +
           digits(year(), 4);
}

} // namespace qv
