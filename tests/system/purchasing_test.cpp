// An order's whole life, from the main menu.
#include "purchasing/purchasing_test.h"
#include "library/administrator.h"
#include "library/colours.h"
#include "shell/forms/main_menu.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Walks one order through the forms in stages. setUpTheShop has to run first because it opens the
// main menu; raiseFromTheJob starts from that menu and escapes back to it, so the test can go on
// with Purchase Orders.
struct Buying : PurchasingTest {
    void setUpTheShop()
    {
        addCompany("FORGE", "S");
        addIds(shaft, {"C3", "A1", "B2"});
        addCode(designator::qaForms, "17", "Purchase Order Form", [](QrnPm& row) { row.paramText1 = "QF-017"; });
        store().updateAll(QrnNm::byKey(ownCompany),
                          [](QrnNm& own) { own.invAddress = own.delAddress = "Unit 4, Canal Works\r\nRotherham"; });
        app.changeSetting(&Settings::approvalReqd, 500);
        setAdministratorPassword(store(), "BOSS");
        user.opens([this] { mainMenu(app); });
        user.press("Other Utilities").press("Order Approval Pass Code").type("Password", "boss").press("Ok");
        // Two refusals come before the code is accepted: ab1234 has six characters where five are
        // wanted, and ab123 is turned down until Confirm holds the same text. The approval later
        // in the test needs ab123 to have been saved.
        user.type("New Pass Code", "ab1234").press("Save").sees("must have five characters");
        user.type("New Pass Code", "ab123").press("Save").sees("not the same").type("Confirm", "ab123").press("Save");
        user.press("Purchase Order Notes").type("Purchase Order Notes", "Goods inwards closes at 4 pm.\n\n");
        user.press("Save").escape();
    }

    void raiseFromTheJob()
    {
        user.press("Job Register").press("Orders").in("JOBORDER").press("Add Order").in("ADDORDER");
        user.type("Supplier", "steel").type("Brand", "shop").type("Item No.", "1").type("Carriage Charge", 10);
        user.tick("Matl. Certification").type("Notes", "Phone before delivering.");
        user.press("Save New Order").answer("Save New Order Now", Yes).in("ORDERDETL");

        // Empties the picked list first, so that just the serials chosen below are stored. The
        // double-click takes B2, and Add > takes the row that is current after that, which the
        // test expects to be C3.
        user.press("Add Item").in("ADDOITEM").press("Pick Serial Numbers").press("<< Delete All");
        user.grid("Available").select("B2").doubleClick();
        user.press("Add >").escape().in("ADDOITEM");
        user.type("Qty.", 4).type("Unit Of Measure", "each").type("Date Reqd.", today + 10).type("Price", 150);
        user.type("Discount %", 10).type("Workscope", "Harden and grind").press("Save New Item and Continue");
        user.type("Job Item No.", "2").type("Qty.", 2).type("Unit Of Measure", "kg").type("Date Reqd.", today + 3);
        user.type("Price", 60).tick("'Total Price' Basis").press("Save New Item and Stop");
        user.grid().selectRow(0);
        user.escape().in("JOBORDER").escape();
        EXPECT_EQ(user.reads("Orders"), "Orders *");
        user.escape();
    }

    // Returns the user still in the report, because the outcome differs: the first call in the
    // test reads a preview, the second meets a message that there is nothing to report.
    User& runInvoicingReport()
    {
        user.press("Reports").press("Orders Report").press("Received but Invoicing Incomplete");
        return user.tick("Create Excel Spreadsheet", false).type("To", Date()).press("Create Report");
    }

    // Reads the row from the store on each call, so an expectation sees what the forms have just
    // saved.
    QrnOrder order(int number = 1) { return store().require<QrnOrder>(no(number)); }
};

