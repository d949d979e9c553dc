/*
 * Drives the company register through its dialogs by typing, pressing and answering, then checks
 * the stored rows, print previews, exported sheets and the clipboard. Calls on the user object are
 * chained, so a step acts on whatever dialog the step before it left open, and their order
 * matters. The fixture stores one customer, ACME, and one supplier, BARS, before a test body runs.
 * Some tests change a row while a dialog is open, to play the part of another workstation.
 * Renaming is also called directly, without a dialog, to check its refusals and its reach.
 */
#include "attachments/attachments.h"
#include "companies/companies.h"
#include "companies/company_rules.h"
#include "library/administrator.h"
#include "library/colours.h"
#include "support/form_test.h"
#include "support/sheet_reader.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class CompaniesTest : public FormTest {
protected:
    // The lambda copies start, so it does not depend on a temporary such as the CompanyRef made
    // from "BARS". The links are reached through the fixture; a test that needs a callback sets it
    // before calling this.
    void openRegister(const CompanyRef& start = {})
    {
        user.opens([this, start] { showCompanies(app, links, start); });
    }

    CompanyLinks links;
    // These initialisers run afresh for each test, after the FormTest base has been constructed.
    // ACME has VAT band A, while BARS below has none, and the test that changes bands relies on
    // that difference.
    QrnNm acme = addCompany("ACME", "C", [](QrnNm& company) { company.vat = "A"; });
    QrnNm bars = addCompany("BARS", "S", [](QrnNm& company) {
        company.desc = "BRIGHT BAR STOCKHOLDER";
        company.stamping = "Cast number";
        company.tfNo = "0114 496 0000";
        company.vatNo = "123456789";
        company.vendor = company.subCon = true;
    });
};

TEST_F(CompaniesTest, ASupplierIsAddedApprovedLabelledAndRenamed)
{
    // Marked as the default assessment: the approved list below shows "Audited" for Steel Co
    // although the test never chooses it.
    addCode(designator::qaAssessments, "A1", "Audited", [](QrnPm& row) { row.default_ = true; });
    openRegister("BARS");
    EXPECT_TRUE(user.shows("Supplier (VS)"));
    // Nothing is typed before Save, so the refusal shows that the form starts with the reference
    // of the selected company, BARS. Its VAT registration number is not carried over, as the next
    // check shows.
    user.press("Add").in("ADDCOMP").press("Save").sees("Company Ref. Already Exists", "Error");
    EXPECT_EQ(user.reads("VAT Reg No."), "");
    user.type("Ref. Code", "steelco").type("Name", "Steel Co").type("VAT Band", "s").press("Save").in("COMPANY");
    // The tick for raw material colours the row, and also puts the company on the list printed for
    // that category below.
    EXPECT_EQ(user.grid().click("Raw Matl").colour("Name"), colour::supplierPeach);

    writeFile(folder / "certificate.pdf", "approved");
    user.press("Attachments").press("Add Attachment").press("Choose File").picks(folder / "certificate.pdf");
    user.press("Save & Return").escape();
    EXPECT_EQ(user.reads("Attachments"), "Attachments *");

    // With All Categories off, only Raw Material counts, which leaves BARS out of the list.
    user.press("Print").tick("All Categories", false).tick("Raw Material").press("Approved Supplier List");
    user.in("APPROVALREVIEW").type("Approval Review Date", "1/6/24").press("Ok");
    EXPECT_THAT(user.readsPreview(),
                AllOf(HasSubstr("STEEL CO"), HasSubstr("01/06/2024"), HasSubstr("Audited"), Not(HasSubstr("BARS"))));
    user.tick("Create Excel Export").press("Approved Supplier List").press("Ok");
    const auto sheet = readSheet(desktop.opened.last());
    // Text cells keep the full width of their field: STEELCO has seven letters and its column
    // eight, hence the trailing space.
    EXPECT_EQ(sheet.at(0).size(), 36);
    EXPECT_THAT(columnOf(sheet, "NAMEREF"), ElementsAre("STEELCO "));

    user.press("Label").in("LABELS").tick("9").press("Preview");
    EXPECT_THAT(user.readsPreview(), HasSubstr("STEEL CO\n1 Mill Lane"));
    user.escape().escape();

    // A completed change of reference ends the program, so the register is opened again under the
    // new reference. The star on the Attachments button and the file's contents then show that the
    // attachment followed the company.
    user.press("Change Ref. Code").type("New Company Ref.", "steel2").press("Change Company Reference");
    user.answer("Change Company Ref.", Yes).sees("Sorry, but you must exit Quernvale now and reload");
    EXPECT_TRUE(user.programWasEnded());
    openRegister("STEEL2");
    user.press("Attachments *").press("View");
    EXPECT_EQ(readFile(desktop.opened.last()), "approved");
}

