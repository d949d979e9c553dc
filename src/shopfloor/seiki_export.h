// Handing the job items to the Seiki scheduling system, through two files that it reads from a folder.
#pragma once

#include "library/activity_log.h"
#include "library/app.h"

namespace qv {

// clang-format off
#define SEIKIHIST_FIELDS(F) \
    F(Text<15>, linkNo) \
    F(Date, eDate) \
    F(Text<8>, eTime)
#define SEIKIHIST_TAGS(T) \
    T(byLink, ("LINKNO"), &R::linkNo)
// clang-format on

/// SEIKIHIST.DBF in the workshop's folder: a row for each item of each export.
struct SeikiHist : Record {
    DECLARE_TABLE(SeikiHist, SEIKIHIST_FIELDS, SEIKIHIST_TAGS)
};

QString liveItemsFile(App& app, const QString& folder);
QString noLongerRequiredFile(App& app, const QString& folder);

/// Whether a timed scan may export at that time (hh:mm).
bool isExportTime(const Workstation& workstation, const QString& time);
/// Refuses the workshop's own folder, and any other workshop's.
void checkExportFolder(App& app, const QString& folder);
/// Refuses when it fails, or when `carryOn` gives false; the history is then as it was, and no file is half written.
void exportToSeiki(App& app, ActivityLog& log, const QString& folder, const std::function<bool()>& carryOn = {});

} // namespace qv
