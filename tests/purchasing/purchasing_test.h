// A shop with a supplier and a job to buy for, and the steps that several purchasing tests take.
#pragma once

#include "purchasing/purchasing.h"
#include "support/form_test.h"

namespace qv {

// Members are built in the order they are declared, before the constructor's body runs, so the VAT
// band is added after the companies, the job and its items. In a derived fixture this whole base
// is ready first, which lets the derived members call anOrder and aLine as they are built.
struct PurchasingTest : FormTest {
    PurchasingTest() { addVatBand("S", 17.5_d); }

    // The changes in `more` go through change once the order has been added. In aLine they run
    // last while the row is being filled, so there they can replace the notes or the date set just
    // before.
    QrnOrder anOrder(const More<QrnOrder>& more = {})
    {
        auto order = addOrder(steel, job, [&](QrnOrder& row) {
            row.vatBand = "S";
            row.itemNo = shaft.itemNo;
        });
        if (more)
            change(order, more);
        return order;
    }
    QrnOitem aLine(const QrnOrder& order, const Decimal& qty, const Decimal& price = 10,
                   const More<QrnOitem>& more = {})
    {
        return addOrderLine(order, shaft, qty, price, [&](QrnOitem& line) {
            line.notes = "Bar";
            line.dateReqd = today;
            if (more)
                more(line);
        });
    }
    void addSerial(const QrnOitem& line, const QString& text)
    {
        add<QrnOids>([&](QrnOids& serial) {
            serial.orderNo = line.orderNo;
            serial.orderItem = line.orderItem;
            serial.setItem(line.item());
            serial.idType = idType::serial;
            // Counts the serials already stored for this order line and adds one, so the first
            // gets 1 and the third gets 3. Serials of other lines have no effect on it.
            serial.idNo = runningNo(int(store().count(QrnOids::byKey(line.orderNo, line.orderItem))) + 1);
            serial.idDesc = text;
        });
    }
    /// Each as "line/job item/number/text".
    QStringList storedSerials()
    {
        QStringList serials;
        for (const QrnOids& row : all<QrnOids>())
            serials << QStringList{row.orderItem, row.jobItem, row.idNo, row.idDesc}.join('/');
        return serials;
    }

    User& openOrders()
    {
        return user.opens([this] { showOrders(app, {}); }).in("ORDERS");
    }
    User& openDetails() { return openOrders().press("Review").in("ORDERDETL"); }
    /// From the order register to the assistant of a new receipt note.
    User& startReceipt()
    {
        user.press("Receipts").in("ORDRECEIPT").press("Add Receipt").press("Save New Receipt");
        return user.answer("Save New Receipt Now", Yes).in("RECEIPTWIZ");
    }

    QrnNm steel = addCompany("STEEL", "S", [](QrnNm& row) { row.vat = "S"; });
    // Has to stay above shaft and flange, which are added to this job while the members are built.
    QrnJob job = addJob(addCompany("ACME"));
    QrnItem shaft = addItem(job, 3, 100, [](QrnItem& item) {
        item.notes = "Drive shaft";
        item.drawingNo = "DRG-77";
        item.revNo = "B";
        item.matlSpec = "EN24T";
        item.size = "50 dia x 400";
    });
    QrnItem flange = addItem(job, 2, 50, [](QrnItem& item) { item.notes = "Flange"; });
};

} // namespace qv
