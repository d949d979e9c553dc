// Receipt notes, their assistant and the order picker.
#include "purchasing/line_rules.h"
#include "purchasing/order_rules.h"
#include "purchasing_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

// Bar has 6 left to receive, 10 ordered less 4 received, and plate has its full 2. The quantities
// typed or marked in the tests are measured against these two figures.
struct Receipts : PurchasingTest {
    QrnOrder order = anOrder();
    QrnOitem bar = aLine(order, 10, 1, [](QrnOitem& line) { line.received = 4; });
    QrnOitem plate = aLine(order, 2);
};

TEST_F(Receipts, TheRegisterRaisesANoteForAPickedOrder)
{
    // FORGE is a supplier without orders, the TOOLS order takes number 2 and the second order on
    // STEEL number 3. That gives the picker one order to refuse and two to choose between.
    addCompany("FORGE", "S");
    addOrder(addCompany("TOOLS", "S"), job);
    anOrder();
    user.opens([this] { showReceipts(app); }).press("Add Receipt").type("Supplier", "forge").type("Order No.", "1");
    user.press("Orders").sees("No Orders For:FORGE currently on system", "No Jobs");
    user.press("Save New Receipt").sees("You Must Complete the Order Number").type("Order No.", "9");
    user.press("Save New Receipt").sees("That Order Number Does Not Exist");
    user.type("Supplier", "steel").press("Orders").in("ORDPICKER");
    EXPECT_EQ(user.grid().cell("Order No"), "3");
    user.grid().select("TOOLS");
    EXPECT_FALSE(user.canUse("Select Order"));
    user.press("First").press("Select Order").press("Save New Receipt").answer("Save New Receipt Now", Yes);
    // Leaving the assistant without taking a line keeps the note but gives it no items, which is
    // why it can still be deleted at the end.
    user.in("RECEIPTWIZ").escape().in("RECEIPTDETL").escape();
    EXPECT_EQ(user.grid().cell("W.O.N."), "ACM1");
    EXPECT_TRUE(all<QrnRitem>().empty());

    user.press("Edit Receipt").type("Notes", "Box damaged").press("Save").answer("Save Receipt Details", Yes);
    user.in("RECEIPTWIZ").escape().escape();
    // The note belongs to order 1, so moving that order to another supplier changes the supplier
    // on the note as well, while the typed notes stay.
    moveOrder(store(), order.orderNo, "FORGE");
    EXPECT_EQ(all<QrnReceipt>().at(0).nameRef + ": " + all<QrnReceipt>()[0].notes, "FORGE: Box damaged");
    user.press("Delete Receipt").answer("Delete Receipt Note", Yes);
    EXPECT_TRUE(all<QrnReceipt>().empty());
}

TEST_F(Receipts, LinesAreGivenBackAndNewOnesFollowTheHighest)
{
    openOrders();
    startReceipt().grid().type("Qty Received", 3).selectRow(1).type("Qty Received", 2);
    user.press("Ok").answer("ON RECEIPT NOTE NO.:       1", Yes);
    // 10 ordered less 4 received earlier and 3 now leaves 3, and the order line goes from 4 to 7
    // received.
    EXPECT_EQ(all<QrnRitem>().at(0).qtyLeft, 3);
    EXPECT_EQ(fresh(bar).received, 7);

    user.press("Delete Item").answer("Delete Item 001", Yes);
    EXPECT_EQ(fresh(bar).received, 4);
    // Plate has been received in full, so marking everything yields a single item, for the 6 of
    // bar that are open again. It becomes 003 because 002 is the highest number in use; the freed
    // 001 is not filled.
    user.press("Add Item").press("Mark All").press("Ok").answer("Create 1 Items", Yes);
    EXPECT_THAT(user.grid().column("Recp Itm"), ElementsAre("002", "003"));
    user.press("Add Item").sees("Nothing Left To Receive", "All items received");
    user.escape().press("Delete Receipt").sees("Items Exist - Cannot Delete");
}

TEST_F(Receipts, NothingIsWrittenWhenAnotherWorkstationGotThereFirst)
{
    openOrders();
    startReceipt().press("Mark All").press("Ok");
    // Mark All has put 2 against plate, and this leaves 1 to receive before the question is
    // answered. Saving checks against the stored lines again and refuses the whole batch, so bar's
    // valid quantity is not booked either.
    change(plate, [](QrnOitem& line) { line.received = 1; });
    user.answer("Create 2 Items", Yes).sees("The QTY. must be more than Zero and no more than the Qty Left");
    EXPECT_EQ(user.grid().cell("Qty. Left"), "1.00");
    EXPECT_TRUE(all<QrnRitem>().empty());
    EXPECT_EQ(fresh(bar).received, 4);
}

TEST_F(Receipts, GoodsAreNotBookedOnAnotherLineAfterARenumbering)
{
    openOrders();
    startReceipt().grid().type("Qty Received", 2);
    // Plate now takes the number that bar had, and the 2 typed for bar would fit its quantity
    // exactly. Checking number and quantity alone would book the goods on plate, so the refusal
    // depends on telling the lines themselves apart.
    store().erase(bar);
    renumberLines(store(), order.orderNo);
    user.press("Ok").answer("Create 1 Items", Yes).sees("no more than the Qty Left");
    EXPECT_EQ(fresh(plate).received, 0);
}

} // namespace
} // namespace qv
