// The rows that are offered to the accounts package, in QRNEXPT. Nothing marks a document as exported: it stops
// being offered once the package's own transactions, or the black-list, hold it.
#pragma once

#include "library/app.h"

namespace qv {

/// Refills the table with this financial year's documents that are not in the accounts yet.
void prepareExport(App& app);
/// Matches every row to its customer and nominal account again, and judges it afresh.
void recheckExport(Store& store);

struct BlackListing {
    int listed = 0;
    int excluded = 0;
};
/// Takes the excluded rows out, and keeps them from coming back.
BlackListing blackListExcluded(Workshop& workshop);

Range<QrnExpt> rowsNeedingAttention();

} // namespace qv
