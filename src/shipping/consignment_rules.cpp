/*
 * Stores consignment notes and their lines, refusing a number already in use inside the same write
 * that inserts, and supplies the line numbering and field checks that the dialogs share.
 */
#include "shipping/consignment_rules.h"

#include "platform/values/checks.h"

namespace qv {

QrnCons addNewConsignment(Store& store, const QrnCons& note)
{
    return store.write([&] {
        if (store.any(QrnCons::byKey(note.consignNo)))
            refuseAt(note.consignNo, "Sorry - That Consignment Note Number Already Exists, Try Again");
        return store.insert(note);
    });
}

ItemNo consignmentLineAfter(const ItemNo& itemNo)
{
    // "007" gives "008", but "999" gives a blank without asking for a next number.
    return itemNo == "999" ? ItemNo() : itemNo.next();
}

void checkConsignmentLine(const QrnCdet& line)
{
    require(line.qty, "You Must Complete the Quantity");
    require(line.uom, "You Must Complete the Unit Of Measure");
    require(line.clientDrg, "You Must Complete the Drawing / Part Number");
    require(line.revNo, "You Must Complete the Revision");
}

QrnCdet addConsignmentLine(Store& store, const QrnCdet& line)
{
    // The item number is needed for the look-up below, so it is checked ahead of the write. The
    // remaining fields are checked only once the number is known to be free.
    require(line.qty, "You Must Complete the Quantity");
    require(line.itemNo, "You Must Complete the Item Number");
    return store.write([&] {
        if (store.any(QrnCdet::byKey(line.consignNo, line.itemNo)))
            refuseAt(line.itemNo, "Sorry - That Item Number Already Exists, Try Again");
        checkConsignmentLine(line);
        store.require<QrnCons>(line.consignNo);
        return store.insert(line);
    });
}

} // namespace qv