TEST_F(CompaniesTest, TheDialogsCheckInOrderAndWriteOnlyWhatWasEdited)
{
    // The long name is only clicked in the Edit dialog, never typed over. It must come back whole
    // after the save.
    change(acme, [](QrnNm& company) { company.name = QString(45, 'N'); });
    openRegister();
    user.press("Add").type("Name", "").type("Ref. Code", "").press("Save");
    user.sees("You Must Complete the Company Name").sees("Company Ref. Must Be Entered");
    user.type("Ref. Code", "NEW").type("Name", "NEW").choose("Customer / Supplier", "").press("Save");
    user.sees("You Must Complete the Stamping Details").sees("You must specify whether").escape();

    user.press("Edit").in("EDITCOMP").click("Name").type("Contact", "Sam");
    // The fax number changes in the store while the dialog is open. Saving must write the edited
    // contact alone: "Sam" and "1" both survive, giving "Sam1".
    change(acme, [](QrnNm& company) { company.faxNo = "1"; });
    user.press("Save Changes");
    EXPECT_EQ(fresh(acme).name, QString(45, 'N'));
    EXPECT_EQ(fresh(acme).contact + fresh(acme).faxNo, "Sam1");

    user.press("Edit");
    // With the row gone there is nothing to update, so Save reports it and the dialog stays open.
    store().erase(acme);
    user.press("Save Changes").sees("Company Ref. Seems to have Vanished!").in("EDITCOMP");
}

TEST_F(CompaniesTest, TheOwnCompanyIsProtectedAndOthersGoAlone)
{
    const auto job = addJob(acme);
    openRegister(ownCompany);
    user.press("Delete").sees("Unable to delete WorkShop Address");
    user.press("Change Ref. Code").sees("The WorkShop code can only be changed");
    // No reference is spelled ACX; the search settles on ACME. Deleting the company leaves the
    // job's reference as it was, and BARS is the company that is then copied.
    user.type("Find", "acx").press("Delete").answer("Delete Company", Yes);
    EXPECT_EQ(fresh(job).nameRef, "ACME");
    user.press("Copy to Clipboard#2");
    EXPECT_EQ(desktop.clipboard, "BARS Ltd\r\n1 Mill Lane\r\nSheffield\r\n");
    EXPECT_TRUE(user.isDone());
}

TEST_F(CompaniesTest, TheAccountsBoxWritesOnlyAChangeAndFillsABlankName)
{
    add<QrnSales>([](QrnSales& account) {
        account.sageRef = "B1";
        account.cusName = "From the accounts";
    });
    // Takes the place of the accounts picker and gives B1 whatever reference it is passed.
    links.pickSageRef = [](const Text<8>&) { return "B1"; };
    change(bars, [](QrnNm& company) { company.name = {}; });
    openRegister();
    user.click("Sage Ref:");
    // The box for ACME has the focus but was not edited, so moving to BARS must not write its old
    // contents over OTHER.
    change(acme, [](QrnNm& company) { company.sageRef = "OTHER"; });
    user.grid().select("BARS");
    // Picking B1 fills the blank name from that account. Typing b2 then replaces the reference, in
    // capitals, when the selection moves, and the name already filled in stays.
    user.press("Find Sage Ref.").type("Sage Ref:", "b2").grid().select("ACME");
    EXPECT_EQ(fresh(acme).sageRef, "OTHER");
    EXPECT_EQ(fresh(bars).sageRef, "B2");
    EXPECT_EQ(fresh(bars).name, "From the accounts");
}

TEST_F(CompaniesTest, ChangingEveryVatBandNeedsThePassword)
{
    setAdministratorPassword(store(), "secret");
    openRegister();
    // Escaping from the password dialog must leave the band alone even though the question was
    // answered with Yes. The second attempt gives the password and goes through.
    user.type("To", "b").press("Do It!").answer("[A ] to [B ]", Yes).in("ADMNSIGN").escape();
    EXPECT_EQ(fresh(acme).vat, "A");
    user.type("To", "b").press("Do It!").answer("[A ] to [B ]", Yes).type("", "secret").press("Ok");
    EXPECT_EQ(fresh(acme).vat, "B");
    EXPECT_EQ(fresh(bars).vat, "");
}

