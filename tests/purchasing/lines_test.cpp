// An order's details, and the dialogs of its lines.
#include "purchasing_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

struct OrderLines : PurchasingTest {
    QrnOrder order = anOrder();
};

TEST_F(OrderLines, AFirstLineStartsFromTheJobItemAndIsCheckedInOrder)
{
    // The two identities of the job item fill the serial grid of the new line, hence its two rows.
    addIds(shaft, {"A1", "A2"});
    openDetails().press("Add Item");
    EXPECT_EQ(user.reads("Drawing/Part No."), "DRG-77");
    EXPECT_EQ(user.grid().rowCount(), 2);
    // Each save names only the first fault it finds, so the chain below mends one field at a time
    // and thereby fixes the order of the checks.
    const auto save = [&]() -> User& { return user.press("Save New Item and Copy"); };
    save().sees("You Must Complete the Quantity").type("Qty.", 4).type("Item No.", "");
    save().sees("You Must Complete the Item Number").type("Item No.", "7");
    save().sees("You Must Complete the Date Required").type("Date Reqd.", today);
    save().sees("You Must Complete the Unit Of Measure").type("Unit Of Measure", "m");
    user.type("Price", 12.5_d).type("Discount %", 10);
    save();
    EXPECT_EQ(user.reads("Item No."), "008");
    // Both spellings are stored as X1: the leading blank goes and the letter becomes a capital.
    user.grid().type("Serial", " x1").selectRow(1).type("Serial", "x1");
    user.tick("'Total Price' Basis");
    save();
    EXPECT_THAT(storedSerials(), ElementsAre("007/001/  1/A1", "007/001/  2/A2", "008/001/  1/X1", "008/001/  2/X1"));
    // 4 at 12.50 is 50, less 10% is 45. On the total price basis the quantity does not multiply:
    // 12.50 less 10% is 11.25.
    EXPECT_EQ(all<QrnOitem>()[0].totalCost, 45);
    EXPECT_EQ(all<QrnOitem>()[1].totalCost, 11.25_d);

    // Leaving the field with a job item in it fills the line from that item again.
    user.type("Job Item No.", "1").tab();
    EXPECT_EQ(user.reads("Qty."), "0.00");
    EXPECT_EQ(user.reads("Description"), "Drive shaft");
}

TEST_F(OrderLines, ChangedSerialsAreRewrittenAndUnchangedOnesFollowTheJobItem)
{
    const auto line = aLine(order, 1);
    addSerial(line, "C");
    addSerial(line, "A");
    openDetails().press("Edit Item").type("Job Item No.", "2").press("Save Changes");
    // Only the job item changed, so the serials take its number and keep their order, C before A.
    EXPECT_THAT(storedSerials(), ElementsAre("001/002/  1/C", "001/002/  2/A"));

    // Row 2 is the blank one after the two serials. "a" clashes with the stored A, since case does
    // not count; once the serials themselves are changed, they are stored sorted and numbered
    // afresh.
    user.press("Edit Item").grid().selectRow(2).type("Serial", "a");
    user.press("Save Changes").sees("The Cast/Serial Numbers must be unique").grid().type("Serial", "b");
    user.press("Save Changes");
    EXPECT_THAT(storedSerials(), ElementsAre("001/002/  1/A", "001/002/  2/B", "001/002/  3/C"));
}

TEST_F(OrderLines, OnlyARealAmendmentStampsAPrintedOrder)
{
    change(order, [](QrnOrder& row) { row.printed = true; });
    addSerial(aLine(order, 1), "A");
    addSerial(aLine(order, 1), "B");
    addSerial(aLine(order, 1), "C");
    // Dialogs left by Escape, a renumbering that finds nothing to change and a note typed in the
    // grid are not amendments, so the printed order stays unstamped.
    openDetails().press("Add Item").escape().press("Edit Item").escape().press("Renumber");
    user.grid().type("Schedule Notes", "Chased").selectRow(1);
    EXPECT_EQ(fresh(order).updateBy, "");

    user.press("Delete Item").answer("Delete Item 002 from Order", Yes);
    EXPECT_EQ(fresh(order).updateBy, "tester");
    EXPECT_EQ(user.grid().cell("Schedule Notes"), "Chased");
    user.press("Renumber");
    EXPECT_THAT(storedSerials(), ElementsAre("001/001/  1/A", "002/001/  1/C"));
}

