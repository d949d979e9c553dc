// Booking operations into machine slots. It reads and writes no table.
#pragma once

#include "scheduling/slot_calendar.h"

namespace qv {

/// An operation to schedule.
struct Task {
    /// With the priority, outside-supply flag, lead days and machine that it has for this run.
    QrnRout operation;
    Decimal minutes;
};

struct Booking {
    Moment start;
    Moment end;
};

/// One machine's share of the calendar.
struct MachinePlan {
    static constexpr int freeSlot = -1;

    int firstSlot = 0;
    /// For each slot of the calendar, the place of the task that has it.
    std::vector<int> tasks;
};

struct Placement {
    /// Every machine that was a candidate for some task.
    std::map<MachineName, MachinePlan> machines;
    /// For each task; nothing when it found no room.
    std::vector<std::optional<Booking>> bookings;
};

/// For showing how far the work has got. Either may be empty.
struct PlacementWatcher {
    enum Pass { WorkInProgress, General };

    std::function<void(Pass, int done, int total)> advanced;
    std::function<void(const QString&)> noted;
};

/// The tasks are in scheduling order. Started work first holds its machines from its own start; then every task,
/// started or not, is booked from `now` into the earliest unbroken run of free slots that is long enough.
Placement place(const std::vector<Task>& tasks, const SlotCalendar& calendar, const Processes& processes, Moment now,
                const PlacementWatcher& watcher = {});

} // namespace qv
