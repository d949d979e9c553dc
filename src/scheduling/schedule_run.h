// The steps of a scheduling run round the placement: choosing the work, ordering it, and storing the result.
#pragma once

#include "scheduling/placement.h"

namespace qv {

struct Work {
    std::vector<QrnItem> items; ///< each with its priority for this run
    std::vector<Task> tasks;
};

/// Refuses when a table that the run needs is missing.
void checkSchedulingTables(Store& store);

/// The outstanding operations of the items that are due within 90 days, in key order.
Work selectWork(Store& store, Date today, const std::function<void(int)>& advanced = {});

/// By priority, then job and item.
void sortByPriority(std::vector<QrnItem>& items);
/// Gives the items the priorities that they have in `reviewed`, passes those on to the operations that have not been
/// started, and puts the tasks in scheduling order.
void prioritise(Work& work, const std::vector<QrnItem>& reviewed);

/// Where the calendar begins: the earliest start of the work in progress, or today.
Date earliestDate(const std::vector<Task>& tasks, Date today);

struct Outcome {
    std::vector<QrnRout> unplaced;
    std::vector<QrnItem> late;
};

/// One transaction: the priorities and planned times of the items and their operations, the moment of the run, and
/// the whole machine schedule. Both lists are in key order.
Outcome storeSchedule(Store& store, const Work& work, const SlotCalendar& calendar, const Placement& placement,
                      Moment now);

} // namespace qv
