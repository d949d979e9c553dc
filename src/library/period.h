// The period of a report.
#pragma once

#include "library/dates.h"

namespace qv {

struct Period {
    Date from;
    Date to;

    /// An empty bound is open, and the empty date lies in every period.
    bool holds(Date date) const { return betweenDates(date, from, to); }

    /// For a page's heading: "01/05/2024 to 31/05/2024", "from 01/05/2024", "up to 31/05/2024" or "all dates".
    QString shown() const
    {
        if (from.isEmpty())
            return to.isEmpty() ? QString("all dates") : "up to " + to.shown();
        return to.isEmpty() ? "from " + from.shown() : from.shown() + " to " + to.shown();
    }

    /// What the reports of work that is due start with: from the first of the month before last to a week ahead.
    static Period dueAround(Date today) { return {firstDay(today).plusMonths(-2), today + 7}; }
    /// What the reports of work that is done start with: last month until the 9th, then this month so far.
    static Period latestMonth(Date today)
    {
        const Date first = firstDay(today);
        return today.day() < 10 ? Period{first.plusMonths(-1), first - 1} : Period{first, today};
    }
};

} // namespace qv
