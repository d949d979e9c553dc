// The road of a job, from an empty program folder to a restored back-up. All of it is typed into the real forms.
#include "library/dates.h"
#include "shell/run_test.h"
#include "support/accounts_package.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Each method is one stretch of the road and leaves the user where the next one starts, mostly at
// the main menu. They hand on data as well as position: a code, company or number typed in one is
// looked up or expected in a later one, so their order can't be changed.
struct Road : RunTest {
    // Starts with no workshop at all. Selecting the new one finds that its data does not exist,
    // and the chain of warnings must be answered Yes for it to be created. The structure is then
    // updated before the details are saved and the main menu can open.
    void makeTheWorkshop()
    {
        start().press("Add").type("WorkShop Number", "qv").type("WorkShop Title", "Quern Works").press("Ok Create Me");
        user.press("Select WorkShop").answer("does not exist", Yes).answer("Are you sure", Yes);
        user.press("Ok").answer("lose all your data", Yes).answer("Sorry to delay you", Yes);
        user.press("Update Structure Now").answer("just a data error", Yes).press("Done");
        user.press("Save WorkShop Details").press("Select WorkShop").in("MENUMAIN");
    }

    void setItUp()
    {
        user.press("Other Utilities").press("Change WorkShop Details").tick("Use 'Simple'", false);
        // Marks the slots from 13:00 up to, but not including, 17:00 as normal working time, one
        // button for each slot. Without working time there would be nowhere to put the operation
        // that is scheduled later.
        for (int minute = 13 * 60; minute < 17 * 60; minute += minutesPerSlot)
            user.press("Normal " + minToTime(minute));
        user.press("Save WorkShop Details").press("VAT Rates").press("Add Code");
        user.type("Code", "s").type("Description", "Standard").type("Rate", "20").press("Save New VAT Rate");
        // The default rate and its code T1 end up on the invoice and in the exported line, so 20%
        // of 300.00 gives the 60.00 expected there.
        user.grid().click("Default").type("Sage", "T1");
        user.escape().press("Accounts Nominal Codes").press("Add Code").type("Code", "01").type("Description", "Sales");
        user.type("Nominal", "4000").press("Save").grid().click("Default");
        user.escape().press("Machines").press("Add Code").type("Machine / Type", "LATHE").escape();
        user.press("WorkShop Operations").press("Add Code").type("Operation", "Turn");
        user.press("Select Machine").press("Select Machine").escape();
        user.press("NCR Error Codes").press("Add Code").type("Description", "tool wear").escape().escape();

        user.press("Review List of Customers");
        // std::pair deduces plain pointers from the literals, so both pairs have one type although
        // the texts differ in length, as the braced list requires. The QString below is needed
        // because two character pointers can't be added.
        for (const auto& [ref, type] : {std::pair("ACME", "C"), std::pair("STEEL", "S")}) {
            user.press("Add").type("Ref. Code", ref).type("Name", ref + QString(" Ltd"));
            // This contact is what the job must show again after the restore, at the end of the
            // test.
            user.choose("Customer / Supplier", type).type("Invoice Address", "1 Mill Lane").type("Contact", "Pat");
            user.press("Copy Invoice Address")
                .type("Stamp. Detail", "None")
                .type("Contract Revw", "None")
                .type("Currency", "GBP");
            user.press("Save").in("COMPANY");
        }
        user.escape();
    }

    // Raises a quotation for 2 shafts at 150, which is the 300.00 in the preview. The routing made
    // here, one hour of Turn, goes with the item into the job and is what gets scheduled.
    void quote()
    {
        user.press("Quotations").press("Add Quote").answer("existing Quotation", No).type("Customer", "acme");
        user.type("Cust. Enquiry Ref.", "RFQ 118").type("Lead Time", "3 weeks").type("Quote Reviewed By", "Sam");
        user.press("Save New").answer("Save New Quotation", Yes);
        user.type("Qty.", 2)
            .type("Unit Of Measure", "each")
            .type("Description", "Drive shaft")
            .type("Our Lead Time", 5);
        user.type("Matl. Spec", "EN8").type("Part / Dwg", "DS-1").type("Anticipated Delivery", "1 week");
        user.type("Revision", "A").type("Size", "40 x 300").type("Sell Price", 150);
        user.press("Save Item").answer("Create Routing", Yes).grid().type("Op No.", "1");
        user.press("Done").grid().type("Est. Hrs", 1);
        user.press("Save & Return").escape().escape();
        EXPECT_THAT(user.press("Preview").readsPreview(), HasSubstr("Total GBP 300.00"));
        user.escape();
    }

