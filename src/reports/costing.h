// What has been bought for job items and the hours booked on them: for the work in progress, or for one job.
#pragma once

#include "database/tables.h"
#include "platform/sheets/sheet.h"
#include "platform/store/store.h"
#include "reports/watcher.h"

namespace qv {

struct Itemising {
    bool orders = false;
    bool hours = false;
};

struct WorkInProgressSelection {
    Date closingDate;
    Date openingDate;
    bool ignoreInvoiced = true;
};

struct Costing {
    /// The totals, then for each job its own row and its items' rows, each followed by what is itemised of it.
    Sheet sheet;
    Decimal orders;
    Decimal actHours;
};

/// Items that were not fully invoiced at the closing date, with the order lines that had been received in full.
Costing workInProgressCosting(Store& store, const WorkInProgressSelection& selection, Itemising itemising,
                              const ReportWatcher& watcher);
/// Every item and order line, unless the job is stopped.
Costing jobCosting(Store& store, const QrnJob& job, Itemising itemising, const ReportWatcher& watcher);

} // namespace qv
