// The export to the accounts package, and its settings.
#include "invoicing/invoicing_test.h"
#include "library/app_form.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Takes invoices and credit notes from the review form to the file for the accounts package, with
// a made-up package folder in place of the real one. The constructor points the workstation at
// that folder and at an output folder, and gives the package three customers and no transactions.
// Tests then add documents, open the review from a small launcher form and compare the grid, the
// messages or the bytes of the file. The transactions are read when the review opens and again at
// the export, so changing the package's files in between alters the outcome.
struct AccountsExport : InvoicingTest {
    AccountsExport()
    {
        app.workstation.acctLocation = package.folder;
        app.workstation.exptPath = makeFolder(folder / "OUT");
        package.writeCustomers({{"ACME", "Acme Ltd"}, {"BOLT", "Bolt & Co"}, {"PARENT", "Parent plc"}});
        package.writeTransactions({});
    }

    QrnBill addPriced(int number, const More<QrnBill>& more = {})
    {
        // The totals are set directly, without any lines. The caller's change comes last, so it
        // can replace them, as the credit note with no VAT does.
        return addBill(number, "", [&](QrnBill& row) {
            row.totalNet = 12.5_d;
            row.totalVat = 2.5_d;
            if (more)
                more(row);
        });
    }
    User& start()
    {
        return user.opens([this] {
            // The launcher stays open under the export, so a test can see where the user ends up
            // and can press Export a second time.
            AppForm launcher(app, "LAUNCHER", "Launcher");
            launcher.layOut(launcher.button("Export", [this] { exportToAccounts(app, {}); }));
            launcher.run();
        });
    }
    User& openReview() { return start().press("Export").in("REVWEXPT"); }

    // The name ends with the fixed date of the tests, 15 May 2024.
    const QString path = folder / "OUT/quernvale20240515.csv";
};

TEST_F(AccountsExport, OffersThisYearsDocumentsThatAreNotInTheAccounts)
{
    // The company has no name of its own. Opening the review fills it in from the package, in
    // capitals.
    addCompany("PARENT", "C", [](QrnNm& row) { row.name = {}; });
    addCompany("BOLT", "C", [](QrnNm& row) { row.sageRef = "CLOSED"; });
    app.changeSetting(&Settings::earliestExport, today - 10);
    // The earliest date is itself left out: a document of that day is not offered, one of the day
    // after is.
    addPriced(1, [](QrnBill& row) { row.dateRaised = today - 10; });
    addPriced(2, [](QrnBill& row) { row.dateRaised = today - 9; });
    addPriced(3);
    addPriced(4, [](QrnBill& row) { row.billTo = "PARENT"; });
    addPriced(5, [](QrnBill& row) { row.nameRef = "BOLT"; });
    addBill(6);
    package.writeTransactions({{"ACME", "3"}, {"BOLT", "2"}});

    // Document 3 is in the accounts already. Number 2 is there under BOLT but belongs to ACME
    // here, so it stays. Number 5, with an unknown account, and number 6, without a value, come
    // ahead of the others.
    EXPECT_THAT(openReview().grid().column("Ref. No."), ElementsAre("5", "6", "2", "4"));
    EXPECT_EQ(user.reads("Notes:"), "Customer not matched to a Sage Account");
    EXPECT_EQ(store().get<QrnNm>("PARENT").name, "PARENT PLC");

    package.writeTransactions({{"ACME", "2"}});
    // Reprocess reads the package again, so number 2 is now found under ACME and is marked as
    // already there.
    EXPECT_THAT(user.press("Reprocess").press("Preview").readsPreview(),
                AllOf(HasSubstr("Account Reference Problem"), HasSubstr("Transaction Already in SAGE"),
                      HasSubstr("Zero Value Transaction"), HasSubstr("Nominal Account Problem")));
    user.press("Export to SAGE").answer("still needing attention", Yes).sees("does not seem to be any data!", "Done");
}

