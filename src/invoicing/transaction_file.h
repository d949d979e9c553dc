// The comma-separated file from which the accounts package imports sales transactions.
#pragma once

#include "library/app.h"

namespace qv {

struct TransactionFile {
    QString path;
    bool isEmpty = true;
};

/// Writes today's file in the export folder, with the rows that are ready and not excluded.
TransactionFile writeTransactionFile(App& app);

} // namespace qv