    void raiseTheJobAndBuyItsSteel()
    {
        user.press("Job Register").press("Add Job").answer("existing Quotation", Yes).press("Select");
        // A-77 is typed once here and comes back in the question before saving, on the certificate
        // and in the accounts export.
        user.press("Ok").answer("more items", No).type("Customer P.O.", "A-77").type("Date Required", today + 7);
        user.press("Save Changes").answer("A-77", Yes).answer("Save Changes", Yes).in("JOBLIST");
        // The quantity is 2, so there are two serials to name. They are typed in small letters and
        // expected in capitals on the invoice and the certificate.
        user.press("Modify Item").grid("Serial").type("Serial", "sn-1").selectRow(1).type("Serial", "sn-2");
        user.press("Save").in("JOBLIST");

        user.press("Orders")
            .press("Add Order")
            .type("Supplier", "steel")
            .type("Brand", "qv")
            .type("Item No.", "1")
            .tick("None");
        user.press("Save New Order").answer("Save New Order Now", Yes).press("Add Item");
        user.type("Qty.", 2).type("Unit Of Measure", "each").type("Date Reqd.", today + 1).type("Price", 30);
        user.press("Save New Item and Stop").escape().escape().escape();
        // Books in the steel at once; the single order item gives Create 1 Items.
        user.press("Purchase Orders").press("Receipts").press("Add Receipt").press("Save New Receipt");
        user.answer("Save New Receipt Now", Yes).press("Mark All").press("Ok").answer("Create 1 Items", Yes);
        user.escape().escape().escape();
    }

    // Schedules the job, then starts and completes its one operation. Since working time starts at
    // 13:00, the operation can still begin on the day the test runs, 15/05/2024.
    void scheduleAndMakeIt()
    {
        user.press("Reschedule Jobs").press("Assign Priorities").press("Apply Priorities").readsPreview();
        EXPECT_THAT(user.readsPreview(), HasSubstr("Every operation was scheduled"));
        // Applying priorities can leave more than one preview open, so they are closed until
        // another form is in front.
        while (user.form() == "PREVIEW")
            user.escape();
        user.escape().press("Job Register");
        EXPECT_THAT(user.grid("Items").cell("Scheduled Start").toStdString(), HasSubstr("15/05/2024"));
        user.press("W/Shop Route Details").press("Started Now...").type("Operatives Initials", "js").press("Ok");
        user.press("Completed Now...").press("Save & Return");
    }

    // The delivery must come first, because the invoice is filled with Mark All Delivered. The
    // job's status follows: Delivered after the note, Invoiced after the invoice.
    void deliverAndInvoice()
    {
        user.press("Deliveries").press("Add Delivery").press("Save").answer("Save New Delivery Note", Yes);
        user.press("Mark All").press("Ok").answer("Create 1 Items", Yes).escape().escape();
        EXPECT_EQ(user.grid("Jobs").cell("Status"), "Delivered");
        user.press("Invoices").press("Add Invoice").press("Save New Invoice").answer("Carriage charge", No);
        user.answer("Save New Invoice Now", Yes);
        user.press("Mark All Delivered").press("Ok").answer("Create 1 Items", Yes).escape();
        // 300.00 for the shafts and 20% VAT of 60.00 make 360.00; the carriage question was
        // answered No, so nothing is added for that.
        EXPECT_THAT(user.press("Preview").readsPreview(),
                    AllOf(HasSubstr("SN-1, SN-2"), HasSubstr("Total GBP 360.00")));
        EXPECT_EQ(user.escape().grid("Jobs").cell("Status"), "Invoiced");

        // The certificate is made from the delivery note and is the last thing printed, which is
        // why the back of the list is read.
        user.escape().press("Delivery Notes").press("Certificate").type("QA Manager", "R. Okafor").press("Print");
        user.answer("Save COC", Yes).escape().escape();
        EXPECT_THAT(desktop.printed.back().text(), AllOf(HasSubstr("A-77"), HasSubstr("SN-2"), HasSubstr("Okafor")));
    }

