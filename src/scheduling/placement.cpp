/*
 * Books tasks into the slots of a shared calendar in two passes over the same list. The first lets
 * started work hold its machines; the second books each task, in list order, on the candidate
 * machine that can begin it soonest. Both mark slots in the same machine plans with the task's
 * position, so the first must be over before the second looks for room. Operations also wait for
 * others of their item, so the order of the list shapes the result.
 */
#include "scheduling/placement.h"

#include "library/lookups/items.h"

namespace qv {
namespace {

/// Bought-in work never arrives before ten o'clock.
constexpr int earliestLastExternalSlot = 9 * 60 + 45;

/// Counts slots towards a task's duration.
class Countdown {
public:
    // A part slot counts as a whole one: 50 minutes in slots of 15 give 3.33, so 4 slots.
    explicit Countdown(const Task& task)
        : left_((task.minutes / minutesPerSlot).ceiling()), external_(task.operation.extSupply)
    {
    }

    bool isDone() const { return left_ <= 0; }
    void count(const Slot& slot)
    {
        // Outside work counts day slots only. With 2 left at 08:00, that slot counts, those from
        // 08:15 to 09:30 do not, and the one at 09:45 ends the task. The slots passed over are
        // booked all the same.
        if (!external_ || (slot.shift == Shift::Day && (left_ > 1 || slot.start.minute >= earliestLastExternalSlot)))
            --left_;
    }

private:
    qint64 left_;
    bool external_;
};

class Placer {
public:
    Placer(const std::vector<Task>& tasks, const SlotCalendar& calendar, const Processes& processes, Moment now,
           const PlacementWatcher& watcher)
        : tasks_(tasks), calendar_(calendar), slotCount_(int(calendar.size())), processes_(processes), now_(now),
          watcher_(watcher)
    {
    }

    Placement run()
    {
        placeWorkInProgress();
        placeAll();
        return std::move(placement_);
    }

private:
    /// The slots from `first` up to, but without, `past`.
    struct Offer {
        int first;
        int past;
    };

    void placeWorkInProgress()
    {
        const auto isStarted = [](const Task& task) { return task.operation.priority == startedPriority; };
        const int total = int(std::ranges::count_if(tasks_, isStarted));
        advance(PlacementWatcher::WorkInProgress, 0, total);
        for (int at = 0, done = 0; at < std::ssize(tasks_); ++at) {
            if (isStarted(tasks_[at])) {
                holdMachine(at);
                advance(PlacementWatcher::WorkInProgress, ++done, total);
            }
        }
    }

    /// Takes whatever is free from the task's start on, so the booking may be split round others.
    void holdMachine(int at)
    {
        const QrnRout& operation = tasks_[at].operation;
        note("Scanning Work In Progress...");
        note("Looking for Machine Types...");
        const auto candidates = candidatesFor(operation);
        if (processes_.contains(operation.machine)) {
            note("Found:" + operation.machine);
            for (const MachineName& machine : candidates)
                note("New Machine: " + machine);
        }
        note("Scanning Machine Types to create schedule for each machine in Work In Progress...");
        // Plans made here begin at slot 0 and keep that when the second pass meets the machine
        // again, so started work from before today stays in the stored schedule.
        for (const MachineName& machine : candidates)
            planOf(machine, 0);

        // Every candidate has the whole calendar and so offers the same slot, and of equal offers the first wins.
        MachinePlan& plan = planOf(candidates.front(), 0);
        Countdown countdown(tasks_[at]);
        for (int slot = slotFrom(Moment::at(operation.startDate, operation.startTime));
             slot < slotCount_ && !countdown.isDone(); ++slot) {
            if (plan.tasks[slot] == MachinePlan::freeSlot) {
                plan.tasks[slot] = at;
                countdown.count(calendar_[slot]);
            }
        }
    }

