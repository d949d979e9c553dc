/*
 * Turns stored schedule slots into rows for printing. Three of the reports feed slots one at a
 * time into a list of spells, which joins them only when the slots of a machine arrive in time
 * order, and make their rows from the finished spells. The utilisation report counts the
 * characters of a day's strip instead.
 */
#include "scheduling/schedule_reports.h"

#include "library/lookups/parameters.h"

namespace qv {
namespace {

/// Unbroken time of one machine on one day, free or booked to one operation.
struct Spell {
    QrnSched first;
    int minutes = 0;

    int end() const { return timeToMin(first.schedTime) + minutes; }
    // Free slots match one another too, as they are stored without an item or operation, so free
    // time also joins up. A change of date breaks a spell, which keeps its end within one day.
    bool goesOnIn(const QrnSched& slot) const
    {
        return slot.machine == first.machine && slot.schedDate == first.schedDate &&
               timeToMin(slot.schedTime) == end() && slot.item() == first.item() && slot.opNo == first.opNo;
    }
};
using Spells = std::vector<Spell>;

void addSlot(Spells& spells, const QrnSched& slot)
{
    // A new spell has 0 minutes until its first slot is added below. Slots of one operation at
    // 08:00, 08:15 and 08:30 give a single spell of 45 minutes that ends at 08:45.
    if (spells.empty() || !spells.back().goesOnIn(slot))
        spells.push_back({slot});
    spells.back().minutes += minutesPerSlot;
}

Decimal hoursOf(qint64 minutes)
{
    return Decimal(minutes) / 60;
}

ReportRows rowsOfSpells(const Spells& spells)
{
    ReportRows rows;
    for (const Spell& spell : spells)
        rows.push_back(valuesOf(spell.first, {{"MACHINE", spell.first.machine.str().simplified()},
                                              {"UNTIL", minToTime(spell.end())},
                                              {"HOURS", hoursOf(spell.minutes)}}));
    return rows;
}

ReportRows spellsOf(Store& store, const Range<QrnSched>& range)
{
    Spells spells;
    store.each(range, [&](const QrnSched& slot) { addSlot(spells, slot); });
    return rowsOfSpells(spells);
}

/// Each hour's number above its first quarter.
QString hourRuler()
{
    QString ruler;
    for (int minute = 0; minute < minutesPerDay; minute += 60)
        ruler += padRight(minToTime(minute).left(2), 60 / minutesPerSlot);
    return ruler;
}

} // namespace

Printout routingSummary(Store& store)
{
    return {.layout = "JOBSCHEDSUMMARY",
            .rows = spellsOf(store, QrnSched::byKey().where(&QrnSched::jobNo, Is::NotEqual, "")),
            .values = {{"BYMACHINE", true}},
            .name = "Job Routing Scheduling Summary"};
}

Printout jobSchedule(Store& store, const Range<QrnJob>& jobs)
{
    Spells spells;
    store.each(jobs.reading(&QrnJob::prefix, &QrnJob::jobNo), [&](const QrnJob& job) {
        auto booked = store.rows(QrnSched::byItem(job.job()));
        // Joining needs machine and time order, while the report goes by item and operation. So
        // the slots are sorted before they are joined, and the finished spells once more
        // afterwards.
        std::ranges::sort(booked, {},
                          [](const QrnSched& slot) { return std::tie(slot.machine, slot.schedDate, slot.schedTime); });
        for (const QrnSched& slot : booked)
            addSlot(spells, slot);
    });
    std::ranges::stable_sort(spells, {}, [](const Spell& spell) {
        const QrnSched& slot = spell.first;
        return std::tie(slot.prefix, slot.jobNo, slot.itemNo, slot.opNo, slot.schedDate, slot.schedTime);
    });
    return {.layout = "JOBSCHEDSUMMARY",
            .rows = rowsOfSpells(spells),
            .values = {{"BYMACHINE", false}},
            .name = "Job Schedule"};
}

Printout machineSummary(Store& store, const Range<QrnSched>& slotsWanted, Date cutOff)
{
    return {.layout = "MACHINESUMMARY",
            .rows = spellsOf(store, slotsWanted.where(&QrnSched::schedDate, Is::Less, cutOff)),
            .values = {{"CUTOFF", cutOff}},
            .name = "Machine Schedule"};
}

Printout utilisationStrips(Store& store, const MachineName& machine, Date today, Date last)
{
    // The set puts the names in order and drops repeats. Listed rows without a process are passed
    // over, because they name processes and not machines.
    std::set<MachineName> machines;
    if (!machine.isBlank())
        machines.insert(machine);
    else
        for (const QrnPm& row : store.rows(QrnPm::byKey(designator::machines)))
            if (!processOf(row).isBlank())
                machines.insert(machineNameOf(row));

    ReportRows rows;
    for (const MachineName& name : machines) {
        // The ruler row has no date and stands above the days of its machine.
        rows.push_back({{"MACHINE", name}, {"SCHEDDATE", Date()}, {"STRIP", hourRuler()}, {"BOOKED", 0}, {"FREE", 0}});
        for (Date date = today; date <= last; date = date + 1) {
            const QString strip = store.read([&] { return machineUtilisation(store, name, date); });
            // Each character stands for one slot, so 6 of X give 90 minutes, or 1.5 hours. A
            // character other than X or a full stop adds to neither column.
            rows.push_back({{"MACHINE", name},
                            {"SCHEDDATE", date},
                            {"STRIP", strip},
                            {"BOOKED", hoursOf(strip.count('X') * minutesPerSlot)},
                            {"FREE", hoursOf(strip.count('.') * minutesPerSlot)}});
        }
    }
    return {.layout = "MACHINEUTILISATION",
            .rows = std::move(rows),
            .values = {{"LAST", last}},
            .name = "Machine Utilisation"};
}

} // namespace qv
