/*
 * Tests the two assistants that hand something back to their caller: one picks a quotation, the
 * other takes items from one. Each form is opened inside a lambda that stores the returned value
 * in a local variable, so the result can be checked once the user has closed the form.
 */
#include "quotations/assistants.h"
#include "support/form_test.h"

namespace qv {
namespace {

struct QuoteAssistants : FormTest {
    QrnNm acme = addCompany("ACME");
    QrnNm bolt = addCompany("BOLT");
    QrnQuote quote = addQuote(acme);
};

TEST_F(QuoteAssistants, OnlyTheChosenCustomersQuotationsCanBePicked)
{
    addQuote(bolt);
    addQuote(bolt);
    std::optional<QrnQuote> picked;
    user.opens([&] { picked = pickQuote(app, "BOLT"); }).in("PICKQUOTE");
    EXPECT_EQ(user.grid().cell("Quote No."), "3");
    // The row belongs to ACME while BOLT is the chosen customer, so the double click picks nothing
    // and the form stays open. Changing the customer makes the same row selectable.
    user.grid().select("ACME").doubleClick();
    EXPECT_FALSE(user.canUse("Select"));
    user.type("Customer", "ACME").tab().press("Select");
    EXPECT_EQ(picked.value().quoteNo, quote.quoteNo);
}

TEST_F(QuoteAssistants, TakesTickedQuotedItemsAndRepricesChangedQuantities)
{
    const std::vector<std::pair<const char*, const char*>> lines = {{"I", "Changed"},    {"I", "Fixed"}, {"I", "Kept"},
                                                                    {"I", "DECLINE TO"}, {"A", "Extra"}, {"I", "None"}};
    for (int number = 0; const auto& line : lines)
        add<QrnQitem>([&](QrnQitem& item) {
            item.quoteNo = quote.quoteNo;
            item.quoteItem = ItemNo::of(++number);
            item.itemType = line.first;
            item.descrip = line.second;
            item.qty = 10;
            item.unitSell = 12.50_d;
            // Deliberately not 10 times 12.50, which is 125, so a total that was worked out again
            // can be told from one that was kept.
            item.totalSell = 120;
            item.fixedSell = item.descrip == "Fixed";
        });
    std::vector<QrnQitem> taken;
    user.opens([&] { taken = quoteWiz(app, quote.quoteNo); }).in("QUOTEWIZ");
    user.grid().type("Qty Required", -1);
    EXPECT_THAT(user.notices(), testing::Contains("The QTY. must be >= 0 "));
    // The escape drops the refused -1 before a valid quantity is typed.
    user.escape().grid().type("Qty Required", 4).select("Fixed").type("Qty Required", 4);
    user.grid().select("None").type("Qty Required", 0);
    user.press("Ok - Do It!");
    // The declined line, the line of type "A" and the one set to zero are left out.
    ASSERT_EQ(taken.size(), 3);
    // Changed is priced again at 4 times 12.50. Fixed takes 12.50 as its total whatever the
    // quantity, and Kept, whose quantity was not touched, holds on to its stored 120.
    EXPECT_EQ(taken[0].totalSell, 50);
    EXPECT_EQ(taken[1].totalSell, 12.50_d);
    EXPECT_EQ(taken[2].totalSell, 120);
}

} // namespace
} // namespace qv
