// Where a grid's cursor goes when its row is deleted.
#pragma once

#include "platform/forms/grid.h"

namespace qv {

/// After a row has been deleted from a grid over this range: to the row before it, or to the first.
template <class R> void stepBackFrom(Grid<R>& grid, Store& store, const Range<R>& range, const R& deleted)
{
    const auto before = store.page(range.reversed(), {&deleted}, 1);
    before.empty() ? grid.goToFirst() : grid.goTo(before.front());
}

} // namespace qv
