// The management summary: what was raised in a period, and the order books of the last twelve months.
#pragma once

#include "database/tables.h"
#include "library/period.h"
#include "platform/sheets/sheet.h"
#include "platform/store/store.h"
#include "reports/watcher.h"

namespace qv {

struct ManagementSummary {
    /// Values are added as stored, whatever their currency.
    struct Figure {
        void add(const Decimal& more)
        {
            ++count;
            value += more;
        }

        int count = 0;
        Decimal value = Money();
    };

    Period period;
    Figure quotes;
    Figure jobs;
    Figure orders;
    Figure yearsJobs;
    Figure deliveredJobs;
    Figure pendingJobs;
    Figure yearsOrders;
    Figure deliveredOrders;

    /// For pasting into an e-mail.
    QString text() const;
    Sheet sheet() const;
};

ManagementSummary summariseForManagement(Store& store, const Period& period, Date today, const ReportWatcher& watcher);

} // namespace qv
