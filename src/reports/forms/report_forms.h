// The selection forms of the reports that cross several areas.
#pragma once

#include "library/selection.h"
#include "reports/watcher.h"

namespace qv {

void prnJobValue(App& app);
void prnLateReceipts(App& app);
void prnLogNumbers(App& app);
void prnWorkInProgress(App& app);
void prnJobCosting(App& app);
void prnManagementReporting(App& app);

/// Shows a run's progress in the form's message line, and ends the run when the form is closed.
inline ReportWatcher watcherOf(ReportForm& form)
{
    return [&form](const QString& doing) {
        if (!doing.isEmpty())
            form.message = doing;
        return form.carryOn();
    };
}

/// Of the spreadsheet "<name>.XLS".
inline QString sheetInUse(const QString& name)
{
    return "Unable to create Excel sheet - it may already be open as [" + name + ']';
}

} // namespace qv