TEST_F(OrderLines, TheNumberOfADeletedLineThatWasReceivedStaysTaken)
{
    aLine(order, 1);
    add<QrnRitem>([&](QrnRitem& received) {
        received.orderNo = order.orderNo;
        received.orderItem = "002";
    });
    EXPECT_FALSE(openDetails().canUse("Renumber"));
    EXPECT_EQ(user.press("Add Item").reads("Item No."), "003");
    user.type("Item No.", "2").press("Save New Item and Stop").sees("That Item Number Already Exists");
}

TEST_F(OrderLines, ADiscountOverAHundredPerCentIsRefusedInBothDialogs)
{
    // As a line may have been stored before.
    const auto line = aLine(order, 1, 10, [](QrnOitem& row) { row.discount = 150; });
    // Returns the number of stored lines, so that a caller can see that the refused save added
    // none.
    const auto refused = [&] {
        user.sees("The Discount cannot be more than 100%", "Problem");
        EXPECT_EQ(user.cursor(), "Discount %");
        return all<QrnOitem>().size();
    };
    // The new line starts with the 150 of the stored one, so it is refused before anything is
    // typed.
    openDetails().press("Add Item").press("Save New Item and Stop");
    EXPECT_EQ(refused(), 1u);
    user.type("Discount %", 100.01_d).tab();
    EXPECT_EQ(refused(), 1u);
    user.type("Discount %", 100).press("Save New Item and Stop").in("ORDERDETL");

    user.grid().selectRow(0);
    // A discount that was already stored is checked too, even when the edit changes nothing.
    user.press("Edit Item").press("Save Changes");
    refused();
    EXPECT_EQ(fresh(line).discount, 150);
    user.type("Discount %", 999.99_d).press("Save Changes");
    refused();
    user.type("Discount %", 15).press("Save Changes").escape();
    // 10 less 15% is 8.50. The line added at a discount of 100 costs nothing, so the order's total
    // is the same.
    EXPECT_EQ(fresh(line).totalCost, 8.5_d);
    EXPECT_EQ(all<QrnOitem>().back().totalCost, 0);
    EXPECT_EQ(fresh(order).totalNet, 8.5_d);
}

TEST_F(OrderLines, TheTotalsCountLinesAddedElsewhere)
{
    aLine(order, 10);
    openDetails();
    // Added behind the open dialog's back. The totals must be worked out from the stored lines:
    // 100 and 50 make 150, and with 17.5% VAT 176.25.
    aLine(order, 5);
    user.escape();
    EXPECT_EQ(fresh(order).totalNet, 150);
    EXPECT_EQ(fresh(order).totalOrd, 176.25_d);
}

TEST_F(OrderLines, ALinesTotalFollowsAPriceChangedElsewhere)
{
    QrnOitem line = aLine(order, 2);
    openDetails().press("Edit Item").type("Qty.", 3);
    change(line, [](QrnOitem& row) { row.unitCost = 20; });
    user.press("Save Changes");
    // The typed quantity and the price from elsewhere are both kept, so the total has to be 3
    // times 20; the dialog's old price of 10 would give 30.
    EXPECT_EQ(fresh(line).totalCost, 60);
}

TEST_F(OrderLines, TotalsThatCannotBeStoredAreRefused)
{
    const auto line = aLine(order, 2);
    // Twice 900,000,000 is too much for the line. At a quantity of 1 the line passes, but the
    // order's total, which includes VAT, does not.
    openDetails().press("Edit Item").type("Price", 900'000'000).press("Save Changes");
    user.sees("too large for the Total Cost", "Problem").type("Qty.", 1).press("Save Changes");
    user.sees("The Order's Total would be too large", "Problem").in("EDITOITEM");
    // The second refusal comes from the order and still leaves the line as it was, at 2 times 10.
    EXPECT_EQ(fresh(line).totalCost, 20);
}

} // namespace
} // namespace qv
