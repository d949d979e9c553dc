// Scheduling and the analyses of the work ahead: what the menus open.
#pragma once

#include "library/app.h"

namespace qv {

void reschedule(App& app);
/// What a workshop with simple planning has in place of the scheduler.
void showMilestones(App& app);

/// These three are refused while a scheduling run is going on.
void jobScheduleReport(App& app);
void machineScheduleReport(App& app);
void machineUtilisationReport(App& app);

void machineLoadingReport(App& app);

/// Lets the user change app.fromDate and app.toDate. False when they quit.
bool selectDates(App& app);

} // namespace qv
