// From delivered parts to the accounts package and a second installation, through the main menu.
#include "invoicing/invoicing_test.h"
#include "shell/forms/main_menu.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Follows one invoice and its credit note out of the job, into the accounts package's files and on
// to another workshop. The steps are methods run in turn, and each relies on the records or files
// the one before has left. Two folders link them: exchange, which the first workshop exports to
// and the second imports from, and the package's folder, where the test plays the part of the
// accounts program by writing its files.
struct Billing : InvoicingTest {
    void setUpTheShop()
    {
        change(job, [](QrnJob& row) { row.carriage = "A"; });
        // The form number and the company's details are set here because the invoice's preview is
        // later checked for them.
        addCode(designator::qaForms, "07", "Invoice", [](QrnPm& row) { row.paramText1 = "QF-007"; });
        store().updateAll(QrnNm::byKey(ownCompany), [](QrnNm& own) {
            own.invAddress = "Unit 4, Canal Works\r\nRotherham";
            own.vatNo = "987654321";
        });
        deliverSix();
        // The menu is opened once the six parts are delivered, so the records are in place before
        // the first form is shown.
        user.opens([this] { mainMenu(app); });
        user.press("Other Utilities").press("Invoice Notes").type("Invoice Notes", "Payment within 30 days.\n\n");
        user.press("Save").press("Location To Export Data to").in("EXPTLOC").press("Select Folder").picks(exchange);
        user.press("Save").escape();
    }

    void invoiceFromTheJob()
    {
        user.press("Job Register").press("Invoices").in("JOBBILL").press("Add Invoice").in("ADDBILL");
        user.type("Carriage Charge", 15).type("Notes", "Balance to follow.").press("Save New Invoice");
        // Marks the six delivered parts, which puts their serials SN1 to SN6 on the invoice.
        user.answer("Save New Invoice Now", Yes).in("BILLDWIZ").press("Mark All Delivered").press("Ok - Do It!");
        user.answer("Create 1 Items", Yes).in("BILLDETL").escape();
        // Six at 25.00 make 150.00, carriage adds 15.00, and tax at a fifth of 165.00 is 33.00:
        // 198.00 in total.
        EXPECT_THAT(user.press("Preview").readsPreview(),
                    AllOf(HasSubstr("SN1, SN2, SN3, SN4, SN5, SN6\n"), HasSubstr("Total GBP 198.00"),
                          HasSubstr("987654321"), HasSubstr("Payment within 30 days."), HasSubstr("QF-007")));
        // The star on the button shows that the job now has an invoice.
        EXPECT_EQ(user.escape().reads("Invoices"), "Invoices *");
        user.escape();
    }

    void mailItAndCreditOne()
    {
        user.press("Invoices").press("E-mail").sees("Invoice On Clipboard Now", "Ready");
        // The number in the file's name is padded with blanks, as it is in the records.
        EXPECT_THAT(desktop.clipboardFiles.value(0).toStdString(), EndsWith("/Invoice        1.pdf"));
        user.press("Add Credit Note").press("Save New Credit Note").answer("DO YOU WISH TO ENTER ONE?", No);
        user.answer("Save New Credit Note Now", Yes).press("Add Item").grid().type("Credit Qty", 1);
        // Credit notes are numbered in one series with the invoices, so this one is 2.
        user.press("Ok - Do It!").answer("ON CREDIT NOTE NO.:       2", Yes).grid().click("Description");
        user.escape();
        // One part at 25.00 with 5.00 tax; the carriage is not credited.
        EXPECT_EQ(totalsOf(2), "25.00 5.00 30.00");
        // Six were invoiced and one is credited, so 5 remain.
        EXPECT_EQ(fresh(shaft).invoiced, 5);
        // Writes the file for the other workshop into exchange, where the last step picks it up.
        user.press("Export Invoices").answer("Export Invoices to [", Yes).sees("Done").escape();
    }

    // Used in both workshops. It ends on the Libraries page, and the first use then turns to the
    // Sage page from there.
    void findTheAccounts()
    {
        user.press("Other Utilities").press("Location of Sage Accounts Data").press("...").picks(package.folder);
        user.press("Save").turnTo("Libraries");
    }

    void exportToTheAccounts()
    {
        package.writeCustomers({{"ACM001", "Acme Ltd"}, {"BOLT", "Bolt & Co"}});
        package.writeTransactions({});
        findTheAccounts();
        user.turnTo("Sage").press("Read Sage Customers").sees("Read Accounts", "Done");
        // Neither row is OK yet: the package knows the customer as ACM001, and the company has no
        // such reference until it is looked up below.
        EXPECT_THAT(user.press("Export Invoices to Sage").grid().column("Ok"), ElementsAre("", ""));
        user.press("Look Up Account").in("COMPANY").press("Find Sage Ref.").press("Select").escape();
        EXPECT_THAT(user.press("Reprocess").grid().column("Ok"), ElementsAre("OK", "OK"));
        user.press("Export to SAGE").sees("Export Completed to :");
        // One line for each document, SI for the invoice and SC for the credit note. The credit
        // note's amounts are written without a minus sign.
        EXPECT_EQ(readFile(exchange + "quernvale20240515.csv").toStdString(),
                  "\"SI\",\"ACM001\",\"4000\",\"\",15/05/2024,\"1\",\"PO-1\",150.00,\"T1\",33.00\r\n"
                  "\"SC\",\"ACM001\",\"4000\",\"\",15/05/2024,\"2\",\"PO-1\",25.00,\"T1\",5.00\r\n");

        package.writeTransactions({{"ACM001", "1", 1}, {"ACM001", "2", 2}});
        // The package's file now lists both documents under their numbers, so there is nothing
        // left to export.
        EXPECT_EQ(user.press("Export Invoices to Sage").grid().rowCount(), 0);
        user.escape().escape();
    }

    void receiveAtTheOtherInstallation()
    {
        user.press("Switch to an Alternative WorkShop");
        // The first workshop must be closed before the second is opened; from then on store() is
        // used for the second one's records.
        app.closeWorkshop();
        app.openWorkshop(makeCurrentWorkshop(folder / "HEAD").folder());
        app.selectWorkshop(createWorkshopRecord(store(), "HEAD", "HEAD OFFICE"));
        // The menu is opened afresh, since the one before belonged to the workshop now closed.
        user.opens([this] { mainMenu(app); });
        findTheAccounts();
        user.press("Location To Import Data From").in("IMPTLOC").press("Select Folder").picks(exchange);
        user.press("Save").escape().press("Invoices").press("Import Invoices").press("Select File");
        // The name is made from the sending workshop's name, padded with blanks, and the day of
        // the export.
        user.picks(exchange + "QUERNVALE-SHOP      -20240515.DBF").press("Import Data").answer("Import Invoices", Yes);
        user.sees("Found [2] Invoices to import").sees("Import Complete").escape();
        // The figures must arrive as they were sent, and under the same number.
        EXPECT_EQ(totalsOf(1), "150.00 33.00 198.00");
        // The credit note still points to invoice 1 after the transfer.
        EXPECT_EQ(bill(2).creditInv, no(1));
    }

    const QString exchange = makeFolder(folder / "EXCHANGE");
};

// The order is fixed: there is nothing to credit before the invoice, and nothing to receive before
// the export.
TEST_F(Billing, DeliveredPartsAreInvoicedCreditedPostedAndSentOn)
{
    setUpTheShop();
    invoiceFromTheJob();
    mailItAndCreditOne();
    exportToTheAccounts();
    receiveAtTheOtherInstallation();
}

} // namespace
} // namespace qv