TEST_F(Buying, FromTheJobToTheSuppliersInvoices)
{
    setUpTheShop();
    raiseFromTheJob();
    EXPECT_THAT(storedSerials(), ElementsAre("001/001/  1/B2", "001/001/  2/C3"));
    // 4 at 150 less 10% is 540, and the second item adds a flat 60 because its price is for the
    // whole line. With 10 for carriage that is 610, and 17.5% on top makes 716.75.
    EXPECT_EQ(order().totalNet, 600);
    EXPECT_EQ(order().totalOrd, 716.75_d);

    user.press("Purchase Orders")
        .press("Approve Order")
        .type("Approved by", "kim")
        .type("Password", "ab123")
        .press("Approve Order");
    EXPECT_EQ(user.grid().cell("Approved Time"), "12:00:00");
    user.press("Print").answer("Do you need 2 copies", Yes);
    EXPECT_TRUE(user.shows("** PRINTED **"));
    EXPECT_THAT(desktop.printed.at(0).text(),
                AllOf(HasSubstr("Supplier Copy"), HasSubstr("Office Copy"), HasSubstr("Approved by KIM"),
                      HasSubstr("B2, C3"), HasSubstr("Harden and grind"), HasSubstr("Material Certification"),
                      HasSubstr("Goods inwards closes"), HasSubstr("QF-017"), HasSubstr("716.75")));

    // Changing the quantity from 4 to 5 after approval and printing stamps the order with an
    // update time, which the PDF made next prints as an amendment.
    user.press("Review").press("Edit Item").in("EDITOITEM").type("Qty.", 5).press("Save Changes").escape();
    EXPECT_EQ(order().updateTime, "20240515-12:00");
    user.press("E-mail").sees("Order On Clipboard Now", "Ready");
    EXPECT_EQ(nameOf(desktop.clipboardFiles.at(0)), "Order        1.pdf");
    EXPECT_THAT(textOfPdf(readFile(desktop.clipboardFiles[0])), HasSubstr("Amended by tester on 15/05/2024 12:00"));

    // The first receipt takes 2 of the 5 ordered on one item and the row turns yellow. The second
    // takes what is left on both items, hence Create 2 Items, and the row turns green.
    startReceipt().grid().type("Qty Received", 2);
    user.press("Ok").answer("Create 1 Items", Yes, " Are You Sure").in("RECEIPTDETL").escape().escape();
    EXPECT_EQ(user.grid().colour(), colour::yellow);
    startReceipt().press("Mark All").press("Ok").answer("Create 2 Items", Yes).escape().escape();
    EXPECT_EQ(user.grid().colour(), colour::green);

    // The total comes from the amounts after the @ signs, pound sign and thousands comma included:
    // 222.50 + 1,333.50 = 1556.00. Saving leaves the order part invoiced, and the report lists it
    // until Mark as Complete is pressed.
    user.press("Invoices").type("Invoices", "INV1234 @ 222.50\nINV1784 @ £1,333.50").press("Recalculate Total");
    EXPECT_EQ(user.reads("Total"), "1556.00");
    user.press("Save Invoice Details");
    EXPECT_EQ(user.grid().cell("Inv"), "partinvoiced");
    user.escape();
    EXPECT_THAT(runInvoicingReport().readsPreview(), HasSubstr("Order 1 - STEEL Ltd"));
    user.escape().escape();
    user.press("Purchase Orders").press("Invoices (part)").press("Mark as Complete").escape();
    runInvoicingReport().sees("Nothing To Report", "No Data").escape().escape();

    // A second order gives the search something to pass over, and makes the copy below order 3.
    anOrder();
    user.press("Purchase Orders")
        .press("Last")
        .press("Find Order")
        .type("Has an Item With Cast", "c3")
        .press("Search From First");
    EXPECT_THAT(user.grid().column("Order No."), ElementsAre("1"));
    user.press("Select Order");
    // Moves the clock so that the copy's dates differ from the original's. The first item was
    // wanted 10 days after ordering and the copy keeps that distance: 30 + 10 = 40 days from the
    // first day.
    app.clock.set(today + 30);
    user.press("Copy Order").answer("Copy Order No. [1] for [STEEL   ].", Yes).in("EDITORDER").escape();
    user.in("ORDERDETL").escape();
    EXPECT_EQ(user.grid().colour(), colour::white);
    EXPECT_EQ(store().get<QrnOitem>(no(3)).dateReqd, today + 40);
    EXPECT_FALSE(order(3).printed);
    // The joined string is empty just when all three fields are, so the copy takes over no
    // approval, amendment or invoices.
    EXPECT_EQ(order(3).approvedBy + order(3).updateBy + order(3).purchInv, "");
    EXPECT_EQ(user.escape().press("Receipt Notes").grid().rowCount(), 2);
    user.escape();

    user.press("Other Utilities").press("Change Order Between Suppliers").type("From Supplier", "steel");
    user.type("Order No.", "3").type("To Supplier", "forge").press("Move Order Now");
    user.answer("Change Supplier for Order:        3", Yes).sees("Done", "Changed");
    EXPECT_EQ(order(3).nameRef, "FORGE");
    EXPECT_EQ(order().nameRef, "STEEL");
}

} // namespace
} // namespace qv
