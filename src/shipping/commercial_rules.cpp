/*
 * Stores and removes the three levels of a commercial invoice: the invoice, its packages and their
 * lines, with serial numbers hanging from the lines. The levels are joined by key alone: a package
 * repeats the invoice number, a line adds the package number, and a serial number adds the line
 * number. A shorter key therefore reaches everything beneath it, which is how the deletions work.
 * A form asks for the next line and the serial numbers on offer, lets the user tick some, and
 * hands both back to be stored in one write.
 */
#include "shipping/commercial_rules.h"

#include "library/lookups/items.h"
#include "platform/values/checks.h"

namespace qv {
namespace {

// Limited to serial numbers, so that replacing them leaves any other kind of identifier on the
// line alone.
Range<QrnCids> serialsOf(const QrnCblin& line)
{
    return QrnCids::byKey(line.billNo, line.itemNo, line.lineNo, idType::serial);
}

/// A new part was never imported or repaired, whatever was typed under another reason.
QrnCblin asStored(QrnCblin line)
{
    if (isNewPart(line)) {
        line.imptDate = {};
        line.imptNo = {};
        line.repairCost = 0;
    }
    return line;
}

void storeSerials(Store& store, const QrnCblin& line, const std::vector<QrnCids>& serials)
{
    // The old set goes first and the ticked ones are written anew, so unticking a serial number is
    // enough to remove it.
    store.eraseAll(serialsOf(line));
    for (QrnCids serial : serials) {
        if (!serial.flag)
            continue;
        // The keys come from the line, as a serial number offered from the job item has none of
        // its own yet.
        serial.billNo = line.billNo;
        serial.billItem = line.itemNo;
        serial.lineNo = line.lineNo;
        store.insert(serial);
    }
}

// The key's length sets the reach: the invoice number alone clears the lines of all its packages,
// while three parts clear a single line.
void eraseWithContents(Store& store, const auto& row, const auto&... key)
{
    store.write([&] {
        // Its number may by now be that of another, whose contents must stay.
        if (!store.reread(row))
            throw Vanished();
        store.eraseAll(QrnCids::byKey(key...));
        store.eraseAll(QrnCblin::byKey(key...));
        store.erase(row);
    });
}

} // namespace

QrnCbill addCommercialInvoice(Store& store, const QrnCbill& invoice, QrnCbitm package)
{
    return store.write([&] {
        if (store.any(QrnCbill::byKey(invoice.billNo)))
            refuseAt(invoice.billNo, "Sorry - That Invoice Number Already Exists, Try Again");
        package.billNo = invoice.billNo;
        // The caller's package needs only its own number, since the invoice number was put in just
        // above.
        store.insert(package);
        return store.insert(invoice);
    });
}

QrnCbitm addPackage(Store& store, const QrnCbitm& package)
{
    return store.write([&] {
        store.require<QrnCbill>(package.billNo);
        if (store.any(QrnCbitm::byKey(package.billNo, package.itemNo)))
            refuse("Sorry - That Package / Box Number Already Exists, Try Again");
        return store.insert(package);
    });
}

void deleteCommercialInvoice(Store& store, const QrnCbill& invoice)
{
    store.write([&] {
        // This throws if the invoice has gone, and so comes before the packages are erased.
        eraseWithContents(store, invoice, invoice.billNo);
        store.eraseAll(QrnCbitm::byKey(invoice.billNo));
    });
}

void deletePackage(Store& store, const QrnCbitm& package)
{
    eraseWithContents(store, package, package.billNo, package.itemNo);
}

void deletePackageLine(Store& store, const QrnCblin& line)
{
    eraseWithContents(store, line, line.billNo, line.itemNo, line.lineNo);
}

bool isNewPart(const QrnCblin& line)
{
    // Only the beginning counts, in either case, so "NEW - spare" is a new part too.
    return line.reason.str().startsWith(reasonNew, Qt::CaseInsensitive);
}

bool isRepairedPart(const QrnCblin& line)
{
    return line.reason.str().startsWith(reasonRepaired, Qt::CaseInsensitive);
}

QrnCblin nextPackageLine(Store& store, const QrnCbill& invoice, const ItemNo& package)
{
    // The last line in key order sets the number: after "004" comes "005", even if "002" has been
    // deleted. An empty package counts on from a default line.
    const auto last = store.last(QrnCblin::byKey(invoice.billNo, package));
    QrnCblin line;
    line.billNo = invoice.billNo;
    line.itemNo = package;
    line.lineNo = last.value_or(QrnCblin()).lineNo.next();
    line.nameRef = last ? last->nameRef : invoice.nameRef;
    line.setJob(last ? last->job() : invoice.job());
    return line;
}

std::vector<QrnCids> serialsOffered(Store& store, const QrnCblin& line)
{
    // Without a record number the line has not been stored yet, and so has no serial numbers of
    // its own.
    auto offered = line.recNo ? store.rows(serialsOf(line)) : std::vector<QrnCids>();
    for (QrnCids& own : offered)
        own.flag = true;
    for (const QrnIds& id : store.rows(QrnIds::byKey(line.item(), idType::serial))) {
        // The list is searched as it grows, so a repeated description is offered once. With S1 on
        // the line and S1, S2, S2 on the job item, the result is S1 ticked and a single S2.
        if (std::ranges::count(offered, id.idDesc, &QrnCids::idDesc))
            continue;
        QrnCids& serial = offered.emplace_back();
        serial.setItem(id.item());
        serial.idType = id.idType;
        serial.idNo = id.idNo;
        serial.idDesc = id.idDesc;
    }
    return offered;
}

QrnCblin addPackageLine(Store& store, const QrnCblin& line, const std::vector<QrnCids>& serials)
{
    return store.write([&] {
        store.require<QrnCbitm>(line.billNo, line.itemNo);
        if (store.any(QrnCblin::byKey(line.billNo, line.itemNo, line.lineNo)))
            refuse("Sorry - That Item Number Already Exists, Try Again");
        // This also clears serial numbers left under the same key before the new line takes it.
        storeSerials(store, line, serials);
        return store.insert(asStored(line));
    });
}

void changePackageLine(Store& store, const QrnCblin& line, const std::vector<QrnCids>& serials)
{
    store.write([&] {
        // The whole line, so that its total and serial numbers cannot belong to another workstation's version of it.
        store.update(line, [&](QrnCblin& stored) { stored = asStored(line); });
        storeSerials(store, line, serials);
    });
}

} // namespace qv
