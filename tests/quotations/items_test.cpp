// A quotation's items, their breakdowns and their routes.
#include "quotations/breakdown.h"
#include "quotations/forms/quote_forms.h"
#include "quotations/quoting_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

TEST(Breakdown, IsStoredInFixedColumnsWithoutItsBlankRows)
{
    // The first text fills 31 characters and the second 25, then the two figures end at columns 64
    // and 77. A zero is left blank, trailing blanks are cut off, and the empty rows leave no line
    // behind.
    const Memo text = breakdownText({{"Turn", "2 hrs", -1234.5_d, 0}, {}, {"", "", 0, 12.50_d}, {"Pack"}, {}});
    EXPECT_EQ(text, "Turn" + QString(27, ' ') + "2 hrs" + QString(20, ' ') + "-1234.50\r\n" + QString(72, ' ') +
                        "12.50\r\nPack\r\n");
    // Reading the text back and writing it again must not shift a column, or a breakdown would
    // change with every save.
    EXPECT_EQ(breakdownText(breakdownOf(text)), text);
    EXPECT_EQ(breakdownText({{}, {}}), "");
}

struct QuoteItems : QuotingTest {
    User& openDetails() { return openRegister().press("Review Details"); }
    User& saveWithoutRoute() { return user.press("Save Item").answer("Create Routing Details", No); }

    QrnQuote quote = addQuote(acme);
};

TEST_F(QuoteItems, ANewItemIsCheckedInOrderAndPricedOnTwoBases)
{
    // The quotation has no items yet, so reviewing its details goes straight to the form for a new
    // one.
    openDetails().in("ADDQIITEM");
    EXPECT_EQ(user.grid().rowCount(), 29);
    user.press("Save Item").sees("the Quantity").type("Qty.", 2.5_d);
    user.press("Save Item").sees("the Description").type("Description", "Bush");
    user.press("Save Item").sees("the Material Spec.").type("Matl. Spec", "EN8");
    user.press("Save Item").sees("the Drawing / Part Number").type("Part / Dwg. No.", "B-1");
    user.press("Save Item").sees("the Revision").type("Revision", "A");
    // The price alone is within the limit, but 2.5 times 999,999,999 is not. The total is what
    // gets refused, and nothing is stored.
    user.type("Cost Price", 999999999).press("Save Item").sees("beyond 999,999,999.99", "Problem");
    EXPECT_TRUE(all<QrnQitem>().empty());

    user.type("Cost Price", 1.01_d).type("Sell Price", 40).tick("'Total Price' Basis#2");
    saveWithoutRoute().escape().escape();
    // The cost is per unit: 2.5 times 1.01 is 2.525, rounded up to 2.53. The second box puts the
    // selling price on the total basis, so 40 is not multiplied by the quantity; it arrives in the
    // quotation's unitSell and totalSell stays 0.
    EXPECT_EQ(std::tuple(fresh(quote).totalCost, fresh(quote).unitSell, fresh(quote).totalSell),
              std::tuple(2.53_d, 40, 0));
}

TEST_F(QuoteItems, ATakenNumberMovesOnAndNoneFollows999)
{
    addQuoted(quote, "Bush", [](QrnQitem& item) { item.quoteItem = "997"; });
    openDetails().press("Add Items");
    // Takes 998 while the form for that number is open. The first save is refused and the form
    // moves on to 999, the second save stores it there, and the next one has no number left to
    // use.
    addQuoted(quote, "Theirs");
    user.press("Save Item").sees("Item Number Already Exists");
    saveWithoutRoute().press("Save Item").sees("cannot go beyond 999", "Problem");
    EXPECT_THAT(itemsAndRoutes(1), ElementsAre("997 Bush: Bush", "998 Theirs: Theirs", "999 Bush: "));
}

TEST_F(QuoteItems, RoutesFollowMovesAndDeletesEvenFromItem000)
{
    addQuoted(quote, "Nought", [](QrnQitem& item) { item.quoteItem = "000"; });
    for (const char* descrip : {"Bush", "Pin", "Cap"})
        addQuoted(quote, descrip);
    // Nought is already at the top, so this moves nothing and Cap is still 003. The deletion is
    // what numbers the rest from 001, and the routes have to follow their items.
    openDetails().press("Move Up").grid().select("Cap");
    user.press("Delete").answer("Delete Item 003 from Quotation", Yes, "Are You Sure");
    EXPECT_THAT(itemsAndRoutes(1), ElementsAre("001 Nought: Nought", "002 Bush: Bush", "003 Pin: Pin"));

    // Pin is last, so moving down has no effect and the two moves up bring it to the top.
    user.press("Move Down").press("Move Up").press("Move Up");
    EXPECT_THAT(itemsAndRoutes(1), ElementsAre("001 Pin: Pin", "002 Nought: Nought", "003 Bush: Bush"));
    EXPECT_THAT(user.grid().column("Item"), ElementsAre("001", "002", "003"));
    // Cap's route went with its item; one left behind would make four.
    EXPECT_EQ(all<QrnQrout>().size(), 3);
}

