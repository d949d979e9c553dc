// The capacity that operations are booked into: the working quarter hours, and the machines that can take the work.
#pragma once

#include "database/tables.h"
#include "library/settings.h"
#include "library/working_days.h"
#include "settings/shift_patterns.h"

namespace qv {

/// The working days after the first that the calendar covers.
inline constexpr int lookAheadDays = 10;

struct Moment {
    Date date;
    int minute = 0; ///< of the day

    static Moment at(Date date, const QString& time) { return {date, timeToMin(time)}; }
    QString time() const { return minToTime(minute); }
    auto operator<=>(const Moment&) const = default;
};

struct Slot {
    Moment start;
    Shift shift = Shift::Day;

    Moment end() const;
};

/// In time order. Nights off, breaks and days off are simply not in it.
using SlotCalendar = std::vector<Slot>;

/// From `earliest` to the end of the look-ahead.
SlotCalendar slotCalendar(Store& store, const Settings& settings, Date earliest, Date today);

using MachineName = Text<30>;
/// The machines of each process that has any, in the order of their codes.
using Processes = QHash<QString, std::vector<MachineName>>;

Processes loadProcesses(Store& store);

} // namespace qv
