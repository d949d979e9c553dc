// From an enquiry to a job, from the main menu.
#include "quotations/quoting_test.h"
#include "library/colours.h"
#include "shell/forms/main_menu.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Prepares what a quotation draws on, then raises one with two items. setUpTheShop ends at the
// main menu, while raiseWithTwoItems expects the Quotations form to be open already and ends in
// the new quotation's details.
struct Quoting : QuotingTest {
    void setUpTheShop()
    {
        addCompany("STEEL", "S");
        addCode(designator::qaForms, "19", "Quotation Form", [](QrnPm& row) { row.paramText1 = "QF-019"; });
        store().updateAll(QrnNm::byKey(ownCompany), [](QrnNm& own) { own.invAddress = "Canal Works\r\nRotherham"; });
        // Turn is done on a machine and takes hours; Harden is supplied from outside and takes
        // days. The two items below are routed through one or both of them.
        store().insert(QrnOps{.opNo = "001", .desc = "Turn", .leadHours = 2, .machine = "LATHE"});
        store().insert(QrnOps{.opNo = "002", .desc = "Harden", .extSupply = true, .leadDays = 3});
        user.opens([this] { mainMenu(app); }).press("Other Utilities");
        user.press("Quotation Notes").type("Quotation Notes", "Prices hold for 30 days.\n\n").press("Save");
        user.press("Quotes - Rejection Reasons").press("Add Code").type("Code", "pr").type("Description", "Price");
        user.press("Save New Reason").escape().escape();
    }

    void raiseWithTwoItems()
    {
        user.press("Add Quote").answer("existing Quotation", No).type("Customer", "acme");
        user.type("Cust. Enquiry Ref.", "RFQ 118").type("Lead Time", "3 weeks").type("Our Notes", "Slow payer");
        user.type("Quote Reviewed By", "Sam").press("Save New").answer("Save New Quotation", Yes).in("ADDQIITEM");

        user.type("Qty.", 10).type("Unit Of Measure", "each").type("Description", "Bush").type("Our Lead Time", 12);
        user.type("Matl. Spec", "PB1").choose("Supplier", "STEEL").type("Size", "40 x 60").type("Part / Dwg", "B-1");
        user.type("Revision", "A").type("Notes", "Bored to H7.").type("Anticipated Delivery", "3 weeks");
        // The second price is the first with 15% added: 40 + 6 = 46. Both appear in the internal
        // detail, and neither the material nor its supplier may reach the customer.
        user.grid().type("Operation", "Bar stock").type("Price", 40).type("+15%", 46);
        user.type("Cost Price", 8).type("Sell Price", 12.50_d).press("Save Item").answer("Create Routing", Yes);
        user.in("PICKQROUT").grid().type("Op No.", "1");
        user.press("Done").in("SHOWQROUT").press("Save & Return");

        user.type("Qty.", 2).type("Description", "Shaft").type("Matl. Spec", "EN24").type("Part / Dwg", "S-9");
        // The #2 picks the second tick box with this caption on the form. With it set, 1300 is the
        // price of both shafts together, not of each.
        user.type("Sell Price", 1300).tick("'Total Price' Basis#2").press("Save Item").answer("Create Routing", Yes);
        // Turn is the row the grid starts on, so it gets number 1 before Harden is selected and
        // numbered 2.
        user.grid().type("Op No.", "1").select("Harden").type("Op No.", "2");
        user.press("Done").press("Save & Return").escape().in("QUOTEDETL");
    }
};

TEST_F(Quoting, FromTheEnquiryToTheJob)
{
    setUpTheShop();
    user.press("Quotations");
    raiseWithTwoItems();
    // Shaft was added last and is current, so moving it up renumbers it 001 and Bush 002. Their
    // routes have to move with them.
    user.press("Move Up").escape();
    EXPECT_THAT(itemsAndRoutes(1), ElementsAre("001 Shaft: Turn, Harden", "002 Bush: Turn"));

    user.press("E-mail").sees("Quote On Clipboard Now", "Ready");
    EXPECT_EQ(nameOf(desktop.clipboardFiles.at(0)), "Quote        1.pdf");
    // 10 bushes at 12.50 are 125, and the shafts add 1300, which gives the 1,425.00 looked for
    // below.
    const std::string sent = textOfPdf(readFile(desktop.clipboardFiles[0]));
    EXPECT_THAT(sent, AllOf(HasSubstr("ACME Ltd"), HasSubstr("RFQ 118"), HasSubstr("Total GBP 1,425.00"),
                            HasSubstr("Prices hold for 30 days."), HasSubstr("QF-019")));
    // What is for the workshop's eyes must stay out of the PDF: our notes, the material breakdown,
    // the supplier, and the cost of 80.00, which is 10 bushes at 8.
    for (const char* ours : {"Slow payer", "Bar stock", "STEEL", "80.00"})
        EXPECT_THAT(sent, Not(HasSubstr(ours)));
    EXPECT_THAT(user.press("Internal Detail").readsPreview(),
                AllOf(HasSubstr("Bar stock 40.00 46.00"), HasSubstr("002 Harden"), HasSubstr("96.00 1,425.00")));

    // Makes quotation 2 out of quotation 1. Both items come across, with 100 bushes in place of
    // 10: 100 at 12.50 is 1,250, and the 1,300 for the shafts brings it to 2,550.00.
    user.press("Add Quote").answer("existing Quotation", Yes).press("Select");
    user.grid().select("Bush").type("Qty Required", 100);
    user.press("Ok").answer("more items", No).in("EDITQUOTE");
    // Giving a reason is what marks the quotation as rejected. The list holds just the reason
    // added during the setting up, so Select needs no choice first.
    user.press("Reasons").press("Select").press("Save Changes").answer("Save Changes", Yes);
    EXPECT_EQ(user.grid().colour(), colour::rejectedGrey);
    EXPECT_THAT(user.press("Preview").readsPreview(), HasSubstr("Total GBP 2,550.00"));

    // Quotation 1 has to be selected by number, since quotation 2 now exists as well and has been
    // rejected.
    user.escape().press("Job Register").press("Add Job").answer("existing Quotation", Yes).tab().grid().select("1");
    user.press("Select").press("Ok").answer("more items", No).in("EDITJOB").escape().escape();
    user.press("Quotations").press("Find Quote").type("Has an Item With Part", "s-9").press("Search From Last");
    // Both quotations hold part S-9, the second through copying, and the search from the last
    // lists the newer one first.
    EXPECT_THAT(user.grid().column("Quote No."), ElementsAre("2", "1"));
    EXPECT_EQ(user.press("Select Quote").grid().colour(), colour::green);
    EXPECT_EQ(user.reads("Jobs"), "ACM1");

    user.escape().press("Reports").press("Quotes Analysis").choose("Quote Status", "All Quotations");
    // One of the two quotations was rejected for price, hence 1 and 50.00 per cent.
    EXPECT_THAT(user.press("Preview").readsPreview(), AllOf(HasSubstr("ACM1"), HasSubstr("PR Price 1 50.00")));
}

} // namespace
} // namespace qv
