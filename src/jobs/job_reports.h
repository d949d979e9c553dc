// What the Reports menu and Other Utilities open.
#pragma once

#include "library/app.h"

namespace qv {

void showJobsReport(App& app);
void showJobAnalysis(App& app);
void moveJobBetweenCustomers(App& app);

} // namespace qv
