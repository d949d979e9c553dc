// The number that a new document, item or line is given: the highest so far, plus one.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

/// The range is in the order of the number: nextNumber(store, QrnItem::byKey(job), &QrnItem::itemNo).
/// Outside a write transaction the result is only a proposal, since another workstation may take it first.
template <class R, class No> No nextNumber(Store& store, const Range<R>& range, No R::*number)
{
    return (store.get(range.reversed().reading(number)).*number).next();
}

/// For a table whose main tag leads with the number: nextNumber(store, &QrnOrder::orderNo).
template <class R> DocumentNo nextNumber(Store& store, DocumentNo R::*number)
{
    return nextNumber(store, R::byKey(), number);
}

} // namespace qv
