// What the deliveries report and the two late reports take, count and hand to their layouts.
#pragma once

#include "library/lateness.h"
#include "library/printing.h"

namespace qv {

struct DeliverySelection {
    CompanyRef customer;
    JobKey job; ///< only its number is compared
    Text<30> custPo;
    Period raised;
    bool exclStock = true;
    bool inclItemDescs = false;
};

// Each has no rows when there is nothing to report. `carryOn` runs between the batches, and may end the run.

Printout deliveriesPrintout(Store& store, const DeliverySelection& selection, const std::function<bool()>& carryOn);
/// These count quantities and jobs. A blank prefix or number in `job` is no condition.
Printout lateItemsPrintout(Store& store, const LateSelection& selection, const JobKey& job,
                           const std::function<bool()>& carryOn);
Printout lateJobsPrintout(Store& store, const LateSelection& selection, const JobKey& job,
                          const std::function<bool()>& carryOn);

} // namespace qv
