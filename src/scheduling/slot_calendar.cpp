/*
 * Builds the time and the machines that work is booked into. The calendar grows day by day in time
 * order, which searches in it rely on, and the processes are put together from the parameter rows
 * for machines.
 */
#include "scheduling/slot_calendar.h"

#include "library/lookups/parameters.h"

namespace qv {

Moment Slot::end() const
{
    // The slot at 23:45 ends at minute 0 of the next day, so its end equals the start of the slot
    // that follows.
    const int minute = start.minute + minutesPerSlot;
    return minute < minutesPerDay ? Moment{start.date, minute} : Moment{start.date + 1, 0};
}

SlotCalendar slotCalendar(Store& store, const Settings& settings, Date earliest, Date today)
{
    constexpr int noon = minutesPerDay / 2;
    const WorkingDays days(store, settings.inhibitDays);
    const ShiftPatterns patterns = loadShiftPatterns(store);

    SlotCalendar calendar;
    const auto addDay = [&](Date date, auto isManned) {
        const ShiftSlots& pattern = settings.alternateShiftDay == date.dayName() ? patterns.alternate : patterns.normal;
        for (int at = 0; at < std::ssize(pattern); ++at)
            if (const Slot slot{{date, at * minutesPerSlot}, pattern[at]}; slot.shift != Shift::None && isManned(slot))
                calendar.push_back(slot);
    };
    // Days before today add 0, so the loop ends after the 11th worked day from today on.
    int daysAhead = 0;
    for (Date date = earliest; daysAhead <= lookAheadDays; date = date + 1) {
        if (!days.isWorked(date))
            continue;
        // A night shift belongs to the evening on which it begins.
        const bool followsWork = days.isWorked(date - 1);
        addDay(date,
               [&](const Slot& slot) { return followsWork || slot.shift == Shift::Day || slot.start.minute >= noon; });
        // The morning after a worked day holds the end of its night shift. The loop passes over
        // this day off, so no slot comes twice.
        if (!days.isWorked(date + 1))
            addDay(date + 1, [](const Slot& slot) { return slot.shift == Shift::Night && slot.start.minute <= noon; });
        daysAhead += date >= today;
    }
    return calendar;
}

Processes loadProcesses(Store& store)
{
    const auto listed = store.rows(QrnPm::byKey(designator::machines));
    Processes processes;
    for (const QrnPm& row : listed)
        if (processOf(row).isBlank() && !machineNameOf(row).isBlank())
            processes.insert(machineNameOf(row), {});
    for (const QrnPm& row : listed)
        if (const auto process = processes.find(processOf(row)); process != processes.end())
            process->push_back(machineNameOf(row));
    // Without its empty list, such a process is taken by the placement as a machine name, so there
    // is still a candidate.
    processes.removeIf([](const auto& process) { return process.value().empty(); });
    return processes;
}

} // namespace qv
