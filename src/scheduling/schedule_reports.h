// The stored machine schedule as it is printed: slots that follow one another are joined into spells.
#pragma once

#include "library/printing.h"
#include "scheduling/slot_calendar.h"

namespace qv {

/// Every booking, machine by machine.
Printout routingSummary(Store& store);
/// The bookings of the jobs, by job, item and operation.
Printout jobSchedule(Store& store, const Range<QrnJob>& jobs);
/// The booked and free time before the cut-off. The range is in machine order.
Printout machineSummary(Store& store, const Range<QrnSched>& slotsWanted, Date cutOff);
/// A strip for each day from today to `last`: of that machine, or with a blank name of every listed one.
Printout utilisationStrips(Store& store, const MachineName& machine, Date today, Date last);

} // namespace qv
