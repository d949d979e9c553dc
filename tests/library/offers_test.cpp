/*
 * Checks which lines and serials the delivery, invoice, credit and receipt wizards offer. The
 * fixture puts one job in the store with a finished, a part-delivered and an untouched line. A
 * test then adds the bills, serials or orders it needs, calls a wizard for a new document number
 * and reads the returned offers in order. The wizards see nothing but the store, so rows have to
 * be added before the call.
 */
#include "library/offers.h"
#include "support/workshop_test.h"

namespace qv {
namespace {

QStringList serialsOf(const auto& offer)
{
    QStringList texts;
    for (const auto& serial : offer.serials)
        texts << serial.idDesc;
    return texts;
}

struct Offers : WorkshopTest {
    // The body runs after the member initialisers, so item is already in the store although it is
    // declared further down.
    Offers() { addIds(item, {"A", "B", "C"}); }

    void putOnBill(const QrnBill& bill, const QString& serial)
    {
        add<QrnBids>([&](QrnBids& row) {
            row = {.billNo = bill.billNo, .billItem = "001", .idType = "S", .idDesc = serial};
            row.setItem(item.item());
        });
    }

    QrnJob job = addJob(addCompany("ACME"));
    // Members are initialised in the order they are declared: job has to come before its lines,
    // and the tests expect offers in this same order, item before untouched.
    QrnItem finished = addItem(job, 2, 5, [](QrnItem& row) { row.delivered = row.invoiced = 2; });
    QrnItem item = addItem(job, 10, 7, [](QrnItem& row) { row.delivered = 3; });
    QrnItem untouched = addItem(job, 4);
};

TEST_F(Offers, ADeliveryIsOfferedWhatIsLeftWithItsUndeliveredSerials)
{
    // A trace number hangs on the same item but is of another type, so it must not turn up among
    // the serials.
    addIds(item, {"TRACE"}, idType::trace);
    add<QrnDids>([&](QrnDids& row) {
        row = {.idType = "S", .idDesc = "B"};
        row.setItem(item.item());
    });

    const auto offers = despWizard(store(), no(5), job.job());
    // The finished line has 2 of 2 delivered and drops out. Of the 10 on item 3 are gone, which
    // leaves 7, and serial B went with them.
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].line.item(), item.item());
    EXPECT_EQ(offers[0].line.qtyLeft, 7);
    EXPECT_EQ(serialsOf(offers[0]), QStringList({"A", "C"}));
    // Offered lines are numbered from 001 for the new document, whatever their number on the job.
    EXPECT_EQ(offers[0].serials[0].despItem, "001");
    EXPECT_EQ(offers[1].line.despItem, "002");
}

TEST_F(Offers, AnInvoiceIsOfferedTheWholeQuantityOnceAnyIsDelivered)
{
    putOnBill(addInvoice(job), "A");

    const auto offers = billWizard(store(), no(5), job.job());
    // The finished line is fully invoiced and the untouched one has no delivery, so one offer
    // remains. It proposes all 10, not the 3 delivered, which are reported apart in despQty.
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].line.qtyLeft, 10);
    EXPECT_EQ(offers[0].line.despQty, 3);
    EXPECT_EQ(offers[0].line.unitCost, 7);
    EXPECT_EQ(serialsOf(offers[0]), QStringList({"B", "C"}));
}

TEST_F(Offers, ACreditIsOfferedTheInvoicedSerialsThatAreNotCreditedYet)
{
    const auto invoice = addInvoice(job);
    addInvoiceLine(invoice, item, 2);
    putOnBill(invoice, "A");
    putOnBill(invoice, "B");
    const auto creditOf = [&](const DocumentNo& credited) {
        return addInvoice(job, [&](QrnBill& note) {
            note.billType = "C";
            note.creditInv = credited;
        });
    };
    // Only a credit against this very invoice uses up a serial. A is credited here, while the
    // credit of B names invoice 77, so B is still offered.
    putOnBill(creditOf(invoice.billNo), "A");
    putOnBill(creditOf(no(77)), "B");

    const auto offers = creditWizard(store(), no(9), invoice.billNo);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].line.item(), item.item());
    EXPECT_EQ(offers[0].line.qtyLeft, 2);
    EXPECT_EQ(serialsOf(offers[0]), QStringList{"B"});
    EXPECT_TRUE(creditWizard(store(), no(9), {}).empty());
}

TEST_F(Offers, AReceiptIsOfferedTheOutstandingLinesOfItsOwnOrder)
{
    const auto supplier = addCompany("STEEL", "S");
    // This line is outstanding too, but on another order of the same supplier and job, so the
    // receipt must pass it over.
    addOrderLine(addOrder(supplier, job), item, 1);
    const auto order = addOrder(supplier, job);
    addOrderLine(order, item, 5, 1, [](QrnOitem& line) { line.received = 5; });
    addOrderLine(order, untouched, 5, 1, [](QrnOitem& line) { line.received = 2; });
    store().insert(QrnReceipt{.receiptNo = no(1), .orderNo = order.orderNo});

    const auto offers = receiptWizard(store(), no(1));
    // The first line has 5 of 5 received and is left out, the second has 5 less 2, so 3. The
    // receipt numbers its own lines from 001 while orderItem stays 002.
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].receiptItem, "001");
    EXPECT_EQ(offers[0].orderItem, "002");
    EXPECT_EQ(offers[0].item(), untouched.item());
    EXPECT_EQ(offers[0].qtyLeft, 3);
}

} // namespace
} // namespace qv
