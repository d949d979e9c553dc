// The fixture of the invoicing tests: a customer's job of ten shafts, of which six have been delivered.
#pragma once

#include "invoicing/invoicing.h"
#include "support/accounts_package.h"
#include "support/form_test.h"

namespace qv {

class InvoicingTest : public FormTest {
protected:
    // The rows behind band, acme, job and shaft are already stored when this body runs, so it can
    // change the band and number the shafts.
    InvoicingTest()
    {
        change(band, [](QrnPm& row) { row.mappedTo = "T1"; });
        addCode(designator::nominalCodes, "01", "Sales", [](QrnPm& row) { row.paramText1 = "4000"; });
        // Ten serial numbers, SN1 to SN10, match the ten shafts ordered.
        for (int number = 1; number <= 10; ++number)
            addIds(shaft, {"SN" + QString::number(number)});
    }

    QrnNm addCustomer(const CompanyRef& ref)
    {
        return addCompany(ref, "C", [](QrnNm& company) {
            company.vat = "S";
            company.nominal = "01";
        });
    }

    /// With the first six serial numbers.
    void deliverSix()
    {
        const QrnDitem line = addDeliveryLine(addDelivery(job), shaft, 6);
        // Records SN1 to SN6 against the delivery line, tied to it by despNo and despItem. The
        // item's own count is then set to agree.
        for (int number = 1; number <= 6; ++number)
            add<QrnDids>([&](QrnDids& serial) {
                serial.despNo = line.despNo;
                serial.despItem = line.despItem;
                serial.setItem(shaft.item());
                serial.idType = idType::serial;
                serial.idDesc = "SN" + QString::number(number);
            });
        change(shaft, [](QrnItem& item) { item.delivered = 6; });
    }

    // The callback runs last, so a test can override the number, type, billTo or VAT band set
    // here; an empty one is skipped.
    QrnBill addBill(int number, const char* type = "", const More<QrnBill>& more = {})
    {
        return addInvoice(job, [&](QrnBill& bill) {
            bill.billNo = no(number);
            bill.billType = type;
            bill.billTo = {};
            bill.vatBand = "S";
            if (more)
                more(bill);
        });
    }

    QrnBill bill(int number) { return store().require<QrnBill>(no(number)); }
    /// "net VAT total"
    QString totalsOf(int number)
    {
        // Reads the row again, because a QrnBill held by a test keeps the totals it had when it
        // was added.
        const QrnBill stored = bill(number);
        return stored.totalNet.shown() + ' ' + stored.totalVat.shown() + ' ' + stored.totalInv.shown();
    }

    User& openRegister()
    {
        return user.opens([this] { showInvoices(app); }).in("INVOICES");
    }
    User& openJobList()
    {
        return user.opens([this] { showJobInvoices(app, job); }).in("JOBBILL");
    }

    // Declaration order matters: the job needs acme and the shaft needs the job. One shaft at 25
    // with VAT at 20 per cent comes to 25.00 + 5.00 = 30.00.
    QrnPm band = addVatBand("S", 20);
    QrnNm acme = addCustomer("ACME");
    QrnJob job = addJob(acme);
    QrnItem shaft = addItem(job, 10, 25, [](QrnItem& item) { item.notes = "Pump shaft\r\nGround and polished"; });
    AccountsPackage package{folder / "SAGE/"};
};

} // namespace qv
