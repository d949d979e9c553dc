/*
 * Turns bills into rows for the accounts package and judges whether each can go. Preparing refills
 * the table from the bills, and re-checking judges the rows that are there after accounts or
 * customers have been changed. A row without a problem has the ready status and no note; otherwise
 * the status is blank and the note gives the reason. Excluded rows are put on the black-list and
 * then erased. Matching a customer may also write to the company's own record.
 */
#include "invoicing/accounts_export.h"

#include "invoicing/bill_rules.h"
#include "library/accounts_files.h"
#include "library/lookups.h"

namespace qv {
namespace {

constexpr const char* ready = "OK";
// Used in the key for credit notes as well as invoices, both in looking up a transaction and in
// the black-list, although the export rows themselves tell SC from SI.
constexpr const char* salesTransaction = "S";
constexpr const char* zeroValue = "Zero Value Transaction";

bool hasValue(const QrnExpt& row)
{
    return row.netGds != 0 || row.taxGds != 0;
}

// The account is part of the key, so `acctRef` must be matched before this is asked.
bool isInAccounts(Store& store, const QrnExpt& row)
{
    return store.any(QrnHead::byKey(row.trnRef, salesTransaction, row.acctRef));
}

/// Blank when there is none. A company with no accounts reference takes the account that bears its own.
QrnSales matchAccount(Store& store, const QrnNm& company)
{
    const auto account = store.find<QrnSales>(company.sageRef.isBlank() ? company.nameRef : company.sageRef);
    // The reference found under the company's own name is stored, so this lookup can change the
    // company, and later ones go straight to the account.
    if (account && company.sageRef.isBlank())
        store.update(company, [](QrnNm& row) { row.sageRef = row.nameRef; });
    return account.value_or(QrnSales());
}

/// The preparation goes further than the re-check: it matches a reference that is no company's, and names a company
/// that has no name.
Text<8> firstAccountOf(Store& store, const CompanyRef& ref)
{
    const auto company = store.find<QrnNm>(ref);
    if (!company)
        return store.get<QrnSales>(ref).sageRef;
    const QrnSales account = matchAccount(store, *company);
    // The account's name is borrowed only when its reference is the company's own, not when the
    // company points to another account.
    if (company->name.isBlank() && account.sageRef == ref)
        store.update(*company, [&](QrnNm& row) { row.name = account.cusName; });
    return account.sageRef;
}

QrnExpt exportRowOf(Store& store, const QrnBill& bill)
{
    QrnExpt row;
    row.trnType = isCreditNote(bill) ? "SC" : "SI";
    row.trnRef = bill.billNo.trimmed();
    row.trnDate = bill.dateRaised;
    row.trnDetl = bill.custPo;
    // The party billed takes the place of the customer. The account and the nominal code are
    // looked up by this field, so it is set before them, and recheckExport() starts from it again.
    row.imptAcct = bill.billTo.isBlank() ? bill.nameRef : bill.billTo;
    row.acctRef = firstAccountOf(store, row.imptAcct);
    row.imptNom = row.nominal = getNominalCodeByRef(store, row.imptAcct);
    row.imptTax = row.taxCd = fixTaxCdByBand(store, bill.vatBand);
    row.imptCurr = "GBP";
    row.netGds = bill.totalNet;
    row.taxGds = bill.totalVat;
    // Zero value is tested first, so such a row has that note even if its customer is unmatched.
    // In both cases the status stays blank. A missing nominal code is noticed only by the
    // re-check.
    if (!hasValue(row))
        row.notes = zeroValue;
    else if (row.acctRef.isBlank())
        row.notes = "Customer not matched to a Sage Account";
    else
        row.status = ready;
    return row;
}

// Gives the first problem found, or an empty text for none. The account is tested before the
// search of the accounts, which needs it.
QString problemWith(Store& store, const QrnExpt& row)
{
    if (row.acctRef.isBlank())
        return "Account Reference Problem";
    if (row.nominal.isBlank())
        return "Nominal Account Problem";
    if (isInAccounts(store, row))
        return "Transaction Already in SAGE";
    return hasValue(row) ? "" : zeroValue;
}

} // namespace

void prepareExport(App& app)
{
    Store& store = app.store();
    // The later of the two dates counts, and that day itself is left out: with 31 March and 5
    // April, the first bills offered are those of 6 April.
    const Date after = std::max(loadSettings(store).earliestExport, app.yearEnd());
    std::vector<QrnBill> bills;
    store.each(QrnBill::byKey().where(&QrnBill::dateRaised, Is::Greater, after),
               [&](const QrnBill& bill) { bills.push_back(bill); });
    store.write([&] {
        // Every old row goes, and with it any exclusion that has not been black-listed yet.
        store.eraseAll(allOf<QrnExpt>());
        for (const QrnBill& bill : bills)
            if (const QrnExpt row = exportRowOf(store, bill); !isInAccounts(store, row))
                store.insert(row);
    });
}

void recheckExport(Store& store)
{
    store.updateAll(allOf<QrnExpt>(), [&](QrnExpt& row) {
        const auto company = store.find<QrnNm>(row.imptAcct);
        row.acctRef = company ? matchAccount(store, *company).sageRef : Text<8>();
        row.nominal = getNominalCodeByRef(store, row.imptAcct);
        // Judges the account and nominal code set just above, and the status then follows from the
        // note, so these steps must keep their order.
        row.notes = problemWith(store, row);
        row.status = row.notes.isEmpty() ? ready : "";
    });
}

BlackListing blackListExcluded(Workshop& workshop)
{
    Store& store = workshop.store();
    return store.write([&] {
        const auto excluded = QrnExpt::byKey().where(&QrnExpt::exclude, true);
        std::vector<QrnBlock> entries;
        // Excluded rows that are in the accounts already need no entry, but are erased with the
        // others. With 5 excluded and 2 of them in the accounts, 3 are listed and 5 are counted as
        // excluded.
        for (const QrnExpt& row : store.rows(excluded))
            if (!isInAccounts(store, row))
                entries.push_back({.trnAcc = row.acctRef, .trnRef = row.trnRef, .trnType = salesTransaction});
        if (!entries.empty()) {
            Store list = Store::freeTable<QrnBlock>(workshop.file(QrnBlock::fileName));
            list.write([&] {
                for (const QrnBlock& entry : entries)
                    list.insert(entry);
            });
        }
        // The rows are erased last, so an exception while the list is being written leaves them in
        // the table.
        return BlackListing{int(entries.size()), store.eraseAll(excluded)};
    });
}

Range<QrnExpt> rowsNeedingAttention()
{
    // Only describes the range; the rows are read when the caller gives it to a store.
    return QrnExpt::byKey("");
}

} // namespace qv
