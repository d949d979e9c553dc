// Daily timesheets: ten lines for an operative and a day, each with hours spent on a job item in some activity.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"
#include "shopfloor/history.h"

namespace qv {

struct Activity {
    const char* code;
    const char* caption;
    const char* column; ///< in the jobs report
};

inline constexpr std::array<Activity, 8> activities{{{"TURN", "Turn", "TURN"},
                                                     {"MILL", "Mill", "MILL"},
                                                     {"BENCH", "Bench", "BENCH"},
                                                     {"INSP", "Inspect", "INSPECT"},
                                                     {"OTHER", "Other", "OTHER"},
                                                     {"REWK", "Rework/Scrap", "REWORK"},
                                                     {"SPARK", "Spark", "SPARK"},
                                                     {"WIRE", "Wire", "WIRE"}}};

/// The code that begins with the same letter; empty when none does.
QString activityTyped(const QString& typed);
/// Of all the lines, unless an activity's code is given.
Decimal hoursOf(const std::vector<QrnTshts>& lines, const QString& activity = {});

/// In name order.
std::vector<OperativeName> operativesWithSheets(Store& store, Date day);
/// False, adding nothing, when the operative has a sheet for that day already.
bool startTimesheet(Store& store, Date day, const OperativeName& operative);

} // namespace qv
