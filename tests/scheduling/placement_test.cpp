/*
 * Checks how tasks are booked into the slots of a calendar. The helpers build a small working week
 * and tasks of given lengths, and turn the resulting bookings into short texts of day and time.
 * Tasks are placed in the order given, so an earlier one can take the slots that a later one would
 * want. The first tests work through single rules by hand, and the last checks general rules on
 * many generated shops.
 */
#include "scheduling/placement.h"
#include "support/printers.h"

#include <gmock/gmock.h>
#include <random>

namespace qv {
namespace {

using testing::ElementsAre;

const Date monday{2024, 5, 13};
// LATHE 2 is listed first on purpose, so that preferring the list's order can be told from
// preferring the alphabet.
const Processes processes{{"TURN", {"LATHE 2", "LATHE 1"}}};

/// Five days of 08:00 to 16:00, each with a night shift of one hour from 23:00.
SlotCalendar week()
{
    // Slots are added in order of time and closed hours have none, so neighbours in the list may
    // be hours apart on the clock. With slots of 15 minutes a day has 32 by day and 4 by night,
    // 180 in the week.
    SlotCalendar calendar;
    for (int day = 0; day < 5; ++day)
        for (int minute = 8 * 60; minute < minutesPerDay; minute += minutesPerSlot)
            if (minute < 16 * 60 || minute >= 23 * 60)
                calendar.push_back({{monday + day, minute}, minute < 16 * 60 ? Shift::Day : Shift::Night});
    return calendar;
}

// A start time makes it work already begun, dated Monday. Its priority "$$$" sorts before "500",
// because "$" comes before the digits. A machine whose name starts with EXT makes the work bought
// in.
Task task(int job, int opNo, const QString& machine, int minutes, const QString& startedAt = {})
{
    QrnRout operation{.jobNo = DocumentNo::of(job), .itemNo = "001", .opNo = ItemNo::of(opNo), .machine = machine};
    operation.extSupply = machine.startsWith("EXT");
    operation.priority = startedAt.isEmpty() ? "500" : "$$$";
    operation.startDate = startedAt.isEmpty() ? Date() : monday;
    operation.startTime = startedAt;
    return {operation, minutes};
}

QStringList planned(const std::vector<Task>& tasks, const QString& now = "08:00")
{
    const auto shown = [](Moment moment) { return moment.date.dayName().left(3) + ' ' + moment.time(); };
    QStringList times;
    // A task that found no place has an empty booking, which must be tested before its times are
    // read.
    for (const auto& booking : place(tasks, week(), processes, Moment::at(monday, now)).bookings)
        times << (booking ? shown(booking->start) + '-' + shown(booking->end) : "no room");
    return times;
}

TEST(Placement, AnItemsOperationsFollowOneAnotherInWholeSlots)
{
    // From 08:01 the first whole slot is 08:15, and 50 minutes take four slots. Work of 0 minutes
    // starts and ends at once. The 465 minutes are 31 slots: 27 up to 16:00 and 4 from 23:00, so
    // work may run across closed hours and end at midnight.
    EXPECT_THAT(
        planned({task(1, 1, "SAW", 50), task(1, 2, "", 0), task(1, 3, "MILL", 465), task(1, 4, "SAW", 15)}, "08:01"),
        ElementsAre("Mon 08:15-Mon 09:15", "Mon 09:15-Mon 09:15", "Mon 09:15-Tue 00:00", "Tue 08:00-Tue 08:15"));
}

TEST(Placement, AGapThatIsTooShortIsLeftForShorterWork)
{
    // MILL is taken from 09:00 to 09:15, which leaves an hour free before it. The 120 minutes are
    // not split around that booking and go after it, while the later 60 fit the hour exactly.
    EXPECT_THAT(
        planned({task(1, 1, "SAW", 60), task(1, 2, "MILL", 15), task(2, 1, "MILL", 120), task(3, 1, "MILL", 60)}),
        ElementsAre("Mon 08:00-Mon 09:00", "Mon 09:00-Mon 09:15", "Mon 09:15-Mon 11:15", "Mon 08:00-Mon 09:00"));
}

TEST(Placement, AProcessTakesItsEarliestMachineAndOfEqualOnesTheFirst)
{
    const auto placement =
        place({task(1, 1, "TURN", 30), task(2, 1, "TURN", 15), task(3, 1, "TURN", 15)}, week(), processes, {monday, 0});
    // Each entry is the index of the task in that slot, or -1 if it is free. Task 1 finds LATHE 1
    // free at once, and task 2 can start there in slot 1 but on LATHE 2 not before slot 2.
    EXPECT_THAT(std::span(placement.machines.at("LATHE 2").tasks).first(3), ElementsAre(0, 0, -1));
    EXPECT_THAT(std::span(placement.machines.at("LATHE 1").tasks).first(3), ElementsAre(1, 2, -1));
}

TEST(Placement, BoughtInWorkCountsDayShiftsAndNeverEndsBeforeTen)
{
    // A day shift gives 480 minutes. Of 540, 60 are left for Tuesday and would end at 09:00, which
    // is moved to 10:00. Of 720, 240 are left and end at 12:00. Monday's night shift is not used.
    EXPECT_THAT(planned({task(1, 1, "EXT1", 540), task(2, 1, "EXT2", 720)}),
                ElementsAre("Mon 08:00-Tue 10:00", "Mon 08:00-Tue 12:00"));
}

TEST(Placement, AnOperationWithoutRoomDoesNotHoldBackTheNext)
{
    // 6000 minutes need 400 slots and the week has 180. The second operation is then placed as if
    // the first were not there.
    EXPECT_THAT(planned({task(1, 1, "SAW", 6000), task(1, 2, "SAW", 15)}),
                ElementsAre("no room", "Mon 08:00-Mon 08:15"));
}

TEST(Placement, StartedWorkIsBookedTwiceAndTheRestOfItsItemWaitsForIt)
{
    // The booking returned is the second one, from 10:00, after the two hours that began at 08:00.
    // The last task is of the same item and so waits until 12:00, though SAW is free from 09:15.
    EXPECT_THAT(planned({task(2, 1, "MILL", 120, "08:00"), task(1, 1, "SAW", 15), task(2, 2, "SAW", 15)}, "09:00"),
                ElementsAre("Mon 10:00-Mon 12:00", "Mon 09:00-Mon 09:15", "Mon 12:00-Mon 12:15"));
}

TEST(Placement, OnGeneratedShopsEveryTaskHasItsOwnSlotsAndItemsKeepTheirOrder)
{
    const QStringList machines{"TURN", "LATHE 1", "MILL", "SAW", ""};
    const SlotCalendar calendar = week();
    for (unsigned seed = 0; seed < 30; ++seed) {
        // The seed fixes the sequence of random numbers, and a failure prints it so that the shop
        // can be generated again.
        std::mt19937 random(seed);
        std::vector<Task> tasks;
        for (int job = 1; job <= 25; ++job)
            for (int opNo = 1; opNo <= 4; ++opNo)
                tasks.push_back(task(job, opNo, machines[random() % machines.size()], int(random() % 240),
                                     opNo == 1 && random() % 5 == 0 ? "08:30" : ""));
        // Brings started work to the front. The sort must be stable, or operations of one item
        // could change places and the check of their order would fail.
        std::ranges::stable_sort(tasks, {}, [](const Task& each) { return each.operation.priority; });
        const Moment now{monday, 600};
        const Placement placement = place(tasks, calendar, processes, now);

        std::map<DocumentNo, Moment> reached;
        for (int at = 0; at < std::ssize(tasks); ++at) {
            const auto& booking = placement.bookings[at];
            if (!booking)
                continue;
            // Holds the time at which the job's last placed operation ends, starting from now. The
            // exchange below compares with the old time and stores the new one in a single step.
            // Tasks without room are skipped above and do not move it.
            Moment& itemReady = reached.try_emplace(tasks[at].operation.jobNo, now).first->second;
            ASSERT_GE(booking->start, std::exchange(itemReady, booking->end)) << seed;
            // A slot that was booked twice would be missing from the first task to have it.
            qint64 most = 0;
            // The booking does not say which machine was chosen, so the one holding most of the
            // task's slots is taken. Slots outside the booking are not counted, because started
            // work also holds those of its first booking.
            for (const auto& [machine, plan] : placement.machines) {
                qint64 held = 0;
                for (size_t slot = 0; slot < calendar.size(); ++slot)
                    held += plan.tasks[slot] == at && calendar[slot].start >= booking->start &&
                            calendar[slot].start < booking->end;
                most = std::max(most, held);
            }
            // A part of a slot takes a whole one: 50 minutes are 3.33 slots and must hold 4.
            ASSERT_EQ(most, (tasks[at].minutes / minutesPerSlot).ceiling()) << seed;
        }
    }
}

} // namespace
} // namespace qv
