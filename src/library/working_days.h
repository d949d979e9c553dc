// Which days the shop works, and counting in those days.
#pragma once

#include "platform/store/store.h"

#include <set>

namespace qv {

/// It reads the days off once, so one serves for a whole report or scheduling run.
class WorkingDays {
public:
    /// `inhibitDays` holds the three-letter names of the weekdays that are not worked.
    /// Without `inhibitHols`, getDate counts every day and workDays counts the days off too.
    WorkingDays(Store& store, const QString& inhibitDays, bool inhibitHols = true);

    bool isWeekdayWorked(Date date) const { return !date.isEmpty() && !weekdaysOff_.contains(date.weekday()); }
    bool isDayOff(Date date) const { return daysOff_.contains(date); }
    bool isWorked(Date date) const { return isWeekdayWorked(date) && !isDayOff(date); }

    /// That many working days later, or earlier when negative.
    Date getDate(Date date, int days) const;
    /// From the earlier date, which counts, to the later, which does not.
    int workDays(Date one, Date other) const;
    /// "  2 Days" when the issue came after the working days allowed; otherwise empty.
    QString lateDays(int allowed, Date received, Date issued) const;

private:
    std::set<int> weekdaysOff_;
    std::set<Date> daysOff_;
    bool inhibitHols_;
};

/// Weekdays are numbered 1 for Monday to 7 for Sunday.
std::set<int> weekdaysNamedIn(const QString& inhibitDays);
/// "SUN,SAT,", or "NONE".
QString inhibitDaysText(const std::set<int>& weekdaysOff);

/// Makes the date a day off, or a working day again.
void toggle(Store& store, Date date);

/// A character for each slot of the day's shift pattern: "X" booked, "." free, a blank off shift.
QString machineUtilisation(Store& store, const Text<30>& machine, Date date);
/// The shift type of each slot; the alternate pattern, when it has a day, follows on a second line.
QString shiftPattern(Store& store);

Decimal percentLate(const Decimal& total, const Decimal& late, const Decimal& undelivered);

} // namespace qv
