/*
 * Walks the open operations and passes on those whose item still has a quantity to deliver, at the
 * price of one item lookup for each run of operations that share an item.
 */
#include "scheduling/open_work.h"

namespace qv {
namespace {

std::optional<QrnItem> outstandingItem(Store& store, const ItemKey& key)
{
    auto item = store.find<QrnItem>(key);
    if (!item || item->delivered >= item->qty || store.any(QrnJob::byKey(key.job).where(&QrnJob::status, "S")))
        return std::nullopt;
    return item;
}

} // namespace

void eachOutstandingOperation(Store& store, const std::function<void(const QrnRout&, const QrnItem&)>& visit,
                              const std::function<void(int)>& advanced)
{
    std::optional<ItemKey> reached;
    std::optional<QrnItem> item;
    int seen = 0;
    const auto report = [&] {
        if (advanced)
            advanced(seen);
        return true;
    };
    const auto look = [&](const QrnRout& operation) {
        ++seen;
        // The exchange stores the new key and yields the old one. A rejected item leaves the
        // optional empty, so its further operations are skipped without another lookup.
        if (std::exchange(reached, operation.item()) != operation.item())
            item = outstandingItem(store, operation.item());
        if (item)
            visit(operation, *item);
    };
    store.each(openOperations(), look, report);
    report();
}

} // namespace qv
