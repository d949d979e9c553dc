// A part is made for stock and delivered from it, late: all from the main menu.
#include "library/colours.h"
#include "support/shell_test.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Walks one part through two jobs by pressing the program's own buttons, with levels() reading the
// stock record between steps. makeForStock() leaves six finished and gives them a place,
// sellFromStock() allocates four of them to a customer's job, and deliverThree() sends out part of
// that job. The steps share one store and one open window, so they have to run in that order: each
// leaves open the form on which the next one starts.
struct Delivering : ShellTest {
    Delivering()
    {
        addCompany("ACME");
        store().updateAll(QrnNm::byKey(ownCompany), [](QrnNm& own) { own.invAddress = "Canal Works\r\nRotherham"; });
        app.changeSetting(&Settings::cocNotes, "We certify that the goods conform to your order.");
        // The keys are \" 1\", \" 2\" and \" 3\", padded to two characters. Three legends are why
        // a single press of Print later gives three printed papers.
        for (int code = 0; const char* legend : {"Customer Copy", "Carrier Copy", "Office Copy"})
            addCode(designator::deliveryCopies, " " + QString::number(++code), legend);
    }

    // Serves both jobs. It stops with ADDJITEM still open and unsaved, so that the caller can type
    // a part number or pick from stock before saving.
    void saveJobAndDescribeItem(const QString& custPo, int qty)
    {
        user.type("Customer P.O.", custPo).type("Date Required", today).press("Save New Job");
        user.answer(custPo, Yes).answer("Save New Job", Yes).in("ADDJITEM");
        user.type("Qty.", qty).type("Unit Of Measure", "each").type("Date Reqd.", today).type("Notes", "Drive shaft");
        user.type("Matl. Spec.", "EN8").type("Price", 40).choose("Status", "Pending");
    }

    void makeForStock()
    {
        // Pressing Stock takes the place of typing a customer, which makes this a job for the
        // shelf.
        user.press("Job Register").press("Add Job").answer("existing Quotation", No).press("Stock");
        saveJobAndDescribeItem("SHELF", 10);
        user.type("Part/Drawing No.", "DS-1").type("Rev.#2", "a").press("Save New Item and Stop");
        // DS-1 has no stock record yet, so saving the item asks whether to add one; the Yes
        // creates the record that levels() reads.
        user.answer("do you want to add it", Yes).escape();
        user.press("Delivery Notes").press("Add Delivery").press("Stock").type("Work Order No.", "1").press("Save");
        // Six of the ten ordered are delivered, which leaves 6 in stock and 4 still on order.
        user.answer("Save New Delivery Note", Yes).grid().type("Delivery Qty", 6);
        user.press("Ok").answer("Create 1 Items", Yes).escape().escape();

        // The names are typed in small letters, but are chosen and read back as STORES and BIN 4.
        user.press("Other Utilities").press("Stock Locations").press("Add Location").type("Location", "stores");
        user.press("Save").press("Add Sub-Location").type("Sub-Location", "bin 4").press("Save").escape();
        user.press("Stock Levels").choose("Location", "STORES").press("Sub-Locations").press("Select");
        user.escape().escape();
    }

    void sellFromStock()
    {
        user.press("Job Register").press("Add Job").answer("existing Quotation", No).type("Customer", "ACME");
        saveJobAndDescribeItem("A-77", 4);
        user.press("Stock...").in("PICKSTOCK").press("Select");
        // One serial for each of the four sold. They are typed as sn-1 to sn-4 and come out on the
        // delivery note in capitals.
        for (int row = 0; row < 4; ++row)
            user.grid("Serial").selectRow(row).type("Serial", "sn-" + QString::number(row + 1));
        user.press("Save New Item and Stop").answer("ALLOCATE THIS ITEM", Yes);
        // An NCR against this very job, ACM number 1, makes the delivery ask about it before it is
        // saved.
        store().insert(QrnNcr{.ncrNo = no(7), .prefix = "ACM", .jobNo = no(1)});
    }

