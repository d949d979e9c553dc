// Building and storing a route. `Op` is the operation of a job item or of a quotation item.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"
#include "shopfloor/history.h"
#include "shopfloor/stamps.h"

#include <unordered_map>
#include <unordered_set>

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

/// The operation as it stands `now`, with what the editor changed in its copy since it was `read`.
template <class Op> Op withEditsOf(const Op& now, const Op& read, const Op& edited)
{
    Op merged = now;
    for (const FieldDef& field : Op::table().fields)
        if (const Value value = field.of(edited); value != field.of(read))
            field.in(merged).set(value);
    if constexpr (std::same_as<Op, QrnRout>) {
        // A stamp's time and date go together.
        for (const OperationStamp& stamp : {workshopStamp, startStamp, completionStamp})
            if (edited.*stamp.time != read.*stamp.time || edited.*stamp.date != read.*stamp.date)
                stamp.set(merged, edited.*stamp.date, edited.*stamp.time);
        merged.history = mergedHistory(now.history, read.history, edited.history);
    }
    return merged;
}

/// Stores what the editor changed in the route since it `read` it, onto the item's operations as they stand now, which
/// other workstations may have stamped, changed, added or deleted meanwhile. An operation is known by its row, and
/// one that is in `edited` but not in `read` is new. One deleted elsewhere stays deleted, and one added elsewhere stays
/// after the operation that it followed. The route is numbered afresh.
template <class Op>
void saveRoute(Store& store, const Range<Op>& ofItem, const std::vector<Op>& read, std::vector<Op> edited)
{
    store.write([&] {
        const auto stored = store.rows(ofItem);
        std::unordered_map<qint64, const Op*> wasRead, storedRow;
        for (const Op& operation : read)
            if (operation.recNo != 0)
                wasRead.emplace(operation.recNo, &operation);
        for (const Op& operation : stored)
            storedRow.emplace(operation.recNo, &operation);

        // Each stored operation that the editor did not read follows the nearest before it that stays.
        std::unordered_set<qint64> kept;
        for (const Op& operation : edited)
            if (wasRead.contains(operation.recNo) && storedRow.contains(operation.recNo))
                kept.insert(operation.recNo);
        std::unordered_map<qint64, std::vector<Op>> addedAfter;
        qint64 before = 0;
        for (const Op& operation : stored) {
            if (kept.contains(operation.recNo))
                before = operation.recNo;
            else if (!wasRead.contains(operation.recNo))
                addedAfter[before].push_back(operation);
            else
                store.erase(operation); // deleted in the editor
        }

        int number = 0;
        const auto keepAddedAfter = [&](qint64 recNo) {
            for (Op& added : addedAfter[recNo]) {
                Op renumbered = added;
                renumbered.opNo = ItemNo::of(++number);
                store.save(added, renumbered);
            }
        };
        keepAddedAfter(0);
        for (Op& operation : edited) {
            if (!wasRead.contains(operation.recNo)) {
                operation.opNo = ItemNo::of(++number);
                store.insert(operation);
            } else if (kept.contains(operation.recNo)) {
                const Op& now = *storedRow.at(operation.recNo);
                Op saved = withEditsOf(now, *wasRead.at(operation.recNo), operation);
                saved.opNo = ItemNo::of(++number);
                store.save(now, saved);
                keepAddedAfter(operation.recNo);
            }
        }
    });
}

} // namespace qv
