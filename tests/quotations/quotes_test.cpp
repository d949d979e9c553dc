// The register, the header dialogs, the reasons and the finder.
#include "quotations/quoting_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Quotes : QuotingTest {};

TEST_F(Quotes, AnEmptyRegisterActsOnNothingButStillHasTheBlankForm)
{
    openRegister();
    // With no row selected, each of these has to leave the user in the register instead of opening
    // a form.
    for (const char* button : {"Edit Quote", "Delete Quote", "Review Details", "Attachments", "Preview", "Print",
                               "E-mail", "Internal Detail"})
        user.press(button).in("QUOTATIONS");
    EXPECT_THAT(user.press("Blank Form").readsPreview(), HasSubstr("\n10\n"));
}

TEST_F(Quotes, TheNewHeaderIsCheckedInOrderAndItsNumberAgainOnSaving)
{
    addQuote(acme);
    openRegister().press("Add Quote").answer("existing Quotation", No, "From Quote").in("ADDQUOTE");
    EXPECT_EQ(user.cursor(), "Customer");
    // Empties or spoils the required boxes at the start, so that each save below stops at the next
    // one and shows the order of the checks.
    user.type("Brand", "").type("Quotation No.", "1").type("Raised By", "").type("Date Raised", Date());
    user.type("P.O. No.", "A-77").type("Cust. Enquiry Ref.", " E-1 ").type("Accepted", "ok");
    user.press("Save").sees("Complete the Brand").type("Brand", "shop");
    user.press("Save").sees("Already Exists Try Again").type("Quotation No.", "2");
    user.press("Save").sees("Date Raised").type("Date Raised", today);
    user.press("Save").sees("Raised By").type("Raised By", "Kim");
    // The comparison with 'OK' minds the case, so "ok" raises the question. Yes puts "OK " in
    // front of the typed text, and an accepted quotation then also needs a lead time and a
    // reviewer.
    user.press("Save").answer("IS NOT 'OK'", Yes).sees("'Lead Time'").type("Lead Time", "2 weeks");
    user.press("Save").sees("'Reviewed By'").type("Quote Reviewed By", "Sam").press("Save");
    // Takes number 2 while the question is open. The number is checked again after the answer, and
    // the dialog stays open for another one.
    addQuote(acme);
    user.answer("Save New Quotation & Start", Yes).sees("Already Exists, Try Again");
    user.type("Quotation No.", "12").press("Save").answer("Save New Quotation", Yes).in("ADDQIITEM");

    const QrnQuote saved = quotation(12);
    // The enquiry reference is stored in descrip without its outer blanks, and tfNo comes from the
    // customer.
    EXPECT_EQ(std::tuple(saved.accepted, saved.descrip, saved.tfNo, saved.currency),
              std::tuple("OK ok", "E-1", acme.tfNo, "GBP"));
    EXPECT_EQ(all<QrnQuote>().size(), 3);
}

TEST_F(Quotes, EditingRefillsTheContactOnlyForAnotherCustomer)
{
    const QString longReference(40, 'E');
    const QrnQuote quote = addQuote(acme, [&](QrnQuote& row) {
        row.contact = "Typed";
        row.descrip = longReference;
        row.quoteType = "D";
    });
    // Passing through the customer without changing it keeps the typed contact, and all 40
    // characters of the reference survive. The "D" in quoteType is cleared by the save.
    openRegister().press("Edit Quote").click("Customer").tab().press("Save").answer("Save Changes", Yes);
    EXPECT_EQ(std::tuple(fresh(quote).contact, fresh(quote).descrip, fresh(quote).quoteType),
              std::tuple("Typed", longReference, ""));

    // A customer that is not on file blanks the fields that would have come from it.
    user.press("Edit Quote").type("Customer", "NOBODY").tab();
    EXPECT_EQ(user.reads("Contact") + user.reads("Currency"), "");
    store().erase(quote);
    user.press("Save").answer("Save Changes", Yes).sees("That Quotation Has Disappeared");
}

TEST_F(Quotes, AnswersAreWrittenOutOrPicked)
{
    addQuote(acme);
    // There are no reasons to select yet, so the typed answer has to stay as it is.
    openRegister().press("Edit Quote").type("Accepted", "Too late").press("Reasons").press("Select");
    EXPECT_EQ(user.reads("Accepted"), "Too late");

    addCode(designator::rejectionReasons, "D", "Delivery");
    addCode(designator::rejectionReasons, "PR", "Price");
    // A code is filled up to two characters before the colon, hence "D : Delivery". An unknown
    // code gets its colon but no description, and OK in any case is left as typed.
    for (const auto& [typed, kept] :
         std::map<QString, QString>{{"PR", "PR: Price"}, {"D", "D : Delivery"}, {"ZZ", "ZZ:"}, {"oK", "oK"}, {"", ""}})
        EXPECT_EQ(user.type("Accepted", typed).tab().reads("Accepted"), kept);
    // The picker opens at the code the answer starts with, whatever its case. Selecting at once
    // gives PR, not the D that comes first in the list.
    user.type("Accepted", "pr: dear").key(Qt::Key_F7).in("PICKREASON").press("Select");
    EXPECT_EQ(user.reads("Accepted"), "PR: Price");
}

