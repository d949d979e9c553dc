// What the reports of order values, late receipts and serial, tag and log numbers hand to their layouts.
#pragma once

#include "library/lateness.h"
#include "library/printing.h"
#include "library/texts.h"

namespace qv {

/// The sum of its items' prices, whatever their status and currency.
Decimal valueOfJob(Store& store, const JobKey& job);

struct IdentifierSelection {
    Text<20> sought;
    FindOption where = FindOption::Contains;
    bool serials = true;
    bool tags = true;
    bool logs = true;
};

// `carryOn` runs between the batches, and may end the run.

/// A row for each job that is not stopped. A blank customer stands for all.
Printout jobValuePrintout(Store& store, const CompanyRef& customer, const Period& raised,
                          const std::function<bool()>& carryOn);
Printout lateReceiptsPrintout(Store& store, const LateSelection& selection, const std::function<bool()>& carryOn);
/// An identifier shows once for each delivery line that has it, or else once for its job item.
Printout logNumbersPrintout(Store& store, const IdentifierSelection& selection, const std::function<bool()>& carryOn);

} // namespace qv
