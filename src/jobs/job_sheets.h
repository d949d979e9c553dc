// What the register does for the shop floor: an item's route, the route and job sheets, and two spreadsheets.
#pragma once

#include "library/printing.h"

namespace qv {

/// An item that has no route may copy one, from an item picked by company and job.
void editRoute(App& app, const ItemKey& item);

void printRouteSheet(App& app, const ItemKey& item, Output where);
/// Of all the job's items, to a chosen printer or to PDF.
void printRouteSheets(App& app, const JobKey& job, Output where);
void printJobSheet(App& app, const JobKey& job, Output where);

/// What each item waits for next, on a calendar of nine weeks.
void showProgress(App& app, const JobKey& job);
void showTimesheets(App& app, const ItemKey& item);

} // namespace qv
