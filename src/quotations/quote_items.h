// The items of a quotation. An item's route is stored under its number, and follows every change of that.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

inline constexpr const char* quotedItem = "I";
inline constexpr const char* additionalItem = "A";

/// On the 'Total Price' basis the price is for the whole quantity.
Decimal costOf(const QrnQitem& item);
Decimal sellOf(const QrnQitem& item);
void workOutTotals(QrnQitem& item);

/// One more than the highest. It may be too great for an item's number.
int nextQuoteItem(Store& store, const DocumentNo& quoteNo);
Range<QrnQrout> routeOf(const QrnQitem& item);

/// Both refuse a total that is too large to store.
QrnQitem addQuoteItem(Store& store, const QrnQitem& item);
void saveQuoteItem(Store& store, const QrnQitem& edited);
/// The item as it stands now, under whatever number; refused when it has been deleted.
QrnQitem storedQuoteItem(Store& store, const QrnQitem& item);
/// Adds items of other quotations, with their routes, after this one's own.
void addCopiedQuoteItems(Store& store, const QrnQuote& quote, const std::vector<QrnQitem>& items);

/// The others are numbered again from "001".
void deleteQuoteItem(Store& store, const QrnQitem& item);
enum class Towards { First, Last };
/// Changes places with its neighbour, when it has one on that side.
void moveQuoteItem(Store& store, const QrnQitem& item, Towards end);

} // namespace qv
