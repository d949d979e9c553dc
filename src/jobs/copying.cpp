/*
 * Raises jobs from quotes or from other jobs, and fills them with items and their operations. A
 * new job gets its number and is stored first; its items are then appended in a separate call,
 * each in a transaction of its own. Every item's operations are read from the store and attached
 * to the key that the new item was given.
 */
#include "jobs/copying.h"

#include "jobs/item_rules.h"
#include "jobs/job_rules.h"
#include "shopfloor/shopfloor.h"

namespace qv {
namespace {

QrnJob raiseUnderNextNumber(App& app, QrnJob job)
{
    job.status = "P";
    job.dateReqd = {};
    // The number is proposed and used in one transaction, so that another workstation cannot take
    // it in between. The stored job is what is returned.
    return app.store().write([&] {
        proposeNumber(app, job);
        return app.store().insert(job);
    });
}

QrnItem itemFrom(const QrnQitem& quoted)
{
    QrnItem item;
    item.qty = quoted.qty;
    item.uom = quoted.uom;
    item.matlSpec = quoted.matlSpec;
    item.size = quoted.size;
    item.clientDrg = quoted.clientDrg;
    item.revNo = quoted.revNo;
    item.machine = quoted.machine;
    // The description goes on a line of its own above the notes. A blank one adds no empty line.
    item.notes = (quoted.descrip.isBlank() ? QString() : quoted.descrip.trimmed() + crlf) + quoted.notes;
    // The quote's selling figures become the item's cost figures.
    item.unitCost = quoted.unitSell;
    item.totalCost = quoted.totalSell;
    item.fixedPrice = quoted.fixedSell;
    return item;
}

QrnRout operationFrom(const QrnQrout& quoted, const ItemKey& item)
{
    QrnRout operation;
    // Ties the operation to the new item; the quoted operation's own key belongs to the quote.
    operation.setItem(item);
    operation.opNo = quoted.opNo;
    operation.desc = quoted.desc;
    operation.extSupply = quoted.extSupply;
    operation.leadDays = quoted.leadDays;
    operation.leadHours = quoted.leadHours;
    operation.machine = quoted.machine;
    return operation;
}

// Clears what belongs to the source's own progress: the required date, the flag, and the
// quantities delivered and invoiced. The item is taken by value, so the source keeps its own.
QrnItem afresh(QrnItem item, bool withComments)
{
    item.dateReqd = {};
    item.flag = false;
    item.delivered = item.invoiced = 0;
    if (!withComments)
        item.comments.clear();
    return item;
}

} // namespace

QrnJob raiseFromQuote(App& app, const QrnQuote& quote)
{
    QrnJob job;
    job.brand = quote.brand;
    job.nameRef = quote.nameRef;
    job.contact = quote.contact;
    job.quoteNo = quote.quoteNo;
    job.notes = quote.notes;
    job.carriage = quote.carriage.isZero() ? "T" : "A";
    job.currency = quote.currency;
    return raiseUnderNextNumber(app, job);
}

QrnJob raiseAsCopy(App& app, QrnJob source, bool withComments)
{
    if (!withComments)
        source.comments.clear();
    return raiseUnderNextNumber(app, source);
}

void addQuotedItems(Store& store, const QrnJob& job, const std::vector<QrnQitem>& quoted)
{
    store.write([&] {
        for (const QrnQitem& source : quoted) {
            const ItemKey item = appendItem(store, job, itemFrom(source)).item();
            const QrnQitem stored = stillStored(store, source);
            // Looked up by the stored item's key, not by the caller's copy. Being in the same
            // transaction, the item and its operations are stored together or not at all.
            for (const QrnQrout& operation : store.rows(QrnQrout::byKey(stored.quoteNo, stored.quoteItem)))
                store.insert(operationFrom(operation, item));
        }
    });
}

void addCopiedItems(Store& store, const QrnJob& job, const std::vector<QrnItem>& sources, bool withComments)
{
    store.write([&] {
        for (const QrnItem& source : sources) {
            const ItemKey item = appendItem(store, job, afresh(source, withComments)).item();
            for (const QrnRout& operation : store.rows(QrnRout::byKey(stillStored(store, source).item()))) {
                QrnRout copy = operationCopiedTo(item, operation);
                // The history is treated like the comments, and is taken from the source only when
                // they are wanted.
                if (withComments)
                    copy.history = operation.history;
                store.insert(copy);
            }
        }
    });
}

} // namespace qv
