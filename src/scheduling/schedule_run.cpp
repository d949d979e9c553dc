/*
 * Prepares the input of the placement and stores its result. Items and tasks are gathered in key
 * order, then get their final priorities, which put the tasks in scheduling order. Plans and
 * bookings refer to tasks by position, so the task list must stay as it is between the placement
 * and the storing. What a task changes in its copy of an operation serves the run and the machine
 * schedule, while the stored operations get only priorities and planned times.
 */
#include "scheduling/schedule_run.h"

#include "library/lookups.h"
#include "scheduling/open_work.h"

namespace qv {
namespace {

constexpr int dueWithinDays = 90;
constexpr int minutesPerExternalDay = 12 * 60;

bool isStarted(const QrnRout& operation)
{
    return !operation.startTime.isBlank();
}

auto keyOrder(const QrnRout& operation)
{
    return std::pair(operation.item(), operation.opNo);
}

/// Bought-in work takes no capacity from anything else, so each such operation gets a machine of its own.
Task taskFor(QrnRout operation, const QrnItem& item, int& externals)
{
    // In-house time is per piece: 0.5 lead hours for 6 pieces still to deliver make 180 minutes.
    // Outside work goes by days, whatever the quantity: a SUB CON operation without lead days gets
    // 2, so 1440 minutes.
    const bool isBought = operation.desc.startsWith("ORDER") || operation.desc.startsWith("INCOMING");
    operation.extSupply |= isBought || operation.desc.startsWith("SUB CON");
    if (!operation.extSupply)
        return {operation, operation.leadHours * (item.qty - item.delivered) * 60};
    if (operation.leadDays.isZero())
        operation.leadDays = isBought ? 3 : 2;
    // The width of 12 pads the number with blanks on the left, so that 2 sorts before 10 among the
    // machine names.
    operation.machine = QString("External Supply:%1").arg(++externals, 12);
    return {operation, operation.leadDays * minutesPerExternalDay};
}

using Bookings = std::map<std::pair<ItemKey, ItemNo>, Booking>;

/// Items and operations have the same four fields.
void setPlanned(auto& row, const std::optional<Moment>& start, const std::optional<Moment>& end)
{
    row.schedDate = start ? start->date : Date();
    row.schedTime = start ? start->time() : QString();
    row.sendDate = end ? end->date : Date();
    row.sendTime = end ? end->time() : QString();
}

/// The item starts with its first operation that was placed, and ends with its last, placed or not.
QrnItem storePlan(Store& store, const QrnItem& stored, const Text<3>& priority, const Bookings& bookings)
{
    std::optional<Moment> start, end;
    // This visits all operations of the item, so one without a booking loses the planned times of
    // an earlier run.
    store.updateAll(QrnRout::byKey(stored.item()), [&](QrnRout& operation) {
        if (operation.priority != startedPriority)
            operation.priority = priority;
        const auto found = bookings.find(keyOrder(operation));
        const auto begins = found == bookings.end() ? std::nullopt : std::optional(found->second.start);
        // Overwritten for each operation, so the last one decides, whereas the start below keeps
        // the first value it gets.
        end = begins ? std::optional(found->second.end) : std::nullopt;
        start = start ? start : begins;
        setPlanned(operation, begins, end);
    });
    QrnItem item = stored;
    item.priority = priority;
    setPlanned(item, start, end);
    store.save(stored, item);
    return item;
}

void replaceMachineSchedule(Store& store, const std::vector<Task>& tasks, const SlotCalendar& calendar,
                            const Placement& placement)
{
    std::vector<QrnSched> freeSlots;
    // These rows run parallel to the calendar, so a slot's position finds its row. Each machine
    // takes copies, and a copy left without an operation is free time.
    for (const Slot& slot : calendar)
        freeSlots.push_back({.schedTime = slot.start.time(),
                             .schedDate = slot.start.date,
                             .shiftType = slot.shift == Shift::Day ? "D" : "N"});
    store.eraseAll(allOf<QrnSched>());
    for (const auto& [machine, plan] : placement.machines) {
        for (size_t at = plan.firstSlot; at < calendar.size(); ++at) {
            QrnSched row = freeSlots[at];
            row.machine = machine;
            if (plan.tasks[at] != MachinePlan::freeSlot) {
                const QrnRout& operation = tasks[plan.tasks[at]].operation;
                row.setItem(operation.item());
                row.opNo = operation.opNo;
                row.desc = operation.desc;
                row.extSupply = operation.extSupply;
            }
            store.insert(std::move(row));
        }
    }
}

} // namespace

void checkSchedulingTables(Store& store)
{
    for (const TableDef* table : {&QrnHol::table(), &QrnSpat::table(), &QrnPm::table(), &QrnJob::table(),
                                  &QrnItem::table(), &QrnRout::table(), &QrnSched::table()})
        if (!store.hasTable(table->name))
            throw Refusal("Unable to open the table " + table->name + " - the Schedule has not been changed");
}

Work selectWork(Store& store, Date today, const std::function<void(int)>& advanced)
{
    Work work;
    int externals = 0;
    const auto take = [&, due = today + dueWithinDays](const QrnRout& operation, const QrnItem& item) {
        if (item.dateReqd >= due)
            return;
        // The operations of an item arrive together, so comparing with the last item is enough to
        // list it once.
        if (work.items.empty() || work.items.back().recNo != item.recNo)
            work.items.push_back(item);
        // Each operation sets this anew from the stored item, so the item's last selected
        // operation decides.
        work.items.back().priority = isStarted(operation)      ? Text<3>(startedPriority)
                                     : item.priority.isBlank() ? Text<3>(defaultPriority)
                                                               : item.priority;
        work.tasks.push_back(taskFor(operation, item, externals));
    };
    eachOutstandingOperation(store, take, advanced);
    return work;
}

void sortByPriority(std::vector<QrnItem>& items)
{
    std::ranges::sort(items, {}, [](const QrnItem& item) { return std::pair(item.priority, item.item()); });
}

void prioritise(Work& work, const std::vector<QrnItem>& reviewed)
{
    // By identity, since an item may have been renumbered at another workstation during the review.
    QHash<qint64, Text<3>> chosen;
    for (const QrnItem& item : reviewed)
        chosen[item.recNo] = item.priority;
    std::map<ItemKey, Text<3>> priorities;
    // An item that is missing from the review keeps its priority. The lookup below finds each
    // task's item, since selectWork lists an item along with its first task.
    for (QrnItem& item : work.items)
        priorities[item.item()] = item.priority = chosen.value(item.recNo, item.priority);
    for (auto& [operation, minutes] : work.tasks)
        operation.priority = isStarted(operation) ? Text<3>(startedPriority) : priorities.at(operation.item());
    // Stability keeps the key order within a priority, so items of equal priority are not mixed
    // and their operations stay in sequence for the placement.
    std::ranges::stable_sort(
        work.tasks, {}, [](const Task& task) -> auto& { return task.operation.priority; });
}

Date earliestDate(const std::vector<Task>& tasks, Date today)
{
    Date earliest = today;
    // Started work without a start date is passed over, and a start after today changes nothing.
    for (const auto& [operation, minutes] : tasks)
        if (isStarted(operation) && !operation.startDate.isEmpty())
            earliest = std::min(earliest, operation.startDate);
    return earliest;
}

Outcome storeSchedule(Store& store, const Work& work, const SlotCalendar& calendar, const Placement& placement,
                      Moment now)
{
    Outcome outcome;
    Bookings bookings;
    for (size_t at = 0; at < work.tasks.size(); ++at) {
        if (const auto& booking = placement.bookings[at])
            bookings.emplace(keyOrder(work.tasks[at].operation), *booking);
        else
            outcome.unplaced.push_back(work.tasks[at].operation);
    }
    // The tasks were in priority order, so the list is put back into key order.
    std::ranges::sort(outcome.unplaced, {}, keyOrder);

    store.write([&] {
        // Each item is read again inside the transaction. One that is no longer found is skipped,
        // and other changes to it since the selection survive, as only the priority and planned
        // times are set on the fresh row.
        for (const QrnItem& selected : work.items)
            if (const auto stored = store.reread(selected))
                if (QrnItem item = storePlan(store, *stored, selected.priority, bookings);
                    item.sendDate > item.dateReqd)
                    outcome.late.push_back(std::move(item));
        changeParameter(store, designator::scheduling, "LS",
                        [&](QrnPm& lastRun) { lastRun.descrip = now.date.key() + '-' + now.time(); });
        replaceMachineSchedule(store, work.tasks, calendar, placement);
    });
    return outcome;
}

} // namespace qv
