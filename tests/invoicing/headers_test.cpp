// The register, a job's list, and the dialogs of invoices and credit notes.
#include "invoicing/bill_rules.h"
#include "invoicing/invoicing_test.h"
#include "library/colours.h"
#include "library/printers.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using BillHeaders = InvoicingTest;

// Covers the numbering of invoices and credit notes, the checks of their dialogs, and the register
// that finds, prints and deletes them. Documents are mostly added straight to the store, and the
// dialogs are then worked from the register or from a job's list. Where a save ends in a question,
// a test may change the store before answering, to show that the number or the document is checked
// again at the moment of writing. The company, job and shaft come from the shared fixture, whose
// shaft costs 25.
TEST_F(BillHeaders, EachKindContinuesTheRunThatBeginsAtItsBase)
{
    // Makes credit notes 20 and 21 and invoices 23, 24 and 70, which leaves 22 free between the
    // two runs.
    for (const int number : {20, 21, 23, 24, 70})
        addBill(number, number < 23 ? "C" : "");
    // From base 20 the invoices run 23, 24 and go on at 25, well before 70, while the credit notes
    // go on at 22. From 24 there is no credit note, so the first free number, 25, is taken.
    // Nothing reaches 80, so both kinds follow the highest number of all, 70.
    for (const auto& [base, invoice, credit] : {std::tuple{20, 25, 22}, {0, 25, 22}, {24, 25, 25}, {80, 71, 71}}) {
        EXPECT_EQ(nextNumberAfter(store(), no(base), false), no(invoice)) << base;
        EXPECT_EQ(nextNumberAfter(store(), no(base), true), no(credit)) << base;
    }

    EXPECT_EQ(openRegister().press("Add Invoice").reads("Invoice"), "71");
    user.type("Number Base", "20").press("Next After...").escape();
    // The base is remembered although the dialog was left with escape. It belongs to invoices
    // alone, so the credit note is still offered 71.
    EXPECT_EQ(user.press("Add Invoice").reads("Invoice"), "25");
    EXPECT_EQ(user.escape().in("INVOICES").press("Add Credit Note").reads("Credit Note"), "71");
    user.escape();

    // With the highest number in use, there is none to offer. The box stays empty and the user has
    // to fill it in.
    addBill(99999999);
    user.press("Add Credit Note").sees("cannot go beyond 99999999").in("ADDCREDIT");
    user.press("Save").sees("You Must Complete the Credit Note Number");
}

TEST_F(BillHeaders, ANewInvoiceIsCheckedInOrderAndLosesARaceForItsNumber)
{
    addBill(1);
    // Carriage at extra cost and no order number each bring a question of their own at the save.
    change(job, [](QrnJob& row) {
        row.carriage = "A";
        row.custPo = {};
    });
    openRegister().press("Add Invoice").type("Invoice", "1").press("Save").sees("Already Exists Try Again");
    // The number is rounded to a whole one, 13, which is why the document added below gets in its
    // way.
    user.type("Invoice", "12.6").type("VAT Band", "").press("Save").sees("You Must Complete the VAT Band");
    user.type("VAT Band", "s").press("Save").sees("You Must Complete the Job Number");
    user.type("Job Number", "9").press("Save").sees("That Job Number Does Not Exist");
    EXPECT_EQ(user.cursor(), "Customer");
    user.press("Jobs").press("Select Job").press("Save").answer("raise this Invoice without one?", Yes, "No PO No.");
    // Yes leads back to the box for the charge and does not save yet.
    user.answer("DO YOU WISH TO ENTER ONE?", Yes, "Carriage Charge");
    EXPECT_EQ(user.cursor(), "Carriage Charge");
    EXPECT_EQ(user.reads("Carriage Terms"), "Additional At Cost");

    user.type("Carriage Charge", 10).type("Customer P.O.", "X1").press("Save");
    // Takes number 13 while the last question is open. The save must notice this and keep the
    // dialog, with its entries, for another number.
    addBill(13);
    user.answer("Save New Invoice Now", Yes).sees("That Invoice Number Already Exists, Try Again");
    user.type("Invoice", "14").press("Save").answer("Save New Invoice Now", Yes).in("BILLDETL").escape();
    // There are no lines, so the net is 0. VAT at 20% on the carriage of 10 is 2, which makes 12.
    EXPECT_EQ(totalsOf(14), "0.00 2.00 12.00");
}

