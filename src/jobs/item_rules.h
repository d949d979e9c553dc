// Adding, changing and removing a job's items, with their identifiers and their bookings of stock.
#pragma once

#include "library/lookups/items.h"

#include <map>

namespace qv {

/// An item's serial, trace and log numbers as the user enters them, blank lines and all.
using IdLines = std::map<IdType, std::vector<QrnIds>>;

/// The row as it stands now. Its key will not do for that: items are renumbered, and a deleted row's number is reused.
template <class R> R stillStored(Store& store, const R& row)
{
    const auto stored = store.reread(row);
    if (!stored)
        throw Vanished();
    return *stored;
}

bool hasRepeats(const std::vector<QrnIds>& lines);

Money totalOf(const QrnItem& item);
/// Blank after "999".
ItemNo itemNoAfter(const ItemNo& itemNo);
void checkNumberIsFree(Store& store, const QrnItem& item);

/// Whether the item's job makes parts for the workshop's own stock.
bool isForStock(Store& store, const QrnItem& item);
std::optional<QrnStock> stockPartOf(Store& store, const QrnItem& item);

/// An item for stock is booked as on order, and one from stock as allocated. Both add the part when it is missing.
void addNewItem(Store& store, const QrnJob& job, const QrnItem& item, const IdLines& ids);
void saveItem(Store& store, const QrnItem& original, const QrnItem& edited, const IdLines& originalIds,
              const IdLines& ids);
/// For an item taken from a quotation or another job: it gets the next number, and a stock part is booked unasked.
QrnItem appendItem(Store& store, const QrnJob& job, QrnItem item);

void checkItemCanBeRemoved(Store& store, const QrnItem& item);
void removeItem(Store& store, const QrnItem& item);

/// Closes the gaps in a job's item numbers.
void renumberJob(Store& store, const JobKey& job);

} // namespace qv