    // Writes a small accounts folder with one customer and no transactions, points the workshop at
    // it, and exports the invoice. Both locations have to be saved before the export: one receives
    // the file, the other is the accounts data.
    void postToTheAccounts()
    {
        const AccountsPackage package{folder / "accounts/"};
        package.writeCustomers({{"ACME", "Acme Ltd"}});
        package.writeTransactions({});
        user.press("Other Utilities").press("Location To Export Data to").press("Select Folder").picks(outside);
        user.press("Save").press("Location of Sage Accounts Data").press("...").picks(package.folder).press("Save");
        user.turnTo("Libraries").turnTo("Sage").press("Export Invoices to Sage");
        user.press("Export to SAGE").sees("Export Completed to :").escape();
        EXPECT_THAT(readFile(outside + "quernvale20240515.csv").toStdString(),
                    HasSubstr("\"A-77\",300.00,\"T1\",60.00"));
    }

    // Records a fault against item 1 of the job, using the error code typed in while setting up,
    // and attaches a file to the job. The file's text is read again after the restore.
    void recordAFault()
    {
        user.press("Job Register").press("NCRs/C.A.s").press("Add NCR").type("Customer", "ACME");
        user.press("Jobs").press("Select").type("Item", "1").tick("Final Inspection");
        user.type("Non-Conformance Details", "Oversize").type("Person Responsible", "JS");
        user.type("Recommended Action", "Regrind").type("Recommended By", "KL").type("Approved By", "MC");
        user.choose("Error Code", "TOOL WEAR").press("Save New NCR").answer("Save New NCR", Yes).escape();
        writeFile(folder / "drawing.pdf", "a drawing");
        user.press("Attachments").press("Add Attachment").press("Choose File").picks(folder / "drawing.pdf");
        user.press("Save & Return").escape().escape();
    }

    void report()
    {
        user.press("Reports").press("Order Value Report").press("Preview");
        EXPECT_THAT(user.readsPreview(), AllOf(HasSubstr("ACME"), HasSubstr("300.00")));
        user.answer("Excel", No).escape().press("Detailed Job Costing").type("From Customer", "ACME");
        user.type("Work Order No.", "1").press("Create Report").answer("60.00", No).escape().escape();
    }

    // The back-up is taken while the contact is still right; the contact is then overwritten and
    // the restore has to undo that. Restoring ends the program, so the test must start it again
    // before looking at the data.
    void backUpSpoilAndRestore()
    {
        user.press("Other Utilities").press("Back-Up Data").press("Search").picks(outside).press("Back-Up Data");
        user.answer("Back-Up this project", Yes).sees("Removable Disc").escape().escape();
        user.press("Job Register").press("Edit Job").type("Contact", "Nobody").press("Save Changes");
        user.answer("A-77", Yes).answer("Save Changes", Yes).escape();
        user.press("Other Utilities").press("Restore Data").press("Restore Data").press("Ok");
        EXPECT_TRUE(user.answer("Restore Data from Back-up", Yes).isDone());
    }

    // These two are initialised after the RunTest base, whose clock and folder they read. File
    // names are added straight on to outside, so its path has to end with a separator.
    const Date today = clock.today();
    const QString outside = makeFolder(folder / "outside");
};

TEST_F(Road, FromAnEmptyProgramFolderToARestoredBackUp)
{
    makeTheWorkshop();
    setItUp();
    quote();
    raiseTheJobAndBuyItsSteel();
    scheduleAndMakeIt();
    deliverAndInvoice();
    postToTheAccounts();
    recordAFault();
    report();
    backUpSpoilAndRestore();

    start().press("Select WorkShop").press("Job Register");
    EXPECT_EQ(user.grid("Jobs").cell("Contact"), "Pat");
    // A star on a button shows that there are records behind it, so this checks that five kinds of
    // record came back with the job.
    for (const QString behind : {"Attachments", "Deliveries", "Invoices", "Orders", "NCRs/C.A.s"})
        EXPECT_EQ(user.reads(behind), behind + " *");
    user.press("Attachments").press("View");
    // Compares the contents, since a restored record alone would not prove that the attached file
    // can still be opened.
    EXPECT_EQ(readFile(desktop.opened.last()), "a drawing");
}

} // namespace
} // namespace qv
