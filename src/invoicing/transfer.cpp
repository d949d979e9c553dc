/*
 * Moves invoice headers between installations through a dated transfer file. A workstation with no
 * accounts location sends, and one that has it receives. The flag drives both directions: sending
 * picks documents where it is false and then sets it, and receiving sets it on whatever it stores.
 * Each direction runs in one store transaction.
 */
#include "invoicing/transfer.h"

#include "invoicing/transfer_file.h"
#include "platform/os/files.h"

namespace qv {

bool sendsInvoices(const Workstation& workstation)
{
    return isBlank(workstation.acctLocation) && !isBlank(workstation.exptPath);
}

bool receivesInvoices(const Workstation& workstation)
{
    return !isBlank(workstation.acctLocation) && !isBlank(workstation.imptPath);
}

QString transferFileName(const App& app)
{
    return "QUERNVALE-" + encodedForFileName(app.project.padded()) + '-' + app.today().key();
}

void sendBills(App& app)
{
    Store& store = app.store();
    // The file is written inside the transaction, so that two workstations cannot lose each other's rows.
    store.write([&] {
        const QString path = fileIn(app.workstation.exptPath, transferFileName(app) + ".DBF");
        const auto unsent = QrnBill::byKey().where(&QrnBill::flag, false);
        std::vector<QrnBill> bills = store.rows(unsent);
        if (fileExists(path))
            for (const QrnBill& earlier : readTransferFile(app, path))
                if (!store.any(QrnBill::byKey(earlier.billNo).where(&QrnBill::flag, false)))
                    bills.push_back(earlier);
        std::ranges::stable_sort(bills, std::less(), &QrnBill::billNo);
        writeTransferFile(app, path, bills);
        // Comes after the file is written, so a refusal while writing leaves the documents unsent.
        store.updateAll(unsent, [](QrnBill& bill) { bill.flag = true; });
    });
}

QStringList receiveBills(Store& store, const std::vector<QrnBill>& bills)
{
    return store.write([&] {
        QStringList skipped;
        for (QrnBill bill : bills) {
            bill.flag = true;
            const auto known = store.find<QrnBill>(bill.billNo);
            if (!known) {
                store.insert(bill);
            } else if (known->flag) {
                // Taking over the record number makes the save replace the stored record. The
                // notes are taken over because the transfer file carries none.
                bill.recNo = known->recNo;
                bill.notes = known->notes;
                store.save(*known, bill);
            } else {
                // A stored document with a clear flag was raised here, so it is kept and its
                // number is reported.
                skipped << bill.billNo.trimmed();
            }
        }
        return skipped;
    });
}

} // namespace qv