TEST_F(BillHeaders, TheBillToOfOneCustomerIsNotLeftForAnother)
{
    addCustomer("NEWCO");
    addCompany("PARENT", "C", [](QrnNm& company) { company.vat = "Z"; });
    addBill(1, "", [](QrnBill& row) { row.billTo = "PARENT"; });
    // The proposal comes from the customer's earlier invoice, and the VAT band then follows the
    // company that is billed.
    EXPECT_EQ(openRegister().press("Add Invoice").tab().reads("Bill To"), "PARENT");
    EXPECT_EQ(user.tab().reads("VAT Band"), "Z");
    // A proposed company is cleared when the customer changes, but one that the user typed is
    // kept.
    EXPECT_EQ(user.type("Customer", "newco").tab().reads("Bill To"), "");
    EXPECT_EQ(user.type("Bill To", "parent").type("Customer", "newco").tab().reads("Bill To"), "PARENT");
}

TEST_F(BillHeaders, AJobRaisedUnderAnEarlierPrefixIsInvoicedAndCredited)
{
    change(acme, [](QrnNm& row) { row.prefix = "NEW"; });
    // The job is picked from the list, because the customer's present prefix would not lead to a
    // job numbered under the earlier one.
    openRegister().press("Add Invoice").type("Customer", "acme").press("Jobs").press("Select Job");
    user.press("Save").answer("Save New Invoice Now", Yes).in("BILLDETL").escape();
    addJob(acme); // the same number under the present prefix
    user.press("Add Credit Note").press("Save").answer("Save New Credit Note Now", Yes).in("BILLCREDIT").escape();
    // Both documents must hold the job's full number with its old prefix. Taking the number alone
    // would find the new job.
    EXPECT_EQ(bill(1).job(), job.job());
    EXPECT_EQ(bill(2).job(), job.job());

    addCustomer("BOLT");
    EXPECT_EQ(user.press("Add Credit Note").type("Customer", "bolt").tab().reads("Work Order No."), "BOL");
}

TEST_F(BillHeaders, TheCurrentDocumentGoesToThePrinterOrToAPdfFile)
{
    addBill(42, "C");
    app.workstation.acrobat = pdfFilePrinter;
    // No prints nothing, so the count below is 1. The PDF goes to a file and is not counted
    // either.
    openRegister().press("Print").answer("Print Invoice/Credit Note No.:", No);
    user.press("Print").answer("Print Invoice/Credit Note No.:", Yes);
    user.press("PDF").answer("Print Invoice/Credit Note No.:", Yes).picks(folder / "credit.pdf");
    // Stops the test here if nothing was printed, as the next line reads the first entry.
    ASSERT_EQ(desktop.printed.size(), 1);
    EXPECT_THAT(desktop.printed[0].text(), AllOf(HasSubstr("Credit Note"), HasSubstr("No. 42")));
    EXPECT_THAT(textOfPdf(readFile(folder / "credit.pdf")), HasSubstr("No. 42"));
}

TEST_F(BillHeaders, AnEditFromTheJobsListStoresTheTotalsOrSaysThatTheDocumentHasGone)
{
    addInvoiceLine(addBill(1), shaft, 2);
    const QrnBill credit = addBill(2, "C");
    openJobList().press("Edit Invoice").in("EDITBILL").type("Carriage Charge", 10).press("Save");
    // The job's terms do not call for carriage, so the charge has to be confirmed.
    user.answer("ARE YOU SURE YOU WANT ONE?", Yes, "No Carriage Charge Applicable");
    user.answer("Save Invoice Details", Yes).in("JOBBILL");
    // Two shafts at 25 are 50. VAT at 20% on 50 + 10 is 12, and the total is 72.
    EXPECT_EQ(totalsOf(1), "50.00 12.00 72.00");

    user.grid().selectRow(1);
    user.press("Edit Credit").in("EDITCREDIT").type("VAT Band", "").press("Save");
    // The credit note goes while the question is open. The save must report this, not add the row
    // again, and leave the dialog open.
    store().erase(credit);
    user.answer("Save Credit Note Details", Yes).sees("No Longer Exists", "Problem").in("EDITCREDIT").escape();
    EXPECT_EQ(user.grid().rowCount(), 1);
}

