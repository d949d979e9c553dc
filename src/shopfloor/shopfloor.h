// What other areas call of the shop floor. Quotation routes build on forms/route_editor.h.
#pragma once

#include "library/app.h"
#include "platform/forms/form.h"

namespace qv {

/// Opens the item's route for editing. An item that has none may take the route of the item that `pickItemToCopy`
/// gives, or else is offered the standard operations.
void editItemRoute(App& app, const ItemKey& item, const std::function<std::optional<QrnItem>()>& pickItemToCopy);
/// The operation as another item starts with it: no hours, stamps, schedule, priority or history. Not yet stored.
QrnRout operationCopiedTo(const ItemKey& item, QrnRout operation);

/// The machine list's row: its name is in descrip, its hourly rate in paramCurr1. Select on an empty list gives a
/// blank row.
std::optional<QrnPm> pickMachine(App& app, const QString& start);
/// The search button beside a machine box. Quitting the list empties the box.
Control& machineButton(Form& form, App& app, Text<30>& machine);

void editMachines(App& app);
void editStandardOperations(App& app);
/// For a parameter table that still holds the standard operations of before version 1.70.
void editLegacyOperations(App& app);
void editOperatives(App& app);

/// The job picker, starting on the given job.
using JobChooser = std::function<std::optional<QrnJob>(const JobKey&)>;
void updateJobItems(App& app, const JobChooser& pickJob);
void showTimesheets(App& app);
void importExpended(App& app);
/// Refused while another scanner runs from the same program folder.
void runScanner(App& app);

} // namespace qv
