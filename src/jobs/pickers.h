// The lists from which a job, or one item of a job, is chosen. Each gives nothing when the user quits.
#pragma once

#include "library/app.h"

namespace qv {

/// "Job List". With a customer only that customer's jobs can be chosen, and one who has none gets a message instead.
std::optional<QrnJob> jobPicker(App& app, const CompanyRef& customer);

/// "Select Work Order". It starts on the given job when that is the customer's, and otherwise on the customer's last.
std::optional<QrnJob> pickJob(App& app, const CompanyRef& customer, const JobKey& start = {});

struct JobToCopy {
    QrnJob job;
    bool copyComments = true;
};
/// The same, with the box "Copy Comments/History".
std::optional<JobToCopy> pickJobToCopy(App& app, const CompanyRef& customer, const JobKey& start = {},
                                       bool copyComments = true);

/// "Job Items". Select over a job that has no items gives a blank item.
std::optional<QrnItem> jobItemPicker(App& app, const JobKey& job);

} // namespace qv
