// What the settings editor holds until it is saved, and how that is loaded and stored.
#pragma once

#include "library/app.h"
#include "settings/shift_patterns.h"

namespace qv {

struct WorkshopDetails {
    Text<80> title;
    Settings settings;
    DateOrder dateOrder = DateOrder::DayFirst;
    std::array<bool, 7> worked{}; ///< from Sunday
    ShiftPatterns shifts;

    int workingDays() const { return int(std::ranges::count(worked, true)); }
};

/// As they stand now, with proposals for what is empty.
WorkshopDetails loadWorkshopDetails(App& app);
/// All or nothing, and then in force for this run.
void saveWorkshopDetails(App& app, const WorkshopDetails& details);

} // namespace qv
