/*
 * Numbers, inserts and saves bills, and works out the totals stored on them. Invoices and credit
 * notes share one table and one sequence of numbers, and billType tells them apart. Saving a
 * header ends in storeTotals, which opens a write of its own within the one already running.
 */
#include "invoicing/bill_rules.h"

#include "library/lookups/parameters.h"
#include "library/numbering.h"
#include "platform/values/checks.h"

namespace qv {

bool isCreditNote(const QrnBill& bill)
{
    return bill.billType == creditNoteType;
}

QString kindOf(const QrnBill& bill)
{
    return isCreditNote(bill) ? "Credit Note" : "Invoice";
}

DocumentNo nextNumberAfter(Store& store, const DocumentNo& base, bool forCreditNote)
{
    std::optional<qint64> candidate;
    // Bills come in number order. With base 100 and invoices 100, 101 and 104, the candidate goes
    // 101, 102, and 104 then ends the run, giving 102. With 105 as the first invoice used, the
    // answer is 106, not 100.
    store.each(QrnBill::byKey().startingAt(base).reading(&QrnBill::billType), [&](const QrnBill& bill) {
        // Credit notes are passed over only until an invoice starts the run; after that they
        // extend it, because their numbers are taken too.
        if (!candidate && !forCreditNote && isCreditNote(bill))
            return true;
        if (candidate && bill.billNo.number() > *candidate)
            return false;
        candidate = bill.billNo.number() + 1;
        return true;
    });
    return candidate ? DocumentNo::of(*candidate) : nextNumber(store, &QrnBill::billNo);
}

QrnBill addNewBill(Store& store, const QrnBill& bill)
{
    // The check and the insert share one write, so the number is tested right where it is used.
    return store.write([&] {
        if (store.any(QrnBill::byKey(bill.billNo)))
            refuseAt(bill.billNo, isCreditNote(bill) ? "Sorry - That Number Already Exists, Try Again"
                                                     : "Sorry - That Invoice Number Already Exists, Try Again");
        return store.insert(bill);
    });
}

void saveBill(Store& store, const QrnBill& original, const QrnBill& edited)
{
    store.write([&] {
        if (!store.reread(original))
            refuse("Sorry - That " + kindOf(original) + " No Longer Exists");
        store.save(original, edited);
        // The original is enough here, since storeTotals rereads the row and so finds the new
        // carriage and VAT band.
        storeTotals(store, original);
    });
}

void storeTotals(Store& store, const QrnBill& bill)
{
    if (store.isReadOnly())
        return;
    store.write([&] {
        const auto stored = store.reread(bill);
        // A bill that is gone or has its flag set is left as it is, without a refusal.
        if (!stored || stored->flag)
            return;
        Decimal net;
        for (const QrnBitem& line : store.rows(QrnBitem::byKey(bill.billNo).reading(&QrnBitem::totalCost)))
            net += line.totalCost;
        // Carriage bears VAT but is no part of the net. Nothing is rounded until it is stored.
        const Decimal vat = (net + stored->carriage) * getVatRateByBand(store, stored->vatBand) / 100;
        // With net 100, carriage 10 and a rate of 20, VAT is 22 and the invoice total 132.
        store.update(*stored, [&](QrnBill& row) {
            row.totalNet = net;
            row.totalVat = vat;
            row.totalInv = net + vat + row.carriage;
        });
    });
}

} // namespace qv
