/*
 * Replaces item numbers throughout one job by applying the same mapping to each table in turn,
 * inside a single write. A table added later that holds item numbers needs its own line there, or
 * its rows would keep the old ones.
 */
#include "library/item_renumbering.h"

#include "database/tables.h"

namespace qv {

void renumberItems(Store& store, const JobKey& job, const ItemMapping& mapping)
{
    // Each range is read whole before it is changed, so no row is renumbered twice.
    const auto renumber = [&]<class R>(const Range<R>& rows) {
        store.updateAll(rows, [&](R& row) {
            // The mapping is applied once to the number a row has now. With 1 to 2 and 2 to 1,
            // item 1 becomes 2 and is not turned back.
            if (const auto mapped = mapping.find(row.item().itemNo); mapped != mapping.end())
                row.setItem({job, mapped->second});
        });
    };
    store.write([&] {
        renumber(QrnItem::byKey(job));
        renumber(QrnIds::byKey(job));
        renumber(QrnRout::byKey(job));
        renumber(QrnSched::byItem(job));
        renumber(QrnTshts::byItem(job));
        renumber(QrnDitem::byItem(job));
        renumber(QrnDids::byItem(job));
        renumber(QrnBitem::byItem(job));
        renumber(QrnBids::byItem(job));
        renumber(QrnOrder::byJob(job));
        renumber(QrnOitem::byItem(job));
        renumber(QrnOids::byItem(job));
        renumber(QrnRitem::byItem(job));
        renumber(QrnNcr::byJob(job));
        renumber(QrnCids::byItem(job));
        renumber(allOf<QrnCblin>().where(&QrnCblin::prefix, job.prefix).where(&QrnCblin::jobNo, job.jobNo));
    });
}

void swapItems(Store& store, const JobKey& job, const ItemNo& one, const ItemNo& other)
{
    renumberItems(store, job, {{one, other}, {other, one}});
}

} // namespace qv