TEST_F(BillHeaders, TheRegisterFindsAndDeletes)
{
    addInvoiceLine(addBill(123), shaft, 1);
    addBill(124, "C");
    // The register opens on the newest document. Here it is a credit note, which is marked in
    // yellow.
    EXPECT_EQ(openRegister().grid().colour(), colour::yellow);
    // While a number is being typed, the buttons that act on the current document are off. Leaving
    // the box returns to the list.
    user.type("Find Invoice...", "77");
    for (const char* button : {"Add Invoice", "First", "Print"})
        EXPECT_FALSE(user.canUse(button)) << button;
    EXPECT_EQ(user.tab().cursor(), "Documents");
    user.press("Delete Credit").answer("Delete Credit Note", No);
    // Document 123 has a line, so it cannot be deleted. The credit note has none and goes after a
    // Yes.
    user.type("Find Invoice...", "123").press("Find...").press("Delete Invoice").sees("Items Exist - Cannot Delete");
    user.press("Edit Invoice").escape().in("BILLDETL").escape();
    user.press("Last").press("Delete Credit").answer("Delete Credit Note", Yes);
    EXPECT_EQ(store().count(QrnBill::byKey()), 1);
}

TEST_F(BillHeaders, TheFourLayoutsFollowTheWorkshopsSwitches)
{
    const QrnBill invoice = addBill(42, "", [](QrnBill& row) { row.contact = "Sam Buyer"; });
    addBill(43, "C", [&](QrnBill& row) { row.creditInv = invoice.billNo; });
    change(acme, [](QrnNm& row) { row.vatNo = "123456789"; });
    addInvoiceLine(invoice, addItem(addJob(acme), 1, 7), 1);
    store().update(addInvoiceLine(invoice, shaft, 3), [&](QrnBitem& line) { line.notes = shaft.notes; });
    // The lines were added straight to the store, so the totals must be worked out here: 1 at 7
    // and 3 at 25 are 82, with 16.40 VAT.
    storeTotals(store(), invoice);
    const auto previewed = [&](const char* end) {
        // The text breaks off after the 4, so it fits the question for both 42 and 43.
        return user.press(end).press("Preview").answer("Print Invoice/Credit Note No.:      4", Yes).readsPreview();
    };

    openRegister();
    for (const bool alternative : {false, true})
        for (const bool detailed : {false, true}) {
            app.changeSetting(&Settings::invAltLyt, alternative);
            app.changeSetting(&Settings::invDetailed, detailed);
            const std::string text = previewed("First");
            EXPECT_THAT(text, AllOf(HasSubstr("Sam Buyer"), HasSubstr("123456789"), HasSubstr("polished"),
                                    HasSubstr("Work Order: ACM2"), HasSubstr("VAT at 20.00% 16.40")));
            // The price of one shaft, 25.00, occurs in none of the totals, so finding it shows
            // that the detailed layout was used.
            EXPECT_EQ(text.find("25.00") != text.npos, detailed);
            EXPECT_EQ(text.find("Remittance Advice") != text.npos, alternative);
            EXPECT_THAT(previewed("Last"), AllOf(HasSubstr("Credit Note"), HasSubstr("Against Invoice")));
        }
    app.changeSetting(&Settings::shortInvoiceItems, true);
    app.changeSetting(&Settings::noInvCustCont, true);
    // With short items, the first line of the description is printed and the rest is left out.
    EXPECT_THAT(previewed("First"), AllOf(HasSubstr("Pump shaft"), Not(HasSubstr("polished")), Not(HasSubstr("Sam"))));

    // If the clipboard refuses the file, the user is told and stays in the register.
    desktop.canCopyFiles = false;
    user.press("E-mail").sees("could not be put on the clipboard").in("INVOICES");
}

} // namespace
} // namespace qv
