// The dialogs that the job register opens.
#pragma once

#include "jobs/jobs.h"

namespace qv {

std::optional<QrnJob> addJob(App& app, const CompanyRef& customer);
void editJob(App& app, const QrnJob& job);
void jobComments(App& app, const QrnJob& job);
void bumpJob(App& app, const QrnJob& job);

/// The first new item starts as a copy of `model`.
void addJItem(App& app, const JobLinks& links, const JobKey& job, const QrnItem& model = {});
void editJItem(App& app, const JobLinks& links, const QrnItem& item);

} // namespace qv