    void placeAll()
    {
        const int total = int(tasks_.size());
        note("Scanning Work to be scheduled");
        advance(PlacementWatcher::General, 0, total);
        // An item with started work stands in two places in the order, and its second part must wait for its first.
        std::map<ItemKey, std::vector<std::pair<ItemNo, Moment>>> ends;
        Moment groupReady = now_;
        for (int at = 0; at < total; ++at) {
            const QrnRout& operation = tasks_[at].operation;
            if (at > 0 && tasks_[at - 1].operation.item() != operation.item())
                groupReady = now_;
            auto& itemEnds = ends[operation.item()];
            // Suppose operation 10 is started and 20 is not. If other items lie between them in
            // the order, groupReady has gone back to now_, and only the recorded end of 10 holds
            // 20 back.
            Moment ready = groupReady;
            for (const auto& [opNo, end] : itemEnds)
                if (opNo < operation.opNo)
                    ready = std::max(ready, end);

            // An entry is added even without a booking, as positions here must match those of the
            // tasks. A task without room leaves groupReady alone, so its successor waits only for
            // what was placed.
            if (const auto& booking = placement_.bookings.emplace_back(book(at, ready))) {
                groupReady = booking->end;
                itemEnds.emplace_back(operation.opNo, booking->end);
            }
            advance(PlacementWatcher::General, at + 1, total);
        }
    }

    std::optional<Booking> book(int at, Moment ready)
    {
        const Countdown duration(tasks_[at]);
        const int from = slotFrom(ready);
        std::optional<Offer> best;
        MachineName chosen;
        for (const MachineName& machine : candidatesFor(tasks_[at].operation)) {
            const auto offer = offerOf(planOf(machine, slotFrom(now_)), from, duration);
            // Only a strictly earlier start wins, so a tie stays with the machine listed first.
            // The ends of the offers are not compared.
            if (offer && (!best || offer->first < best->first)) {
                best = offer;
                chosen = machine;
            }
        }
        if (!best)
            return std::nullopt;
        note(chosen);
        auto& booked = placement_.machines.at(chosen).tasks;
        std::fill(booked.begin() + best->first, booked.begin() + best->past, at);
        const Moment start = calendar_[best->first].start;
        // The end comes from the last booked slot, since the next one in the calendar may lie
        // after a break or not exist. A task of no duration takes no slot and ends when it starts.
        return Booking{start, best->past == best->first ? start : calendar_[best->past - 1].end()};
    }

    std::optional<Offer> offerOf(const MachinePlan& plan, int from, const Countdown& duration) const
    {
        if (duration.isDone() && from < slotCount_)
            return Offer{from, from};
        Countdown countdown = duration;
        for (int first = from, slot = from; slot < slotCount_; ++slot) {
            if (plan.tasks[slot] != MachinePlan::freeSlot) {
                // A taken slot starts the count again. For 3 slots, with 4 and 5 free, 6 taken and
                // 7 to 9 free, the offer runs from 7 up to 10. Neighbours in the calendar count as
                // unbroken even when a night off lies between them.
                first = slot + 1;
                countdown = duration;
                continue;
            }
            countdown.count(calendar_[slot]);
            if (countdown.isDone())
                return Offer{first, slot + 1};
        }
        return std::nullopt;
    }

    std::vector<MachineName> candidatesFor(const QrnRout& operation) const
    {
        // A code that is no known process stands for a machine of its own. With no empty lists
        // among the processes there is at least one candidate, which holdMachine relies on.
        return processes_.value(operation.machine, {operation.machine});
    }

    /// A machine that is met for the first time gets the calendar from `firstSlot` on.
    MachinePlan& planOf(const MachineName& machine, int firstSlot)
    {
        const auto [plan, isNew] = placement_.machines.try_emplace(machine);
        if (isNew)
            plan->second = {firstSlot, std::vector(slotCount_, MachinePlan::freeSlot)};
        return plan->second;
    }

    int slotFrom(Moment moment) const
    {
        // A moment inside a slot gives the next slot, and one past the calendar gives slotCount_,
        // where no offer is found. The search needs the calendar in time order.
        return int(std::ranges::lower_bound(calendar_, moment, {}, &Slot::start) - calendar_.begin());
    }

    void advance(PlacementWatcher::Pass pass, int done, int total) const
    {
        if (watcher_.advanced)
            watcher_.advanced(pass, done, total);
    }

    void note(const QString& text) const
    {
        if (watcher_.noted)
            watcher_.noted(text);
    }

    const std::vector<Task>& tasks_;
    const SlotCalendar& calendar_;
    const int slotCount_;
    const Processes& processes_;
    const Moment now_;
    const PlacementWatcher& watcher_;
    Placement placement_;
};

} // namespace

Placement place(const std::vector<Task>& tasks, const SlotCalendar& calendar, const Processes& processes, Moment now,
                const PlacementWatcher& watcher)
{
    return Placer(tasks, calendar, processes, now, watcher).run();
}

} // namespace qv