    void deliverThree()
    {
        user.press("Deliveries").in("JOBDESP").press("Add Delivery");
        // The delivery is begun from the customer's job here, so the choice of delivering to stock
        // must not be offered.
        EXPECT_FALSE(user.has("Stock"));
        user.press("Save").answer("NCR No.        7", Yes).answer("Save New Delivery Note", Yes);
        user.grid().type("Delivery Qty", 3);
        // Takes SN-1 to SN-3 to match the quantity of 3; SN-4 stays behind on the job.
        for (int row = 0; row < 3; ++row)
            user.grid("Serials").selectRow(row).click("Take");
        user.press("Ok").answer("Create 1 Items", Yes).in("DESPDETL").escape().escape().escape();
    }

    // Gives stock/on order/allocated of the first stock record. It reads the store afresh, so it
    // shows what the forms have saved so far.
    QString levels()
    {
        const QrnStock part = all<QrnStock>().at(0);
        return QStringList{part.stock.shortest(), part.onOrder.shortest(), part.allocated.shortest()}.join('/');
    }
};

TEST_F(Delivering, FromStockToTheLateReports)
{
    makeForStock();
    EXPECT_EQ(levels(), "6/4/0");
    EXPECT_EQ(all<QrnStock>().at(0).location + all<QrnStock>().at(0).subLoc, "STORESBIN 4");
    sellFromStock();
    // The goods were required today, so moving the clock after the sale and before the delivery
    // makes this delivery six days late.
    app.clock.set(today + 6);
    deliverThree();
    // Three leave both the stock (6 - 3) and the allocation (4 - 3); the 4 on order belong to the
    // shelf job and stay.
    EXPECT_EQ(levels(), "3/4/1");

    user.press("Delivery Notes").press("Print");
    ASSERT_EQ(desktop.printed.size(), 3u);
    // Index 1 is the second legend, as the copies are printed in the order of their codes.
    EXPECT_THAT(desktop.printed[1].text(), AllOf(HasSubstr("Carrier Copy"), HasSubstr("SN-1, SN-2, SN-3")));
    user.press("Certificate").type("QA Manager", "R. Okafor").press("Print").answer("Save COC", Yes).escape();
    EXPECT_THAT(desktop.printed.back().text(), AllOf(HasSubstr("We certify"), HasSubstr("R. Okafor")));

    user.press("Review").press("Delete Item").answer("Delete Item 001", Yes);
    // Deleting the delivered item gives back its three: 3 + 3 in stock and 1 + 3 allocated.
    EXPECT_EQ(levels(), "6/4/4");
    // The three serials are free again beside SN-4, so four rows are offered and the whole job can
    // now go out.
    EXPECT_EQ(user.press("Add Item").grid("Serials").rowCount(), 4);
    user.press("Mark All").press("Ok").answer("Create 1 Items", Yes).escape().escape();
    EXPECT_EQ(user.press("Job Register").grid("Jobs").select("ACM1").colour(), colour::cyan);
    EXPECT_EQ(store().get<QrnJob>(JobKey{"ACM", no(1)}).status, "D");

    user.escape().press("Other Utilities").press("Stock Levels").press("Deliveries");
    // The part has two deliveries, the one to the customer and the earlier one into stock, which
    // has no customer to show.
    EXPECT_THAT(user.grid().column("Customer"), ElementsAre("ACME", "________"));
    EXPECT_EQ(user.press("Jump to Delivery Note").grid().cell("W.O.N."), "ACM1");
    user.escape().escape().escape().escape().press("Reports");

    // The value of 160.00 is the four delivered at 40 each.
    for (const auto& [report, figure] :
         {std::pair("Deliveries Report", "160.00"), std::pair("Late Deliveries (by Job Item)", "57.1"),
          std::pair("Late Deliveries (Job Level)", "50.0")}) {
        EXPECT_THAT(user.press(report).press("Preview").readsPreview(), AllOf(HasSubstr("ACM1"), HasSubstr(figure)));
        user.escape();
    }
}

} // namespace
} // namespace qv
