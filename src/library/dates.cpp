/*
 * Date and clock arithmetic, and the fixed text forms in which dates and times are shown or kept
 * as keys. Times of day are turned into minutes since midnight, reckoned with as whole numbers and
 * turned back into hh:mm.
 */
#include "library/dates.h"

#include "platform/values/decimal.h"
#include "platform/values/text.h"

#include <QLocale>
#include <utility>

namespace qv {

Date firstDay(Date date)
{
    return date - (date.day() - 1);
}

Date prevMonday(Date date)
{
    return date - (date.weekday() - 1);
}

bool betweenDates(Date date, Date from, Date to)
{
    // `from` needs no test of its own for being empty, as long as an empty date sorts before every
    // other.
    return date.isEmpty() || (from <= date && (to.isEmpty() || date <= to));
}

Date stod(const QString& key)
{
    return Date::fromKey(key.left(8));
}

Date btod(const QString& text)
{
    return Date::parse(text, DateOrder::DayFirst).value_or(Date());
}

QString zDate(Date date)
{
    return date.shown();
}

QString dtotc(Date date, const QString& whenEmpty)
{
    return date.isEmpty() ? whenEmpty : date.shown();
}

QString dtocb(Date date)
{
    // Drops the century by position: 05/03/2024 becomes 05/03/24.
    return date.shown().remove(6, 2);
}

QString dtol(Date date, const QString& whenEmpty)
{
    // 17 characters fit the longest month, as in "30 September 2024".
    return padRight(date.isEmpty() ? whenEmpty : QLocale::c().toString(date.toQDate(), "dd MMMM yyyy"), 17);
}

QString timeStamp(const QString& time, Date date)
{
    if (date.isEmpty())
        return time;
    return isBlank(time) ? date.shown() : date.shown() + '-' + time;
}

QString minToTime(int minutes)
{
    return QString::asprintf("%02d:%02d", minutes / 60, minutes % 60);
}

int timeToMin(const QString& time)
{
    return int(Decimal::leading(time.left(2)).whole() * 60 + Decimal::leading(time.right(2)).whole());
}

QString prev15Mins(const Clock& clock)
{
    // Whole-number division drops the remainder: 10:52 is 652 minutes, which gives 43 slots, or
    // 645, and so 10:45.
    return minToTime(timeToMin(clock.time()) / minutesPerSlot * minutesPerSlot);
}

QString addDateTime(Date date, const QString& time, int minutes)
{
    const int total = timeToMin(time) + minutes;
    // The second remainder keeps the time positive when `minutes` is negative. From 00:10, -20
    // gives a total of -10, a time of 1430 or 23:50, and one day back.
    const int timeOfDay = (total % minutesPerDay + minutesPerDay) % minutesPerDay;
    return (date + (total - timeOfDay) / minutesPerDay).key() + minToTime(timeOfDay);
}

bool ClickTimer::dblClick(Moment now)
{
    const auto previous = std::exchange(lastClick_, now);
    return previous && now >= *previous && now - *previous < std::chrono::milliseconds(500);
}

} // namespace qv
