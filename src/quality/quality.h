// Non-conformance reports and corrective action requests: what the menus and the job register open.
#pragma once

#include "library/app.h"

namespace qv {

void showNcrs(App& app);
void showJobNcrs(App& app, const JobKey& job);
void editErrorCodes(App& app);

void ncrAnalysis(App& app);
void complaintAnalysis(App& app);
void correctiveActionRegister(App& app);

} // namespace qv
