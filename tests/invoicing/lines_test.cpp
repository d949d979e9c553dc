// The details forms and their assistants.
#include "invoicing/bill_lines.h"
#include "invoicing/bill_rules.h"
#include "invoicing/invoicing_test.h"
#include "support/refusals.h"

namespace qv {
namespace {

// Each test starts with six of the ten shafts delivered and with invoice 1, which has no lines
// yet.
struct BillLines : InvoicingTest {
    BillLines() { deliverSix(); }

    User& openAssistant() { return openRegister().press("Review Details").press("Add Item"); }
    // The question names the count, so this works only when the assistant has exactly one item to
    // create.
    User& create() { return user.press("Ok - Do It!").answer("Create 1 Items", Yes); }
    QString serialsOf(int number) { return getBidsByBillItem(store(), no(number), "001", "S").simplified(); }

    QrnBill invoice = addBill(1);
};

TEST_F(BillLines, MarkingWhatWasDeliveredLeavesOutWhatHasBeenInvoiced)
{
    // With 6 delivered and 4 invoiced, 6 - 4 = 2 are marked as delivered, while 10 - 4 = 6 remain
    // to be invoiced.
    change(shaft, [](QrnItem& item) { item.invoiced = 4; });
    EXPECT_EQ(openAssistant().press("Mark All Delivered").grid().cell("Invoice Qty"), "2.00");
    EXPECT_EQ(user.press("Mark All Remaining").grid().cell("Invoice Qty"), "6.00");
    create().in("BILLDETL");
    // The 4 were set on the item directly, with no serial numbers recorded as invoiced, so the
    // numbering still runs to "010".
    const auto serials = all<QrnBids>();
    EXPECT_EQ(serials.front().idNo, " 01");
    EXPECT_EQ(serials.back().idNo, "010");

    user.press("Add Item").sees("Nothing Left To Invoice");
    user.press("Delete Item").answer("Delete Item 001 from Invoice", Yes);
    EXPECT_EQ(fresh(shaft).invoiced, 4);
    EXPECT_TRUE(all<QrnBids>().empty());
}

TEST_F(BillLines, UndeliveredAndUnpricedQuantitiesAreQuestioned)
{
    change(shaft, [](QrnItem& item) { item.unitCost = 0; });
    openAssistant().grid().type("Invoice Qty", 7);
    user.answer("BUT ONLY     6.00 have been delivered.", Yes, "Possible Problem");
    user.press("Ok - Do It!").answer("have not been priced", Yes).in("BILLDWIZ");
    user.press("Ok - Do It!").answer("have not been priced", No);
    // The item changes while a question is still open: 7 are asked for but 10 - 5 = 5 are left, so
    // the check made after the answer refuses and no line is stored.
    change(shaft, [](QrnItem& item) { item.invoiced = 5; });
    user.answer("ON INVOICE NO.:       1", Yes).sees("no more than the Qty Left");
    EXPECT_TRUE(all<QrnBitem>().empty());
}

TEST_F(BillLines, AQuantityRefusedAtTheQuestionIsAskedAgainAndDroppedOnQuitting)
{
    openAssistant().grid().type("Invoice Qty", 7);
    user.answer("BUT ONLY     6.00 have been delivered.", No, "Possible Problem");
    EXPECT_EQ(user.grid().cell("Invoice Qty"), "7");
    // The refused 7 stays in the cell, and No also holds back what the button would have done.
    // Quit leaves without asking again.
    user.press("Mark All Remaining").answer("You are raising an invoice for     7.00", No, "Possible Problem");
    EXPECT_EQ(user.grid().cell("Invoice Qty"), "7");
    user.press("Quit").in("BILLDETL");
    EXPECT_TRUE(all<QrnBitem>().empty());
}

TEST_F(BillLines, AFixedPriceItemOfAnotherJobIsChargedWholeAndMayBePurged)
{
    const QrnItem other = addItem(addJob(acme), 4, 100, [](QrnItem& item) {
        item.fixedPrice = true;
        item.delivered = 4;
    });
    openRegister().press("Review Details").press("Add Item from another").press("Select").in("BILLDWIZ");
    // A fixed price is charged whole: 2 of the 4 cost 100.00, not 200.00, while the item's
    // invoiced count goes up by 2.
    user.grid().type("Invoice Qty", 2);
    EXPECT_EQ(create().reads("Item Cost"), "100.00");
    EXPECT_EQ(user.grid().cell("W.O.N."), "ACM2");
    EXPECT_EQ(fresh(other).invoiced, 2);

    // A line must still be deletable once its item is gone and there is no count left to correct.
    store().erase(other);
    user.press("Delete Item").answer("Delete Item 001", Yes);
    addInvoiceLine(invoice, shaft, 1);
    user.escape();
    EXPECT_EQ(totalsOf(1), "25.00 5.00 30.00");
}

TEST_F(BillLines, ACreditTakesOnlySerialNumbersThatWereInvoicedAndNotYetCredited)
{
    openAssistant().press("Mark All Delivered");
    create().escape();
    // Expects the register to be open and ends in the credit note's details, so the caller must
    // escape before running it again.
    const auto creditAll = [&] {
        user.press("First").press("Add Credit Note").press("Save").answer("Save New Credit Note Now", Yes);
        user.in("BILLCREDIT").press("Add Item").in("CREDITWIZ").press("Mark All Items as Creditted");
        create();
    };
    creditAll();
    EXPECT_EQ(serialsOf(2), "SN1 SN2 SN3 SN4 SN5 SN6");
    EXPECT_EQ(bill(2).notes, "Credit against Invoice No:       1");
    user.escape();
    // The second credit finds the six serial numbers already credited and takes none. The count,
    // already 6 - 6 = 0, does not go below zero.
    creditAll();
    EXPECT_EQ(serialsOf(3), "");
    EXPECT_EQ(fresh(shaft).invoiced, 0);

    // Deleting a credit line puts its quantity back, but 8 + 6 = 14 is held at the ten ordered.
    change(shaft, [](QrnItem& item) { item.invoiced = 8; });
    user.press("Delete Item").answer("Delete Item 001 from Credit Note", Yes);
    EXPECT_EQ(fresh(shaft).invoiced, 10);
}

TEST_F(BillLines, VatIsRoundedOnceAndATransferredDocumentKeepsItsTotals)
{
    // At 15 per cent a line of 0.03 bears 0.0045, which rounds to nothing three times over; the
    // sum of 0.09 bears 0.0135, which gives 0.01.
    change(band, [](QrnPm& row) { row.paramCurr1 = 15; });
    const QrnItem washer = addItem(job, 9, 0.03_d);
    for (int line = 0; line < 3; ++line)
        addInvoiceLine(invoice, washer, 1);
    storeTotals(store(), invoice);
    EXPECT_EQ(totalsOf(1), "0.09 0.01 0.10");

    // The flag marks the invoice as transferred, so the shaft at 25.00 added next leaves the
    // stored totals alone.
    change(invoice, [](QrnBill& row) { row.flag = true; });
    addInvoiceLine(invoice, shaft, 1);
    openRegister().press("Review Details").sees("will not be recalculated", "NOTICE").escape();
    EXPECT_EQ(totalsOf(1), "0.09 0.01 0.10");
}

TEST_F(BillLines, NothingIsWrittenBeyondTheLastLineOrSerialNumber)
{
    auto taken = billWizard(store(), invoice.billNo, job.job());
    taken[0].line.qty = 1;
    taken[0].serials.resize(1000, taken[0].serials[0]);
    EXPECT_EQ(refusalOf([&] { addBillLines(store(), invoice, taken); }), "Sorry - numbers cannot go beyond 999");

    taken[0].serials.clear();
    // With a line already at 999 the next would be 1000. addInvoiceLine does not touch the item's
    // count, so the 0 below shows that neither refused attempt changed it.
    store().update(addInvoiceLine(invoice, shaft, 1), [](QrnBitem& line) { line.billItem = "999"; });
    EXPECT_EQ(refusalOf([&] { addBillLines(store(), invoice, taken); }), "Sorry - numbers cannot go beyond 999");
    EXPECT_EQ(fresh(shaft).invoiced, 0);
    EXPECT_EQ(all<QrnBitem>().size(), 1);
}

} // namespace
} // namespace qv
