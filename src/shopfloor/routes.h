// Building and storing a route. `Op` is the operation of a job item or of a quotation item.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

inline constexpr int mostOperations = 999;

template <class Op> void renumberRoute(std::vector<Op>& route)
{
    int number = 0;
    for (Op& operation : route)
        operation.opNo = ItemNo::of(++number);
}

/// The standard operations that the user has numbered, in the order of those numbers. `blank` holds the item's key.
template <class Op> std::vector<Op> routeFrom(std::vector<QrnOps> offered, const Op& blank)
{
    std::erase_if(offered, [](const QrnOps& standard) { return standard.opNo.isBlank(); });
    std::ranges::stable_sort(offered, {}, [](const QrnOps& standard) { return ItemNo::typed(standard.opNo); });
    std::vector<Op> route;
    for (const QrnOps& standard : offered) {
        Op& operation = route.emplace_back(blank);
        operation.desc = standard.desc;
        operation.doubleHgt = standard.doubleHgt;
        operation.rate = standard.rate;
        operation.extSupply = standard.extSupply;
        operation.leadDays = standard.leadDays;
        operation.leadHours = standard.leadHours;
        operation.machine = standard.machine;
    }
    renumberRoute(route);
    return route;
}

/// Writes the route over the item's stored operations, whatever they have become meanwhile.
template <class Op> void saveRoute(Store& store, const Range<Op>& ofItem, std::vector<Op> route)
{
    renumberRoute(route);
    store.write([&] {
        const auto stored = store.rows(ofItem);
        for (size_t at = 0; at < std::max(route.size(), stored.size()); ++at) {
            if (at >= route.size()) {
                store.erase(stored[at]);
            } else if (at >= stored.size()) {
                store.insert(route[at]);
            } else {
                route[at].recNo = stored[at].recNo;
                store.save(stored[at], route[at]);
            }
        }
    });
}

} // namespace qv
