// A scheduling run, step by step, on 50 machines in ten processes that work two shifts: with 5,000 open operations,
// and with ten times as many. One operation in a hundred is bought in, and one item in twenty has been started.
#include "bench/support.h"
#include "database/making.h"
#include "library/lookups/parameters.h"
#include "scheduling/schedule_run.h"

#include <QTemporaryDir>

namespace qv {
namespace {

const Moment now{{2024, 5, 15}, 9 * 60};
constexpr int processCount = 10;
constexpr int operationsPerItem = 5;

void addMachines(Store& store)
{
    ShiftPatterns patterns;
    std::fill_n(patterns.normal.begin() + 24, 64, Shift::Day);
    saveShiftPatterns(store, patterns);
    for (int code = 0; code < 6 * processCount; ++code) {
        const QString process = QString("PROCESS %1").arg(code % processCount);
        const bool isProcess = code < processCount;
        store.insert(QrnPm{.designator = designator::machines,
                           .code = padLeft(QString::number(code + 1), 2, '0'),
                           .paramText1 = isProcess ? process : QString("MACHINE %1").arg(code),
                           .paramText2 = isProcess ? QString() : process});
    }
}

void addWork(Store& store, int operations)
{
    for (int number = 1; number <= operations / operationsPerItem; ++number) {
        const ItemKey key{{"QV", DocumentNo::of(number)}, "001"};
        store.insert(QrnJob{.prefix = key.job.prefix, .jobNo = key.job.jobNo, .status = "P"});
        QrnItem item{.qty = 1 + number % 4, .dateReqd = now.date + number % 60};
        item.setItem(key);
        store.insert(item);
        for (int opNo = 1; opNo <= operationsPerItem; ++opNo) {
            QrnRout operation{.opNo = ItemNo::of(opNo),
                              .desc = number % 20 == 0 && opNo == 4 ? "SUB CON PLATING" : "MACHINE TO DRAWING",
                              .leadHours = Decimal(1 + (number + opNo) % 3) / 4,
                              .machine = QString("PROCESS %1").arg((number * 7 + opNo * 3) % processCount)};
            operation.setItem(key);
            if (number % 20 == 1 && opNo == 1) {
                operation.startDate = now.date - 1;
                operation.startTime = "14:00";
            }
            store.insert(operation);
        }
    }
}

/// What the run with 5,000 operations took in all, which the larger run is measured against.
double smallerRunMs = 0;

/// 5,000 operations are done in about a second, held to 1,000 ms, and placing them takes less time than storing them;
/// ten times as many take at most 15 times as long.
void selectPlaceAndStore(benchmark::State& state)
{
    const QTemporaryDir folder;
    Workshop workshop = makeCurrentWorkshop(folder.path() + "/SHOP/");
    Store& store = workshop.store();
    store.write([&] {
        addMachines(store);
        addWork(store, int(state.range(0)));
    });

    double selecting = 0, placing = 0, storing = 0;
    Outcome outcome;
    for ([[maybe_unused]] auto round : state) {
        Work work;
        SlotCalendar calendar;
        Placement placement;
        // As in the form, the work is selected before the review and again after it.
        selecting += millisecondsOf([&] {
            const auto reviewed = selectWork(store, now.date).items;
            work = selectWork(store, now.date);
            prioritise(work, reviewed);
        });
        placing += millisecondsOf([&] {
            calendar = slotCalendar(store, {}, earliestDate(work.tasks, now.date), now.date);
            placement = place(work.tasks, calendar, loadProcesses(store), now);
        });
        storing += millisecondsOf([&] { outcome = storeSchedule(store, work, calendar, placement, now); });
    }
    state.counters["select_ms"] = {selecting, benchmark::Counter::kAvgIterations};
    state.counters["place_ms"] = {placing, benchmark::Counter::kAvgIterations};
    state.counters["store_ms"] = {storing, benchmark::Counter::kAvgIterations};
    const double totalMs = (selecting + placing + storing) / double(state.iterations());
    if (state.range(0) == 5'000) {
        smallerRunMs = totalMs;
        holdTo(state, "total_ms", totalMs, 1'000);
        holdTo(state, "place_to_store", placing / storing, 1);
    } else if (smallerRunMs > 0) {
        holdTo(state, "growth", totalMs / smallerRunMs, 15);
    }
    state.counters["unplaced"] = double(outcome.unplaced.size());
    state.counters["slots"] = double(store.count(allOf<QrnSched>()));
}

BENCHMARK(selectPlaceAndStore)->Arg(5'000)->Arg(50'000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv

int main(int argc, char** argv)
{
    return qv::runBenchmarks(argc, argv);
}