TEST_F(CompaniesTest, ListsTakeTheirKindOfCompanyAndRememberTheTicksOnlyWhenRun)
{
    addCompany("BOTH", "B");
    openRegister();
    // A tick followed by Escape is forgotten, because ticks are kept only when a list is run.
    user.press("Print").tick("Tooling").escape().press("Print");
    EXPECT_EQ(user.reads("Tooling"), "No");
    // The signs stand for ACME, BARS and BOTH in that order. "-++" means that ACME, a customer, is
    // missing while the supplier and the company of both kinds are listed.
    const std::pair<const char*, std::string> lists[] = {{"List Suppliers Only", "-++"},
                                                         {"List Customers Only", "+-+"},
                                                         {"List Customers & Suppliers", "+++"},
                                                         {"Customer Summary Report", "+-+"},
                                                         {"Batch of Supplier Labels", "-++"}};
    for (const auto& [button, expected] : lists) {
        const std::string pages = user.press(button).readsPreview();
        std::string listed;
        for (const char* name : {"ACME Ltd", "BARS Ltd", "BOTH Ltd"})
            listed += pages.find(name) == pages.npos ? '-' : '+';
        EXPECT_EQ(listed, expected) << button;
    }
    desktop.canOpen = false;
    user.tick("Create Excel Export").press("List Suppliers Only").sees(".xlsx", "Problem").in("PRNCOMP");
}

TEST_F(CompaniesTest, AnExportHoldsEveryFieldAsStored)
{
    addCompany("A B", "B", [](QrnNm& company) {
        company.prefix = " AB";
        company.vendor = true;
    });
    openRegister();
    user.press("Print").tick("Create Excel Export").press("List Customers & Suppliers");
    const SheetRows sheet = readSheet(desktop.opened.last());
    // The reference is compared at its full width of eight: three characters and five spaces. The
    // inner space must survive as well.
    const auto row = std::ranges::find(sheet, QString("A B     "), [](const QStringList& cells) { return cells[0]; });
    ASSERT_NE(row, sheet.end());
    // Widths show in the padding: "A B Ltd" has 7 characters and 43 spaces, making 50. Ticks are
    // exported as 1 or 0, and the leading space of the prefix is kept.
    const std::pair<const char*, QString> cells[] = {{"NAME", "A B Ltd" + QString(43, ' ')},
                                                     {"CONTACT", "Pat Jones" + QString(21, ' ')},
                                                     {"FAXNO", QString(20, ' ')},
                                                     {"PREFIX", " AB"},
                                                     {"INVADDRESS", "1 Mill Lane\nSheffield\n"},
                                                     {"VENDOR", "1"},
                                                     {"SUBCON", "0"}};
    for (const auto& [heading, expected] : cells)
        EXPECT_EQ(row->at(sheet[0].indexOf(heading)), expected) << heading;
}

TEST_F(CompaniesTest, TheApprovedListHasWholeAddressesAndADateThatSurvivesAChangeOfFormatElsewhere)
{
    change(bars, [](QrnNm& company) { company.invAddress = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nS9_2XX"; });
    // The setting is saved after the application has started, so the program still prints day
    // first while the stored review date is month first. The 25 can only be a day, which makes a
    // wrong reading show up.
    saveSetting(store(), &Settings::dateFormat, "US");
    const QrnPm review = addCode(designator::qaForms, "00", "", [](QrnPm& row) { row.paramText1 = "06/25/2024"; });
    openRegister();
    user.press("Print").press("Approved Supplier List").press("Ok");
    EXPECT_THAT(user.readsPreview(), AllOf(HasSubstr("25/06/2024"), HasSubstr("S9_2XX")));
    EXPECT_EQ(fresh(review).paramText1, "06/25/2024");
}

TEST_F(CompaniesTest, ARenameReachesEveryReferenceOrNone)
{
    const auto job = addJob(acme);
    const auto note = addDelivery(job, [](QrnDesp& row) { row.despTo = "ACME"; });
    const auto invoice = addInvoice(job);
    const auto report = add<QrnNcr>([](QrnNcr& row) { row.supplier = "ACME"; });
    {
        // A second open workshop makes the rename fail. The block closes it again, so that the
        // next attempt is refused for the reference already taken, not for use by others.
        const Workshop elsewhere(app.workshop().folder());
        EXPECT_THROW(renameCompany(app, "ACME", "APEX"), InUse);
    }
    EXPECT_THROW(renameCompany(app, "ACME", "BARS"), BadEntry);
    EXPECT_EQ(fresh(job).nameRef, "ACME");

    renameCompany(app, "ACME", "APEX");
    // The reference sits in differently named fields, so each kind of record is checked by its own
    // field.
    for (const auto& ref :
         {fresh(acme).nameRef, fresh(job).nameRef, fresh(note).despTo, fresh(invoice).billTo, fresh(report).supplier})
        EXPECT_EQ(ref, "APEX");
    EXPECT_EQ(fresh(bars).nameRef, "BARS");
}

TEST_F(CompaniesTest, ThePickerGivesTheCompanyFound)
{
    std::optional<QrnNm> picked;
    // GONE does not exist, so the picker starts on ACME. The result is assigned only when
    // pickCompany returns, after the selection has closed it.
    user.opens([&] { picked = pickCompany(app, "GONE"); });
    EXPECT_EQ(user.grid().cell("Ref."), "ACME");
    user.type("Find", "baz").press("Select Company");
    EXPECT_EQ(picked.value().nameRef, "BARS");
}

} // namespace
} // namespace qv
