// Making a job and its items from a quotation, or from an earlier job.
#pragma once

#include "library/app.h"

namespace qv {

/// Both store the new job under the next number of its customer's prefix.
QrnJob raiseFromQuote(App& app, const QrnQuote& quote);
QrnJob raiseAsCopy(App& app, QrnJob source, bool withComments);

/// Both add all of the items, with their routes and stock bookings, or none.
void addQuotedItems(Store& store, const QrnJob& job, const std::vector<QrnQitem>& quoted);
void addCopiedItems(Store& store, const QrnJob& job, const std::vector<QrnItem>& sources, bool withComments);

} // namespace qv
