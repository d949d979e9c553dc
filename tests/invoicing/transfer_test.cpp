// Invoices on their way between installations.
#include "invoicing/invoicing_test.h"
#include "invoicing/transfer.h"
#include "invoicing/transfer_file.h"

#include <QProcess>

namespace qv {
namespace {

struct Transfer : InvoicingTest {
    Transfer() { app.workstation.exptPath = makeFolder(folder / "OUT"); }

    User& import(const QString& name)
    {
        return user.type("File Name", name).press("Import Data").answer("Import Invoices from [", Yes);
    }
    User& openImport()
    {
        // Imports read from the folder that exports go to, where the tests also write their own
        // files.
        app.workstation.acctLocation = app.workstation.imptPath = app.workstation.exptPath;
        return openRegister().press("Import Invoices").in("IMPTBILLS");
    }

    // The name ends in today's date, so a second export on the same day meets the same file.
    const QString name = "QUERNVALE-SHOP      -20240515";
    const QString path = folder / "OUT/" + name + ".DBF";
};

TEST_F(Transfer, ASecondExportAddsToTheDaysFileWhichAnotherProgramCanRead)
{
    sendBills(app);
    EXPECT_TRUE(readTransferFile(app, path).empty());
    addBill(7, "", [](QrnBill& row) { row.totalInv = 1234.5_d; });
    QrnBill credit = addBill(9, "C");
    openRegister().press("Export Invoices").answer(name + "]", Yes, "Export").sees("Done", "Export Completed");
    addBill(8);
    change(credit, [](QrnBill& row) { row.contact = "Zoë"; });
    // Takes the export mark off the credit note, so that it goes out again with invoice 8. Its
    // record is replaced, not repeated: the file ends with three records, and the new contact is
    // in the one for 9.
    user.grid().click("Expt");
    user.press("Export Invoices").answer(name, Yes).sees("Done");

    // A reader independent of this program checks the file. Its first line gives the version, the
    // record length and the number of fields. ascii() turns ë into \xeb, so the output does not
    // hang on the encoding of the process. FLAG is False in the file although the store has marked
    // the documents as sent.
    QProcess reader;
    reader.start("/usr/bin/python3", {"-c", R"(
import dbfread, sys
table = dbfread.DBF(sys.argv[1])
print(table.header.dbversion, table.header.recordlen, len(table.fields))
for row in table:
    print(*(ascii(str(row[name])) for name in ('BILLNO', 'DATERAISED', 'CONTACT', 'TOTALINV', 'BILLTYPE', 'FLAG')))
)",
                                      path});
    reader.waitForFinished();
    EXPECT_EQ(reader.readAllStandardOutput().toStdString(), "3 197 18\n"
                                                            "'       7' '2024-05-15' '' '1234.5' '' 'False'\n"
                                                            "'       8' '2024-05-15' '' '0.0' '' 'False'\n"
                                                            "'       9' '2024-05-15' 'Zo\\xeb' '0.0' 'C' 'False'\n");
    EXPECT_FALSE(store().any(QrnBill::byKey().where(&QrnBill::flag, false)));
}

TEST_F(Transfer, NothingIsMarkedWhenTheFileCannotBeWritten)
{
    addBill(1);
    // This folder is not created, so the writing fails. The flag must then stay off, or the
    // invoice would be left out of the next export.
    app.workstation.exptPath = folder / "GONE/";
    openRegister().press("Export Invoices").answer(name, Yes).sees("GONE", "Problem").in("INVOICES");
    EXPECT_FALSE(bill(1).flag);
}

TEST_F(Transfer, AnImportReplacesWhatItBroughtBeforeButNotADocumentRaisedHere)
{
    // Invoice 1 is unflagged and so counts as raised here: it keeps its total of 0 and is
    // reported. Invoice 2 is flagged, so its total becomes 6, but its notes stay. Invoice 3 is new
    // and arrives flagged.
    addBill(1);
    addBill(2, "", [](QrnBill& row) {
        row.flag = true;
        row.notes = "Chased";
    });
    writeTransferFile(app, path,
                      {{.billNo = no(1), .totalInv = 5}, {.billNo = no(2), .totalInv = 6}, {.billNo = no(3)}});
    openImport();
    import(name).sees("Found [3] Invoices to import").sees("same numbers:\n1", "Problem").sees("Import Complete");
    EXPECT_EQ(bill(1).totalInv, 0);
    EXPECT_EQ(bill(2).totalInv, 6);
    EXPECT_EQ(bill(2).notes, "Chased");
    EXPECT_TRUE(bill(3).flag);
    EXPECT_FALSE(user.escape().grid().headings().contains("Expt"));
}

TEST_F(Transfer, AFileThatIsMissingHeldDamagedOrForeignChangesNothing)
{
    writeTransferFile(app, path, {{.billNo = no(1)}, {.billNo = no(77777), .dateRaised = today}});
    const QByteArray sound = readFile(path);
    openImport().type("File Name", "none").press("Import Data").sees("does not exist", "Problem");
    {
        // The lock lasts for this block, since the cases after it need the file free.
        const auto held = FileLock::take(path, FileLock::Exclusive);
        import(name).sees("is in use", "Problem");
    }
    // Works on a copy, because replace changes the array in place. Each replacement is eight bytes
    // for eight, so the layout of the file holds and just the content is wrong.
    const auto with = [&](const char* before, const char* after) { return QByteArray(sound).replace(before, after); };
    // The 20 bytes of text repeated 2000 times make 40,000, so that file is refused for what it
    // holds and not for being short.
    const std::pair<QByteArray, const char*> spoilt[] = {
        {sound.chopped(20), "is damaged"},
        {sound.left(100), "is damaged"},
        {"", "is damaged"},
        {QByteArray("Not a table at all. ").repeated(2000), "not an invoice transfer file"},
        {with("20240515", "2024xx15"), "is damaged"},
        {with("TOTALVAT", "TOTALTAX"), "lacks the field TOTALVAT"},
        {with("   77777", "../../77"), "not a whole number"},
        {with("   77777", "77777   "), "not a whole number"}};
    for (const auto& [bytes, message] : spoilt) {
        writeFile(path, bytes);
        import(name).sees(message, "Problem").in("IMPTBILLS");
    }
    // Where just the second document's number or date is spoilt, invoice 1 is still sound, yet it
    // is not stored either: one bad record refuses the whole file.
    EXPECT_TRUE(all<QrnBill>().empty());
}

} // namespace
} // namespace qv