TEST_F(Quotes, AReasonNeedsACodeOfItsOwn)
{
    addCode(designator::rejectionReasons, "PR", "Price");
    // Saved just as it opens, the new code is one that is already taken, so it has to be changed
    // first.
    user.opens([this] { editRejectionReasons(app); }).press("Add Code").press("Save").sees("Already exists", "Error");
    // Codes are turned into capitals, so "ok" is caught as 'OK' and "lt" is printed as LT, ahead
    // of PR.
    user.type("Code", "ok").press("Save").sees("'OK' is not allowed", "Error");
    user.type("Code", "").press("Save").sees("You Must Complete the Code");
    user.type("Code", "lt").press("Save").grid().type("Description", "Lead time");
    EXPECT_THAT(user.press("Print").readsPreview(), HasSubstr("LT Lead time\nPR Price"));
}

TEST_F(Quotes, ACopyTakesItemsInPassesAndIsTotalledFromThem)
{
    const QrnQuote first = addQuote(acme, [](QrnQuote& quote) {
        // Figures and answers that a copy must not inherit: its totals come from the items it
        // takes, and the answer, reviewer and customer's reference start out empty.
        quote.totalCost = quote.unitSell = 999;
        quote.accepted = quote.reviewer = "OK";
        quote.custRefNo = "A-77";
    });
    addQuoted(first, "DECLINE TO QUOTE");
    addQuoted(first, "Bush");
    addQuoted(addQuote(addCompany("BOLT")), "Pin");
    openRegister().press("Add Quote").answer("existing Quotation", Yes).press("Select");
    user.grid().select("Bush").type("Qty Required", 4);
    // The second pass takes Pin from the other customer's quotation. The copy keeps ACME, the
    // customer of the first pass.
    user.press("Ok").answer("more items", Yes).type("Customer", "BOLT").tab().press("Select").press("Ok");
    user.answer("more items", No).in("EDITQUOTE");
    // Bush costs 4 times 3 and Pin 10 times 3, which makes 42. At a selling price of 5 each the
    // same quantities make the 70 below.
    EXPECT_EQ(user.reads("Calc. Cost"), "42.00");

    // The declined line is not copied, and the two items are numbered from 001 with their routes.
    EXPECT_THAT(itemsAndRoutes(3), ElementsAre("001 Bush: Bush", "002 Pin: Pin"));
    EXPECT_EQ(store().get<QrnQrout>(no(3)).opNo, "001");
    const QrnQuote copy = quotation(3);
    EXPECT_EQ(std::tuple(copy.nameRef, copy.unitSell, copy.accepted + copy.reviewer + copy.custRefNo),
              std::tuple("ACME", 70, ""));
}

TEST_F(Quotes, OnlyAQuotationWithoutItemsIsDeleted)
{
    addQuoted(addQuote(acme), "Bush");
    addQuote(acme);
    // The register opens at quotation 2, which has no items and goes. That leaves quotation 1
    // selected, and its item prevents the second deletion.
    openRegister().press("Delete Quote").answer("Delete Quotation", Yes).press("Delete Quote").sees("Items Exist");
    EXPECT_THAT(user.grid().column("Quote No."), ElementsAre("1"));
}

TEST_F(Quotes, AFailedEmailIsNotAnnouncedAsReady)
{
    addQuote(acme);
    // Makes the copy to the clipboard fail; the user must then see the problem and stay in the
    // register.
    desktop.canCopyFiles = false;
    openRegister().press("E-mail").sees("could not be put on the clipboard", "Problem").in("QUOTATIONS");
}

TEST_F(Quotes, TheFinderWantsOneItemToMeetBothCriteriaAndItsResultsOutliveEdits)
{
    const auto bronze = [](QrnQitem& item) { item.notes = "In bronze\r\n"; };
    QrnQuote first = addQuote(acme, [](QrnQuote& quote) { quote.descrip = "Enq 5"; });
    const QrnQuote second = addQuote(acme);
    const QrnQuote third = addQuote(addCompany("BOLT"));
    addQuoted(first, "Bush", bronze);
    addQuoted(second, "Bush");
    // Quotation 2 has a Bush without bronze and a bronze Pin. It meets both criteria, but through
    // different items, and so must not be found below.
    addQuoted(second, "Pin", bronze);
    addQuoted(third, "Bush", bronze);
    const auto found = [this](const char* button) { return user.press(button).grid().column("Quote No."); };

    openRegister().press("Find Quote").type("Has a Cust. Enquiry", "ENQ");
    EXPECT_THAT(found("Search From Last"), ElementsAre("1"));
    // Quotation 3 belongs to BOLT, so the customer and the number together match nothing.
    user.type("Has a Cust. Enquiry", "").type("For Customer", "ACME").type("Quote No.", "3");
    EXPECT_THAT(found("Search From Last"), IsEmpty());
    user.type("Quote No.", "2");
    EXPECT_THAT(found("Search From First"), ElementsAre("2"));
    user.type("For Customer", "").type("Quote No.", "");
    user.type("Has an Item With", "bush").type("Has an Item Described", "bronze");
    EXPECT_THAT(found("Search From Last"), ElementsAre("3", "1"));
    // The direction sets the order of the results as well as where the search begins.
    EXPECT_THAT(found("Search From First"), ElementsAre("1", "3"));

    user.escape().grid().select("2");
    // The finder still holds results from before these two changes. Quotation 3 can no longer be
    // selected, which leaves the register at 2, while 1 is still found although it now belongs to
    // BOLT.
    change(first, [](QrnQuote& quote) { quote.nameRef = "BOLT"; });
    store().erase(third);
    user.press("Find Quote").press("Select Quote").sees("no longer exists").escape();
    EXPECT_EQ(user.grid().cell("Quote No."), "2");
    user.press("Find Quote").grid().select("1").doubleClick();
    EXPECT_EQ(user.in("QUOTATIONS").grid().cell("Quote No."), "1");
}

} // namespace
} // namespace qv