TEST_F(AccountsExport, TheTransactionFileIsExactToTheByte)
{
    // Holds what could break a line of the file: a quote, a line end, a character outside ASCII
    // and a control character.
    addPriced(99, [](QrnBill& row) { row.custPo = "3\" bar\r\nfor £5\x1a"; });
    addPriced(100, [](QrnBill& row) {
        row.billType = "C";
        row.totalVat = 0;
        row.dateRaised = Date(2024, 5, 2);
    });
    addPriced(12);
    // The dates in the file must stay day first, whatever format the screen uses.
    app.changeSetting(&Settings::dateFormat, "US");
    app.reloadSettings();
    openReview().grid().select("12").click("Excl");

    // A folder that is not there makes the writing fail. The review stays open, so the same export
    // succeeds once the folder is put right.
    app.workstation.exptPath = folder / "GONE/";
    user.press("Export to SAGE").sees("GONE", "Problem").in("REVWEXPT");
    app.workstation.exptPath = folderOf(path);
    user.press("Export to SAGE").sees("Export Completed to :", "Done").in("LAUNCHER");
    // Number 12 was excluded and is absent. The quote is doubled, the line end becomes one space,
    // the pound sign is the single byte A3 and the control character is dropped. The literal is
    // split after that byte because the 5 would otherwise be read as part of the escape.
    EXPECT_EQ(readFile(path).toStdString(),
              "\"SC\",\"ACME\",\"4000\",\"\",02/05/2024,\"100\",\"PO-1\",12.50,\"T1\",0.00\r\n"
              "\"SI\",\"ACME\",\"4000\",\"\",15/05/2024,\"99\",\"3\"\" bar for \xa3"
              "5\",12.50,\"T1\",2.50\r\n");
}

TEST_F(AccountsExport, TheBlackListHoldsAndTheUserIsAskedWhenTheTransactionsCannotBeRead)
{
    addPriced(1);
    addPriced(2);
    openReview().grid().click("Excl");
    user.press("'Black-List'").answer("MANUAL IMPUT MADE", Yes).sees("Done: 1 Items 'Black-Listed' out of 1 Items");

    eraseFile(package.folder + "HEADER.DTA");
    // Document 1 stays out when the review is opened again, so the black list is stored and not
    // just kept in the form.
    user.escape().press("Export").sees("Header.DTA not found!");
    EXPECT_THAT(user.grid().column("Ref. No."), ElementsAre("2"));
    // Without all the transactions, a document might go to the accounts twice, so the user
    // decides. No leaves no file.
    user.press("Export to SAGE").sees("Header.DTA not found!").answer("could not be read to their end", No);
    EXPECT_FALSE(fileExists(path));

    eraseFile(package.folder + "SALES.DTA");
    package.writeTransactions({{"ACME", "2"}});
    // Stopping the reading leads to the same question as a missing file, and Yes exports in spite
    // of it.
    user.press("Export to SAGE").pressWhileWorking("Stop").sees("Sales.DTA not found!").sees("was stopped");
    user.answer("could not be read to their end", Yes).sees("Export Completed to :");
}

TEST_F(AccountsExport, OnlyOneUserExportsAtATime)
{
    // A second Workshop on the same folder acts as another user. Its claim is kept in a variable
    // so that it lasts to the end of the test.
    Workshop other(app.workshop().folder());
    const auto claim = other.claim(Claim::AccountsExport);
    start().press("Export").sees("Unable to Get Exclusive Access", "problem").in("LAUNCHER");
}

TEST_F(AccountsExport, VersionsThatCannotBeReadCannotBeChosen)
{
    user.opens([this] { editAccountsLocation(app); }).in("SAGELOC");
    EXPECT_EQ(user.reads("Sage A/C Version"), "12");
    user.choose("Sage A/C Version", "2024").choose("Sage A/C Version", "2022").press("Save");
    // The stored text is ten characters wide and aligned to the right, so the spaces count in the
    // comparison.
    EXPECT_EQ(getDescByRef(store(), "0", "SV"), "        30");
}

TEST_F(AccountsExport, ThePickerFindsByTheBeginningOfAReference)
{
    std::vector<QString> picked;
    user.opens([&] {
        readAccountsCustomers(app);
        // The picker opens three times, and the lines below serve it in turn. It starts on BOLT,
        // which is taken at once. GONE is unknown, and "pa" finds PARENT in small letters. In the
        // last, "x" matches nothing, so Select returns no reference.
        for (const char* current : {"BOLT", "GONE", ""})
            picked.push_back(pickSageRef(app, current).value_or("none"));
    });
    user.in("PICKSAGEREF").press("Select");
    user.type("Find", "x").type("Find", "pa").press("Select");
    user.type("Find", "x").press("Select");
    EXPECT_THAT(picked, ElementsAre("BOLT", "PARENT", "none"));
}

} // namespace
} // namespace qv
