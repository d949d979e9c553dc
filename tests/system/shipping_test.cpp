// Goods go out to a subcontractor and then abroad, from the main menu.
#include "support/shell_test.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Gives both tests the same job with two items, and the sender's address. The members are set up
// before the constructor's body runs.
struct Shipping : ShellTest {
    Shipping()
    {
        store().updateAll(QrnNm::byKey(ownCompany),
                          [](QrnNm& own) { own.invAddress = "Unit 4, Canal Works\r\nRotherham"; });
        app.changeSetting(&Settings::commercialInvoiceNotes, "The goods are of United Kingdom origin.");
    }

    // Clicks the tick column of each serial named. A click toggles, so a serial that is already
    // ticked loses its tick.
    void tickSerials(const QStringList& serials)
    {
        for (const QString& serial : serials)
            user.grid().select(serial).click(" ");
    }

    // Initialised in the order declared: the items need the job, and shaft must come before rotor
    // because the tests call them items 1 and 2.
    QrnJob job = addJob(addCompany("ACME"), [](QrnJob& row) { row.notes = "Air freight"; });
    QrnItem shaft = addItem(job, 4, 100, [](QrnItem& item) {
        item.notes = "Drive shaft";
        item.revNo = "B";
    });
    QrnItem rotor = addItem(job, 2, 800, [](QrnItem& item) {
        item.notes = "Pump rotor";
        item.drawingNo = "DRG-77";
    });
};

TEST_F(Shipping, AConsignmentToTheSubcontractor)
{
    addOrder(addCompany("HARDEN", "S"), job);
    user.press("Purchase Orders").press("Consignments").in("ORDCONS").press("Add Consignment");
    user.type("Carrier", "Swift Haulage").press("Companies").grid().select("HARDEN");
    // The notes are for the carrier and are printed; the comments are our own, so the preview must
    // not show the word rebate.
    user.press("Select").type("Notes", "Keep upright").type("Comments", "Ask for a rebate");
    user.press("Save New Consignment").answer("Save New Consignment Note", Yes).in("CONSIGNDETL");
    user.press("Add Item").type("Qty.", 1).type("Part / Drawing No.", "PART-001").type("Rev.", "b");
    user.type("Notes", "Four shafts for hardening").press("Save New Item and Continue");
    user.type("Qty.", 2).type("Part / Drawing No.", "PART-002").type("Notes", "Rotors").press("Save New Item and Stop");
    // The revision typed as b is printed as B, and PAL'T appears although no unit was typed for
    // either item.
    EXPECT_THAT(user.escape().in("ORDCONS").press("Preview").readsPreview(),
                AllOf(HasSubstr("HARDEN Ltd"), HasSubstr("Swift Haulage"), HasSubstr("ACM1"), HasSubstr("Keep upright"),
                      HasSubstr("001 1 PAL'T PART-001 B Four shafts"), HasSubstr("002 2 PAL'T PART-002"),
                      Not(HasSubstr("rebate"))));
    user.escape().escape().press("Job Register").press("Consignments *").in("JOBCONS");
    EXPECT_EQ(user.reads("Notes"), "Keep upright");
    user.escape().escape().press("Consignment Notes").press("Print");
    EXPECT_EQ(desktop.printed.size(), 1);
}

