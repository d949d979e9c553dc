// Reading the accounts package's own data files into QRNSALES and QRNHEAD. They are only ever read.
#pragma once

#include "library/app.h"

namespace qv {

#define QRNBLOCK_TAGS(T)

/// Transactions that the user keeps out of the export: a free table of the workshop's folder.
struct QrnBlock : Record {
    DECLARE_TABLE(QrnBlock, QRNHEAD_FIELDS, QRNBLOCK_TAGS)
    static constexpr auto fileName = "QRNBLOCK.DBF";
};

/// Is told of each record, outside any transaction, and gives false to stop the reading.
using ReadingProgress = std::function<bool(const QString& note)>;

/// For the main window while each file is read.
inline const QString readingSalesCaption = systemName + " - Please wait, importing Customer Accounts from Sage...";
inline const QString readingTransCaption =
    systemName + " - Please wait, importing Transaction Header Details from Sage...";

// A table is replaced only once its file has been read to the end. A file that is missing, locked, damaged or of an
// unknown version, and a reading that is stopped, are refused and change nothing.

/// SALES.DTA into QRNSALES. A company with no accounts reference takes the account that bears its own reference.
void getSageSales(App& app, const ReadingProgress& progress = {});
/// The block list, then the sales transactions of HEADER.DTA, into QRNHEAD.
void getSageTrans(App& app, const ReadingProgress& progress = {});
/// Adds what QRNHEAD lacks of the block list, for when the transactions could not be read.
void applyBlockList(Workshop& workshop);

/// Whether the reference has a character that marks a record as no customer's account.
bool hasInvalidChars(const QString& reference);

} // namespace qv
