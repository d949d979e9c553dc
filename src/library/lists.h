// What the drop-downs of many forms offer, each in code order.
#pragma once

#include "library/lookups/parameters.h"
#include "platform/values/choices.h"

namespace qv {

/// Both include the companies that are customer and supplier at once.
Choices customers(Store& store);
Choices suppliers(Store& store);
/// The workshop itself is one of them.
Choices brands(Store& store);
Choices currencies(Store& store);
/// codeList(store, designator::vatBands)
Choices codeList(Store& store, const Designator& list);

const Choices& companyTypes();
const Choices& jobStatuses();
/// An item is never marked as delivered.
const Choices& itemStatuses();
const Choices& jobCarriageTerms();

} // namespace qv
