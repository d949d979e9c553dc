// Periods, the text forms of dates and times, and the quarter hours of the shop floor.
#pragma once

#include "platform/values/date.h"

#include <chrono>

namespace qv {

inline constexpr int minutesPerDay = 24 * 60;
inline constexpr int minutesPerSlot = 15;

Date firstDay(Date date);
/// The Monday on or before the date.
Date prevMonday(Date date);
/// Both bounds are inclusive and an empty one is open. The empty date lies in every period.
bool betweenDates(Date date, Date from, Date to);

/// From yyyymmdd.
Date stod(const QString& key);
/// From dd/mm/yyyy, whatever order the workshop uses.
Date btod(const QString& text);

QString zDate(Date date);
QString dtotc(Date date, const QString& whenEmpty);
/// With a two-digit year.
QString dtocb(Date date);
/// "05 March 2024", in 17 characters.
QString dtol(Date date, const QString& whenEmpty = {});
/// The date, a hyphen and the time; or whichever of the two there is.
QString timeStamp(const QString& time, Date date);

/// hh:mm; from 100 hours on, the hours take the digits that they need.
QString minToTime(int minutes);
int timeToMin(const QString& time);
/// The time of day, rounded down to the quarter hour.
QString prev15Mins(const Clock& clock);
/// The moment that many minutes of clock time later, as yyyymmddhh:mm.
QString addDateTime(Date date, const QString& time, int minutes);

/// Tells the second click of a double click, on a clock that does not start again at midnight.
class ClickTimer {
public:
    using Moment = std::chrono::steady_clock::time_point;

    bool dblClick(Moment now = std::chrono::steady_clock::now());

private:
    std::optional<Moment> lastClick_;
};

} // namespace qv
