// The job finders. `found` holds the last results, which the caller keeps from one opening to the next.
#pragma once

#include "library/app.h"

namespace qv {

std::optional<QrnJob> findJob(App& app, std::vector<QrnJob>& found);
/// The same without trace and log numbers.
std::optional<QrnJob> findQuotePoss(App& app, std::vector<QrnJob>& found);

} // namespace qv
