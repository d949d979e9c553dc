/*
 * Keeps a delivery line, its serials, the delivered quantity of its job item and the stock figures
 * of its part in step. `deliver` numbers and stores the line, books its quantity and then stores
 * its serials; `deleteDeliveryLine` runs the same booking with the quantity negated before it
 * erases them. Deleting and moving start from the stored row, not the one passed in, and fail when
 * it has gone. Serials carry a copy of their line's number, so the two must be renumbered
 * together.
 */
#include "deliveries/delivering.h"

#include "platform/values/checks.h"

namespace qv {
namespace {

QrnDitem asItStands(Store& store, const QrnDitem& line)
{
    const auto stored = store.reread(line);
    if (!stored)
        throw Vanished();
    return *stored;
}

ItemNo firstFreeNumber(Store& store, const DocumentNo& despNo)
{
    int number = 1;
    for (const QrnDitem& line : store.rows(QrnDitem::byKey(despNo).reading(&QrnDitem::despItem)))
        if (line.despItem.number() == number)
            ++number;
    return ItemNo::of(number);
}

/// A negative quantity takes the delivery back.
void book(Store& store, const CompanyRef& customer, const QrnDitem& line, const Decimal& qty)
{
    const auto item = store.find<QrnItem>(line.item());
    if (item)
        store.update(*item, [&](QrnItem& row) { row.delivered = larger(row.delivered + qty, 0); });

    const bool intoStock = customer == ownCompany;
    const auto part = store.find<QrnStock>(line.clientDrg, line.revNo);
    // Without a part there is no stock to move. A delivery to a customer also leaves the part
    // alone when the job item's `stock` is not set; when the item has gone, the part is still
    // adjusted.
    if (!part || (item && !intoStock && !item->stock))
        return;
    store.update(*part, [&](QrnStock& row) {
        // With 5 into stock, `stock` rises by 5 and `onOrder` falls by 5; with 5 to a customer,
        // `stock` and `allocated` both fall by 5. Passing -5 reverses either case.
        row.stock += intoStock ? qty : -qty;
        // An item that has been removed gave up its booking then.
        if (item)
            (intoStock ? row.onOrder : row.allocated) -= qty;
    });
}

Range<QrnDids> serialsOf(const QrnDitem& line)
{
    return QrnDids::byKey(line.despNo, line.despItem);
}

void renumber(Store& store, const QrnDitem& line, const std::vector<QrnDids>& serials, const ItemNo& number)
{
    store.update(line, [&](QrnDitem& row) { row.despItem = number; });
    for (const QrnDids& serial : serials)
        store.update(serial, [&](QrnDids& row) { row.despItem = number; });
}

} // namespace

void checkJobExists(Store& store, const QrnDesp& note)
{
    if (!store.any(QrnJob::byKey(note.job())))
        refuseAt(note.nameRef, "Sorry - That Job Number Does Not Exist, Try Again");
}

std::vector<QrnNcr> openNcrs(Store& store, const JobKey& job)
{
    auto reports = store.rows(QrnNcr::byJob(job));
    std::erase_if(reports, [](const QrnNcr& report) { return !isBlank(report.results); });
    return reports;
}

QrnDesp addNewDelivery(Store& store, const QrnDesp& note)
{
    return store.write([&] {
        if (store.any(QrnDesp::byKey(note.despNo)))
            refuseAt(note.despNo, "Sorry - That Delivery Note Number Already Exists, Try Again");
        checkJobExists(store, note);
        return store.insert(note);
    });
}

void deliver(Store& store, DeliveryOffer taken)
{
    store.write([&] {
        QrnDitem& line = taken.line;
        line.despItem = firstFreeNumber(store, line.despNo);
        store.insert(line);
        book(store, store.require<QrnDesp>(line.despNo).nameRef, line, line.qty);
        for (int count = 0; QrnDids & serial : taken.serials) {
            serial.despItem = line.despItem;
            serial.idNo = lineSerialNo(++count);
            store.insert(serial);
        }
    });
}

void deleteDeliveryLine(Store& store, const QrnDitem& line)
{
    store.write([&] {
        const QrnDitem stored = asItStands(store, line);
        book(store, store.get<QrnDesp>(stored.despNo).nameRef, stored, -stored.qty);
        store.eraseAll(serialsOf(stored));
        store.erase(stored);
    });
}

void moveDeliveryLine(Store& store, const QrnDitem& line, Towards end)
{
    store.write([&] {
        const QrnDitem moved = asItStands(store, line);
        const auto lines = QrnDitem::byKey(moved.despNo);
        for (const QrnDitem& neighbour : store.page(end == Towards::Top ? lines.reversed() : lines, {&moved}, 1)) {
            const auto neighboursSerials = store.rows(serialsOf(neighbour));
            renumber(store, moved, store.rows(serialsOf(moved)), neighbour.despItem);
            renumber(store, neighbour, neighboursSerials, moved.despItem);
        }
    });
}

} // namespace qv
