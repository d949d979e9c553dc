// Approval of orders above the workshop's threshold. It is a record of who agreed, and holds nothing up.
#pragma once

#include "library/app.h"

namespace qv {

bool isSubjectToApproval(const Settings& settings, const QrnOrder& order);
void approve(App& app, const QrnOrder& order, const QString& name);
/// The name is left where the time of approval was.
void unApprove(Store& store, const QrnOrder& order, const QString& name);

inline constexpr int passCodeLength = 5;

// The pass code is kept only as a salted digest. Letter case does not count.

bool hasApprovalPassCode(Store& store);
bool isApprovalPassCode(Store& store, const QString& entry);
void setApprovalPassCode(Store& store, const QString& passCode);

} // namespace qv