TEST_F(Shipping, ACommercialInvoiceInDollars)
{
    // Three serials for a quantity of 2 leave one over, so that the choice can be changed later.
    addIds(rotor, {"R-11", "R-12", "R-13"});
    user.press("Other Utilities").press("Currency Codes").press("Add").type("Code", "usd");
    // 36 is the character code of the dollar sign, which the preview prints before the amounts.
    // The rate of 1.25 turns the item price of 100 into 125.00.
    user.type("Description", "US Dollar").type("Rate", 1.25_d).type("Symbol Code 1", 36).press("Save").escape();

    user.press("Commercial Invoices").press("Raise Invoice").type("Customer", "acme").type("Work Order No.", "1");
    user.choose("Currency", "USD").type("Quantity", 1).type("Package / Box:", "Wooden crate, 85 kg");
    user.press("Save New Invoice").answer("Save New Invoice Now", Yes).in("ADDCBLINE");
    user.type("Quantity", 4).type("Job Item No.", "1").choose("Reason", "New");
    user.press("Save New Line Item and Add More").answer("Save New Item", Yes);
    user.type("Quantity", 2).type("Job Item No.", "2").choose("Reason", "Returned After Repair");
    user.type("Import Date", today - 30).type("Import No.", "IMP-4471").type("Cost to Repair", 320);
    tickSerials({"R-11", "R-12"});
    user.press("Save New Line Item and Stop").answer("Save New Item", Yes);
    EXPECT_EQ(user.reads("Serial Numbers").simplified(), "R-11 R-12");

    // A second package gets a line of its own that belongs to no job item. It must survive when
    // the first package is deleted at the end.
    user.press("Add Package/Box")
        .in("ADDCBITEM")
        .type("Quantity", 1)
        .press("Save New Package")
        .answer("Save New Package", Yes);
    user.type("Quantity", 1).type("Item Details", "Test reports").type("Reason", "papers");
    user.press("Save New Line Item and Stop").answer("Save New Item", Yes);
    user.press("Edit Package/Box")
        .in("EDITCBITEM")
        .type("Package / Box:", "Carton")
        .press("Save")
        .answer("Save Changes", Yes);

    // Adding the second package moved the selection, so package 001 has to be chosen again before
    // its second line can be edited.
    user.grid("Packages").select("001");
    user.grid("Lines").select("002");
    user.press("Edit Item");
    // R-12 was ticked before and is now cleared, while R-13 is added, which leaves R-11 and R-13.
    tickSerials({"R-12", "R-13"});
    user.press("Save Changes").answer("Save Changes", Yes);

    // An invoice with nothing in it, numbered after the real one, so that a search from the last
    // has to pass it to find R-13.
    store().insert(QrnCbill{.billNo = no(2)});
    user.press("Raise Invoice").escape().press("Find Invoice").type("Has an Item With Serial", "r-13");
    user.press("Search From Last").press("Select Invoice");
    // A packing list alone shows goods and serials but no money, so no amount ending in .00 may
    // appear.
    EXPECT_THAT(user.press("Preview").in("SELCINVTYPE").press("Packing List").press("Ok").readsPreview(),
                AllOf(HasSubstr("Packing List"), HasSubstr("Wooden crate"), HasSubstr("R-11, R-13"),
                      HasSubstr("Carton"), Not(HasSubstr(".00")), Not(HasSubstr("Commercial Invoice"))));
    // 4 shafts at 125.00 are 500.00, and 2 rotors at 800 x 1.25 = 1,000.00 bring the total to
    // 2,500.00. The repair cost of 320.00 is shown as typed, neither converted nor added in.
    EXPECT_THAT(user.press("Preview").press("Commercial Invoice / Packing List").press("Ok").readsPreview(),
                AllOf(HasSubstr("Commercial Invoice /"), HasSubstr("Packing List"), HasSubstr("4 125.00 500.00"),
                      HasSubstr("IMP-4471"), HasSubstr("$ 320.00"), HasSubstr("($) 2,500.00"), HasSubstr("origin")));
    // Leaving the choice of document without pressing Ok must print nothing.
    user.press("Print").escape();
    EXPECT_TRUE(desktop.printed.empty());

    // Deleting the package takes its two lines and their serial links with it, so no QrnCids rows
    // remain.
    user.press("Delete Package/Box").answer("Delete Package / Box No.: 001", Yes);
    EXPECT_THAT(user.grid("Lines").column("Description"), ElementsAre("Test reports"));
    EXPECT_TRUE(all<QrnCids>().empty());
}

} // namespace
} // namespace qv
