// The list of currencies and its dialogs.
#include "shipping/shipping.h"
#include "support/form_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

struct CurrencyList : FormTest {
    User& inTheList()
    {
        return user.opens([this] { editCurrencies(app); }).in("CURRENCIES");
    }
};

TEST_F(CurrencyList, ANewCurrencyStartsAsACopyAndShowsItsSignAsItIsTyped)
{
    // A symbol is put together from up to three character codes. Zero is skipped, so 36, 0, 36
    // gives $$, and a code above 255 is not shown, so 300, 70 gives F.
    store().insert(QrnCurr{.code = "USD", .descrip = "US Dollar", .rate = 1.25_d, .charCode1 = 36, .charCode3 = 36});
    store().insert(QrnCurr{.code = "CHF", .descrip = "Swiss Franc", .charCode1 = 300, .charCode2 = 70});
    EXPECT_THAT(inTheList().grid().column("Symbol"), ElementsAre("$$", "F"));
    // The copy still carries the code of the row it came from, so saving it unchanged is refused
    // as a duplicate.
    user.press("Add").in("ADDCURRENCY").press("Save").sees("Sorry - Code Already exists", "Error");
    // Code 128 is the euro sign in the Windows character set. The 256 adds nothing to the sign,
    // but it stops the save until it is put right.
    user.type("Code", "eur").type("Description", "Euro").type("Symbol Code 3", 256).type("Symbol Code 1", 128);
    EXPECT_EQ(user.reads("Sign"), "€");
    user.press("Save").sees("Above 255");
    EXPECT_EQ(user.cursor(), "Symbol Code 3");
    user.type("Symbol Code 3", 0).press("Save");
    EXPECT_THAT(user.grid().cell("Code"), "EUR");
    EXPECT_THAT(user.grid().column("Code"), ElementsAre("CHF", "EUR", "USD"));
}

TEST_F(CurrencyList, EditsAreStoredAtOnceAndDeletingAsksNothing)
{
    auto usd = store().insert(QrnCurr{.code = "USD"});
    inTheList().grid().type("Rate", 1.234_d);
    user.press("Edit Currency").in("EDITCURRENCY").type("Description", "US Dollar");
    EXPECT_EQ(fresh(usd).rate, 1.234_d);
    // The rate changes elsewhere while the dialog is open. Saving must write the description alone
    // and leave 1.3 in place, not put back the 1.234 the dialog was opened with.
    change(usd, [](QrnCurr& elsewhere) { elsewhere.rate = 1.3_d; });
    user.press("Save");
    EXPECT_EQ(fresh(usd).rate, 1.3_d);
    EXPECT_EQ(fresh(usd).descrip, "US Dollar");
    // The row is deleted without a question. Edit still opens afterwards, and it is the save that
    // finds the currency gone.
    user.press("Delete Currency").press("Edit Currency").press("Save").sees("Sorry - Code Has Vanished!", "Error");
    EXPECT_TRUE(all<QrnCurr>().empty());
}

} // namespace
} // namespace qv
