/*
 * Answers questions about a job item from its row, and lists or checks the identifiers tied to
 * items and document lines. Field look-ups fetch the row on every call, so a caller that wants
 * several fields reads it several times. The yes-or-no questions ask only whether a range holds a
 * row. The identifier lists differ in their range and share one builder; only the one for job
 * items takes a limit.
 */
#include "library/lookups/items.h"

namespace qv {
namespace {

template <class Identifier> Memo identifierList(Store& store, const Range<Identifier>& range, int limit = 0)
{
    Memo list;
    int listed = 0;
    // One row beyond the limit is enough to know that there are more, without reading them all.
    // Without a limit, -1 is passed instead.
    for (const Identifier& identifier : store.rows(range, limit > 0 ? limit + 1 : -1)) {
        // With a limit of 2 and three identifiers, the third pass finds listed at 2 and puts
        // "(More than 2)" in place of the third. With exactly two, the loop ends first and no such
        // line is added.
        if (limit > 0 && listed++ == limit)
            return list + crlf + QString("(More than %1)").arg(limit);
        list += (isBlank(list) ? QString() : crlf) + identifier.idDesc.padded();
    }
    return list;
}

} // namespace

Memo getItemNotesByJobItem(Store& store, const ItemKey& item)
{
    return store.get<QrnItem>(item).notes;
}

Date getItemDateReqdByJobItem(Store& store, const ItemKey& item)
{
    return store.get<QrnItem>(item).dateReqd;
}

Text<3> getPoItemByJobItem(Store& store, const ItemKey& item)
{
    return store.get<QrnItem>(item).poItem;
}

Date getMatlDueByJobItem(Store& store, const ItemKey& item)
{
    return store.get<QrnItem>(item).matlDue;
}

Decimal getItemQtyByJobItem(Store& store, const ItemKey& item)
{
    return store.get<QrnItem>(item).qty;
}

Decimal getItemDeliveredByJobItem(Store& store, const ItemKey& item)
{
    return store.get<QrnItem>(item).delivered;
}

Decimal getOrderUnitCostByJobNo(Store& store, const ItemKey& item)
{
    return store.get<QrnItem>(item).unitCost;
}

bool getOrderFixedPriceByJobNo(Store& store, const ItemKey& item)
{
    return store.get<QrnItem>(item).fixedPrice;
}

QString getItemPriorityByJobItem(Store& store, const ItemKey& item, const QString& whenStarted)
{
    const auto priority = store.get<QrnItem>(item).priority;
    // The mark for started work gives way to the caller's words; another priority is shown as
    // stored.
    return priority == startedPriority ? whenStarted : priority.str();
}

Decimal getItemOutstandingByJobItem(Store& store, const ItemKey& item)
{
    const auto row = store.get<QrnItem>(item);
    // Both figures come from one read of the row. Nothing holds the result at zero: 5 ordered and
    // 6 delivered give -1.
    return row.qty - row.delivered;
}

QString getItemMatlSpecByJobItem(Store& store, const ItemKey& item)
{
    static const QStringList notApplicable{"-", "NA", "N/A", "."};
    const QString specification = store.get<QrnItem>(item).matlSpec.trimmed();
    // Only the whole text counts as a placeholder, in upper or lower case: "n/a" gives an empty
    // text, but "N/A for lid" is kept.
    return notApplicable.contains(specification, Qt::CaseInsensitive) ? QString() : specification;
}

Decimal getOrderInvoiceableCostByJobNo(Store& store, const ItemKey& item, bool isFirstLine)
{
    // Further lines of an item give 0, so that a report adding up its lines counts the item once.
    // They return before the store is read.
    if (!isFirstLine)
        return 0;
    const auto row = store.get<QrnItem>(item);
    if (row.delivered != row.qty)
        return 0;
    // A fixed price stands for the whole item, whatever its quantity: 5 at 20 give 100, but 20
    // when the price is fixed. With only 4 of the 5 delivered, the test above has already given 0.
    return row.fixedPrice ? Decimal(row.unitCost) : row.qty * row.unitCost;
}

int noJobItems(Store& store, const JobKey& job)
{
    return int(store.count(QrnItem::byKey(job)));
}

bool isRoute(Store& store, const ItemKey& item)
{
    return store.any(QrnRout::byKey(item));
}

bool isIdsByJobItem(Store& store, const ItemKey& item, const IdType& type)
{
    return store.any(QrnIds::byKey(item, type));
}

bool isOidsByOrderItem(Store& store, const DocumentNo& orderNo, const ItemNo& line, const IdType& type)
{
    return store.any(QrnOids::byKey(orderNo, line, type));
}

bool isSubLoc(Store& store, const Text<10>& location)
{
    return store.any(QrnSubloc::byKey(location));
}

bool isStkLoc(Store& store, const Text<10>& location, const Text<10>& subLoc)
{
    return store.any(QrnStock::byLocation(location, subLoc));
}

Memo getIdsByJobItem(Store& store, const ItemKey& item, const IdType& type, int limit)
{
    return identifierList(store, QrnIds::byKey(item, type), limit);
}

Memo getDidsByDespItem(Store& store, const DocumentNo& despNo, const ItemNo& line, const IdType& type)
{
    return identifierList(store, QrnDids::byKey(despNo, line, type));
}

Memo getBidsByBillItem(Store& store, const DocumentNo& billNo, const ItemNo& line, const IdType& type)
{
    return identifierList(store, QrnBids::byKey(billNo, line, type));
}

Memo getOidsByOrderItem(Store& store, const DocumentNo& orderNo, const ItemNo& line, const IdType& type)
{
    return identifierList(store, QrnOids::byKey(orderNo, line, type));
}

Memo getCidsByBillLine(Store& store, const DocumentNo& billNo, const ItemNo& package, const ItemNo& line,
                       const IdType& type)
{
    return identifierList(store, QrnCids::byKey(billNo, package, line, type));
}

} // namespace qv
