/*
 * Adds, changes, removes and renumbers job items, and keeps the stock parts in step with them.
 * What an item still has to deliver is booked on its part, as on order for the company's own jobs
 * and as allocated for other stock items. A change must therefore release the stored item's
 * booking before the new one is booked, or the part's figures would drift. The public functions
 * that write do so within one store.write(), which covers the item, its part and its identifiers
 * together.
 */
#include "jobs/item_rules.h"

#include "library/item_renumbering.h"
#include "library/numbering.h"
#include "platform/values/checks.h"

namespace qv {
namespace {

using IdTexts = std::vector<Text<30>>;

// Blank lines are dropped here, so they take no running number in writeIds() and do not count as
// repeats or as changes.
IdTexts textsOf(const std::vector<QrnIds>& lines)
{
    IdTexts texts;
    for (const QrnIds& line : lines)
        if (!line.idDesc.isBlank())
            texts.push_back(line.idDesc);
    return texts;
}

IdTexts sortedTextsOf(const std::vector<QrnIds>& lines)
{
    IdTexts texts = textsOf(lines);
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Replaces all identifiers of one type and numbers them afresh from 1. An empty list simply leaves
// none.
void writeIds(Store& store, const ItemKey& item, const IdType& type, const IdTexts& texts)
{
    store.eraseAll(QrnIds::byKey(item, type));
    QrnIds id;
    id.setItem(item);
    id.idType = type;
    for (int count = 0; const auto& text : texts) {
        id.idNo = runningNo(++count);
        id.idDesc = text;
        store.insert(id);
    }
}

/// Deliveries take their part off a booking themselves.
Decimal stillBooked(const QrnItem& item)
{
    // With a quantity of 10, 4 delivered leaves 6 booked. With 12 delivered the result is 0 and
    // not -2, so an over-delivery never books a negative amount.
    return larger(item.qty - item.delivered, 0);
}

// A negative qty takes a booking off again. For the company's own jobs the item's stock flag does
// not matter; for others without that flag, or where there is no part, nothing happens.
void changeBooking(Store& store, const QrnItem& item, const Decimal& qty)
{
    const bool forStock = isForStock(store, item);
    if (const auto part = stockPartOf(store, item); part && (forStock || item.stock))
        store.update(*part, [&](QrnStock& row) { (forStock ? row.onOrder : row.allocated) += qty; });
}

void book(Store& store, const QrnItem& item)
{
    // The part has to exist before changeBooking() runs, as that passes over an item without one.
    if ((item.stock || isForStock(store, item)) && !stockPartOf(store, item)) {
        QrnStock part;
        part.clientDrg = item.clientDrg;
        part.revNo = item.revNo;
        store.insert(part);
    }
    changeBooking(store, item, stillBooked(item));
}

void release(Store& store, const QrnItem& item)
{
    changeBooking(store, item, -stillBooked(item));
}

} // namespace

bool hasRepeats(const std::vector<QrnIds>& lines)
{
    // Sorting brings equal texts together, so comparing neighbours finds repeats wherever they
    // were entered.
    const IdTexts texts = sortedTextsOf(lines);
    return std::adjacent_find(texts.begin(), texts.end()) != texts.end();
}

// With a fixed price the unit cost is the price of the whole item: 5.00 for 10 pieces stays 5.00,
// where it would otherwise come to 50.00.
Money totalOf(const QrnItem& item)
{
    return item.fixedPrice ? item.unitCost : Money(item.unitCost * item.qty);
}

ItemNo itemNoAfter(const ItemNo& itemNo)
{
    // There is no number after 999, so the result is blank.
    return itemNo == "999" ? ItemNo() : itemNo.next();
}

void checkNumberIsFree(Store& store, const QrnItem& item)
{
    if (store.any(QrnItem::byKey(item.item())))
        refuseAt(item.itemNo, "Sorry - That Item Number Already Exists, Try Again");
}

bool isForStock(Store& store, const QrnItem& item)
{
    return store.require<QrnJob>(item.job()).nameRef == ownCompany;
}

std::optional<QrnStock> stockPartOf(Store& store, const QrnItem& item)
{
    return store.find<QrnStock>(item.clientDrg, item.revNo);
}

void addNewItem(Store& store, const QrnJob& job, const QrnItem& item, const IdLines& ids)
{
    store.write([&] {
        // Both checks run inside the write, so they concern the job and the number as they stand
        // when the item is inserted.
        stillStored(store, job);
        checkNumberIsFree(store, item);
        book(store, store.insert(item));
        for (const auto& [type, lines] : ids)
            writeIds(store, item.item(), type, textsOf(lines));
    });
}

void saveItem(Store& store, const QrnItem& original, const QrnItem& edited, const IdLines& originalIds,
              const IdLines& ids)
{
    store.write([&] {
        // The stored item, not the one the form was opened with, tells what is booked now, since
        // deliveries may have changed it meanwhile. Its old drawing and revision also lead to the
        // part that must be released.
        const QrnItem before = stillStored(store, original);
        release(store, before);
        store.save(original, edited);
        // Books from the row as stored after the save, with its total worked out again.
        book(store, store.update(original, [&](QrnItem& item) {
            item.stock = edited.stock;
            item.totalCost = totalOf(item);
        }));
        for (const auto& [type, lines] : ids)
            if (const IdTexts texts = sortedTextsOf(lines); texts != sortedTextsOf(originalIds.at(type)))
                writeIds(store, before.item(), type, texts);
    });
}

QrnItem appendItem(Store& store, const QrnJob& job, QrnItem item)
{
    return store.write([&] {
        const JobKey key = stillStored(store, job).job();
        item.setItem({key, nextNumber(store, QrnItem::byKey(key), &QrnItem::itemNo)});
        item.status = "P";
        item.stock |= stockPartOf(store, item).has_value();
        // Unlike book(), this creates no part: the stock flag is only switched on above if a part
        // already exists.
        changeBooking(store, item, stillBooked(item));
        return store.insert(item);
    });
}

void checkItemCanBeRemoved(Store& store, const QrnItem& item)
{
    if (isRoute(store, item.item()))
        refuse("W/Shop Route Details Exist - Delete Them First", "Unable to Delete");
}

void removeItem(Store& store, const QrnItem& item)
{
    store.write([&] {
        // An item that is already gone is passed over. Otherwise the route check and the release
        // use the stored row.
        if (const auto stored = store.reread(item)) {
            checkItemCanBeRemoved(store, *stored);
            release(store, *stored);
            store.eraseAll(QrnIds::byKey(stored->item()));
            store.erase(*stored);
        }
    });
}

void renumberJob(Store& store, const JobKey& job)
{
    store.write([&] {
        ItemMapping mapping;
        for (const QrnItem& item : store.rows(QrnItem::byKey(job)))
            mapping.emplace(item.itemNo, ItemNo::of(std::ssize(mapping) + 1));
        renumberItems(store, job, mapping);
    });
}

} // namespace qv
