// The dialogs that the job register opens.
#pragma once

#include "jobs/jobs.h"

namespace qv {

/// Puts the register on a new job, behind the dialogs that go on to complete it.
using ShowJob = std::function<void(const QrnJob&)>;

void raiseByHand(App& app, const JobLinks& links, const CompanyRef& customer, const ShowJob& show);
void raiseFromQuotations(App& app, const ShowJob& show);
/// For the customer of `start`, on which the picker opens.
void copyJobs(App& app, const QrnJob& start, const ShowJob& show);

std::optional<QrnJob> addJob(App& app, const CompanyRef& customer);
void editJob(App& app, const QrnJob& job);
void jobComments(App& app, const QrnJob& job);
void bumpJob(App& app, const QrnJob& job);

/// The first new item starts as a copy of `model`.
void addJItem(App& app, const JobLinks& links, const QrnJob& job, const QrnItem& model = {});
void editJItem(App& app, const JobLinks& links, const QrnItem& item);

} // namespace qv