TEST_F(QuoteItems, EditsGoToTheirOwnItemWhenAnotherWorkstationHasMovedIt)
{
    const QrnQitem bush = addQuoted(quote, "Bush");
    addQuoted(quote, "Pin");
    openDetails().press("Workshop Routing Details *").in("SHOWQROUT").grid().type("Operation", "Bore");
    // The item gets another number while its route is being edited. Saving has to follow the item,
    // because Pin now has the number under which the editor was opened.
    moveQuoteItem(store(), bush, Towards::Last);
    user.press("Save & Return").press("Edit").in("EDITQIITEM").type("Description", "Liner").type("Qty.", 2);
    moveQuoteItem(store(), bush, Towards::First);
    user.press("Save Changes");
    EXPECT_THAT(itemsAndRoutes(1), ElementsAre("001 Liner: Bore", "002 Pin: Pin"));
    // Two at the item's selling price of 5.
    EXPECT_EQ(fresh(bush).totalSell, 10);

    user.press("Edit");
    deleteQuoteItem(store(), bush);
    user.press("Save Changes").sees("That Item Number Has Vanished");
}

TEST_F(QuoteItems, TheRouteEditorStoresOnlyItsOwnChanges)
{
    const QrnQitem bush = addQuoted(quote, "Bush");
    const auto operation = [&](const char* opNo, const char* desc) {
        // Added behind the operation "Bush" that came with the item, under numbers with a gap that
        // saving closes.
        return store().insert(QrnQrout{.quoteNo = bush.quoteNo, .itemNo = bush.quoteItem, .opNo = opNo, .desc = desc});
    };
    const QrnQrout turn = operation("006", "Turn");
    const QrnQrout mill = operation("007", "Mill");
    openDetails().press("Workshop Routing Details *").in("SHOWQROUT").grid().type("Est. Days", 2).select("Mill");
    user.grid().type("Operation", "Mill flats");

    Store& there = otherWorkstation().store();
    // Turn is changed there and not here, so its machine and hours must survive the save. Mill is
    // changed here but erased there, and the typed text must not bring it back.
    there.update(turn, [](QrnQrout& row) {
        row.machine = "LATHE 1";
        row.leadHours = 3;
    });
    there.erase(mill);
    user.press("Save & Return");

    EXPECT_THAT(itemsAndRoutes(1), ElementsAre("001 Bush: Bush, Turn"));
    const auto route = all<QrnQrout>();
    // The days typed here are stored with the first operation, and Turn moves from 006 to 002 with
    // the other workstation's values intact.
    EXPECT_EQ(std::tie(route[0].opNo, route[0].leadDays), std::tuple("001", 2));
    EXPECT_EQ(std::tie(route[1].opNo, route[1].machine, route[1].leadHours), std::tuple("002", "LATHE 1", 3));
}

TEST_F(QuoteItems, AQuotationOfKindDKeepsItsSellingPrice)
{
    change(quote, [](QrnQuote& row) {
        row.quoteType = "D";
        row.unitSell = 7;
    });
    addQuoted(quote, "Bush");
    openDetails().escape();
    // The cost is totalled from the item as usual, 10 at 3 each, but the 7 is not replaced by a
    // price from the items.
    EXPECT_EQ(std::tuple(fresh(quote).totalCost, fresh(quote).unitSell), std::tuple(30, 7));
}

TEST_F(QuoteItems, AdditionalItemsHaveTypedNumbersAndOnlyACost)
{
    const QrnQitem model = addQuoted(quote, "Crate");
    user.opens([&] { editQaItem(app, addQaItem(app, quote.quoteNo, model).value()); }).in("ADDQAITEM");
    // Typed as "1" it is the model's own 001. Numbers are filled up to three digits, so 12 below
    // is stored as 012.
    user.type("Item No.", "1").press("Save Item & Continue").sees("Already Exists");
    // The first press stores item 999 and the second fails, since the number after it would be too
    // high.
    user.type("Item No.", "999").press("Save Item & Continue").press("Save Item & Continue").sees("beyond 999");
    user.type("Item No.", "12").press("Save Item and Stop").in("EDITQAITEM");
    user.tick("'Total Price' Basis").press("Save Changes");

    const auto saved = store().require<QrnQitem>(quote.quoteNo, ItemNo("012"));
    // On the total basis the cost of 3 stands as it is, without being multiplied. The model's
    // selling price and drawing are not taken over.
    EXPECT_EQ(std::tuple(saved.itemType, saved.showItem, saved.totalCost, saved.totalSell, saved.clientDrg),
              std::tuple("A", "", 3, 0, ""));
    // The model itself, 999 and 012; the refused attempts stored nothing.
    EXPECT_EQ(all<QrnQitem>().size(), 3);
}

} // namespace
} // namespace qv
