// What the stock list opens, and the columns that every list of stock parts has.
#pragma once

#include "jobs/jobs.h"
#include "library/app_form.h"

namespace qv {

/// Part, revision and the three quantities. `asQuantity` may say more of each of those.
void stockColumns(Grid<QrnStock>& grid, const QString& partHeading = "Part No.",
                  const std::function<void(GridColumn<QrnStock>&)>& asQuantity = {});

/// Only those of the given location can be chosen.
std::optional<QrnSubloc> pickSubLoc(App& app, const Text<10>& location, const Text<10>& subLoc);

void partDeliveries(App& app, const PartKey& part);
void partJobs(App& app, const JobLinks& links, const PartKey& part);

} // namespace qv
