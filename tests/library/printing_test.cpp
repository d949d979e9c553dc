// Printing as every area does it: the stationery, where the pages go, and choosing printers.
#include "library/printing.h"
#include "support/form_test.h"
#include "support/refusals.h"

namespace qv {
namespace {

using namespace testing;

// Runs print as a user would meet it, with dialogs answered through user, and keeps either its
// result or the text of its refusal for the test to look at.
class Printing : public FormTest {
protected:
    Printing() { addCompany("ACME", "S"); }

    /// In a layout of the workshop's own.
    Printout printoutOf(const QByteArray& json, ReportRows rows = {}, NamedValues values = {})
    {
        // Each call overwrites the same own.json, so the workshop has one layout of its own at a
        // time.
        writeFile(app.workshop().folder() + "own.json", json);
        return {.layout = "listing", .rows = rows, .values = values, .name = "Order 4/2", .workshopLayout = "OWN"};
    }

    Printout letter() { return printoutOf(R"({"opening": "Dear Sir"})"); }

    User& prints(Output where, const Printout& printout)
    {
        // Clearing the last result keeps a refused print from looking like the one before it.
        done.reset();
        // The lambda copies its arguments because callers pass temporaries and go on answering
        // dialogs after this function has returned.
        return user.opens([=, this] { refusal = refusalOf([&] { done = print(app, where, printout); }); });
    }

    QStringList printersUsed() const
    {
        QStringList names;
        for (const PrintedJob& job : desktop.printed)
            names << job.printer;
        return names;
    }

    // Empty when print was refused or has not come back, false when the user cancelled, true when
    // the output was made.
    std::optional<bool> done;
    QString refusal;
};

TEST_F(Printing, ADocumentHasItsBrandsLetterheadAndTheWorkshopsCaptions)
{
    add<QrnPj>([](QrnPj& brand) { brand.projectNo = "GEARS", brand.projTitle = "Northern Gears"; });
    // The address has a line break at its end as well as between its lines; the letterhead joins
    // the lines with a comma and drops the last break.
    store().update(store().get<QrnNm>(ownCompany), [](QrnNm& own) { own.invAddress = "Unit 4\r\nKeighley\r\n"; });
    // FORM in the layout is the code 17, and the footer shows this row's paramText1 rather than
    // its description.
    addCode(designator::qaForms, "17", "Purchase Order Form", [](QrnPm& row) { row.paramText1 = "QF17 Issue 2"; });
    app.changeSetting(&Settings::labelPartNo, "Pattern");
    Printout order = printoutOf(R"json({
        "use": "document",
        "let": {"TITLE": "Purchase Order", "DOCNO": 42, "FORM": "17", "TO_ADDRESS": "{getinvaddressbyref(NAMEREF)}"},
        "parts": {"references": {"fields": [["Date", "{TODAY}"]]}},
        "table": [["{LABELPARTNO}", "{PART}"]]})json",
                                {{{"PART", "Shaft"}}}, {{"NAMEREF", "ACME"}, {"BRAND", "GEARS"}});

    EXPECT_THAT(prints(Output::Preview, order).readsPreview(),
                AllOf(HasSubstr("Unit 4, Keighley"), HasSubstr("No. 42"), HasSubstr("ACME Ltd"),
                      HasSubstr("Date 15/05/2024"), HasSubstr("Pattern\nShaft"),
                      HasSubstr("QF17 Issue 2 Northern Gears Page 1 of 1"), Not(HasSubstr("TEST ENGINEERING"))));

    // A brand without a record is no error: the letterhead goes back to the workshop's name, which
    // the branded preview had to leave out.
    order.values["BRAND"] = "DELETED";
    EXPECT_THAT(prints(Output::Preview, order).readsPreview(), HasSubstr("TEST ENGINEERING"));
}

TEST_F(Printing, TheBuiltInLayoutServesWhileTheWorkshopHasNoneOfItsOwn)
{
    // No own.json has been written yet, so the named workshop layout is missing and the built-in
    // listing is used.
    prints(Output::Printer, {.layout = "listing", .values = {{"TITLE", "Codes"}}, .workshopLayout = "OWN"});
    EXPECT_THAT(desktop.printed.at(0).text(), AllOf(HasSubstr("Codes"), HasSubstr("Printed 15/05/2024 12:00")));

    // A layout that exists but cannot be read is refused by file name and does not fall back to
    // the built-in one, so the count of printed jobs stays at 1.
    prints(Output::Printer, printoutOf("{ nonsense"));
    EXPECT_THAT(refusal.toStdString(), HasSubstr("own.json"));
    EXPECT_THAT(desktop.printed, SizeIs(1));
}

TEST_F(Printing, ThePreviewTurnsPagesZoomsAndPrintsOnlyWhereItMay)
{
    const Printout listing = printoutOf(R"({"use": "listing", "table": [["Line", "{ROWNO}", 20], ["Part", "{PART}"]]})",
                                        ReportRows(100, {{"PART", "Drive shaft"}}), {{"TITLE", "Parts"}});
    prints(Output::Preview, listing).in("PREVIEW").press("Next Page");
    EXPECT_TRUE(user.shows("Page 2 of 3"));
    EXPECT_TRUE(user.press("Zoom In").shows("125%"));
    // The 100 rows fill three pages. End jumps to the last, where there is no next page to turn
    // to.
    EXPECT_TRUE(user.key(Qt::Key_End).shows("Page 3 of 3"));
    EXPECT_FALSE(user.canUse("Next Page"));
    EXPECT_TRUE(user.press("Whole Page").press("Previous Page").shows("Page 2 of 3"));
    // Printing from the preview asks for a printer first, and the preview is still open afterwards
    // until Esc. Page 2 is showing, yet the job contains page 3 as well.
    user.press("Print").in("PRINTER").press("OK").in("PREVIEW").escape();
    EXPECT_THAT(desktop.printed.at(0).text(), HasSubstr("Page 3 of 3"));

    EXPECT_FALSE(prints(Output::PreviewOnly, listing).has("Print"));
}

TEST_F(Printing, APrinterChosenForNowLastsUntilPdfOutputAndIsNotStored)
{
    desktop.printers << "PDF Driver";
    app.workstation.acrobat = "PDF Driver";
    // Esc in the printer dialog cancels the print, so this call adds nothing to the list of
    // printers used.
    prints(Output::ChosenPrinter, letter()).escape();
    EXPECT_EQ(done, false);

    prints(Output::ChosenPrinter, letter()).choose("Printer", "Label Printer").press("OK");
    // The chosen Label Printer serves its own job and the next plain one. The PDF job then goes to
    // PDF Driver and ends the choice, so the last job is back on Office Laser.
    for (const Output where : {Output::Printer, Output::Pdf, Output::Printer})
        prints(where, letter());
    EXPECT_THAT(printersUsed(), ElementsAre("Label Printer", "Label Printer", "PDF Driver", "Office Laser"));
    EXPECT_EQ(app.workstation.printerName, "DEFAULT");
}

TEST_F(Printing, TheWorkstationsPrintersAreKeptInItsSettingsFile)
{
    user.opens([this] { setPrinter(app); }).choose("Printer", "Label Printer").press("OK");
    // OK without choosing anything accepts the built-in PDF printer. The Cancel that follows must
    // not replace it with Office Laser.
    user.opens([this] { setAcrobatPrinter(app); }).press("OK");
    user.opens([this] { setAcrobatPrinter(app); }).choose("Printer", "Office Laser").press("Cancel");

    // A second App on the same folders knows only what was written to disk, so this shows the
    // choices were saved and not just held in memory.
    App nextRun(app.places, desktop);
    nextRun.readWorkstation();
    EXPECT_EQ(currentPrinter(nextRun), "Label Printer");
    EXPECT_EQ(nextRun.workstation.acrobat, pdfFilePrinter);
}

TEST_F(Printing, PdfOutputAsksForItsPrinterOnceAndTheBuiltInOneAsksWhereToSave)
{
    // No PDF printer is set yet, so the dialog comes up. Cancelling it stores nothing, which is
    // why the next call asks again.
    prints(Output::Pdf, letter()).in("PRINTER").escape();
    EXPECT_EQ(done, false);
    // OK keeps the built-in printer, which then asks for a file; an empty path counts as
    // cancelling. From here on the printer is not asked for again.
    prints(Output::Pdf, letter()).press("OK").picks("");
    EXPECT_EQ(done, false);
    prints(Output::Pdf, letter()).picks(folder / "missing/letter.pdf");
    EXPECT_FALSE(refusal.isEmpty());

    // The name is given without an ending and .pdf is added.
    prints(Output::Pdf, letter()).picks(folder / "letter");
    EXPECT_EQ(done, true);
    EXPECT_THAT(textOfPdf(readFile(folder / "letter.pdf")), HasSubstr("Dear Sir"));
    EXPECT_THAT(desktop.printed, IsEmpty());
}

TEST_F(Printing, APrinterThatFailsGivesTheAdvice)
{
    desktop.canPrint = false;
    prints(Output::Printer, letter());
    EXPECT_THAT(refusal.toStdString(), StartsWith("Quernvale is unable to print\r\nTHERE ARE A NUMBER"));
}

TEST_F(Printing, ForEmailThePdfFileGoesOnTheClipboardOrTheUserIsTold)
{
    copyPdfForEmail(app, letter());
    // The slash in the name Order 4/2 is written as %2F, since it would otherwise be taken for a
    // folder.
    ASSERT_THAT(desktop.clipboardFiles, ElementsAre(app.places.temporary + "Order 4%2F2.pdf"));
    EXPECT_THAT(textOfPdf(readFile(desktop.clipboardFiles[0])), HasSubstr("Dear Sir"));

    desktop.canCopyFiles = false;
    EXPECT_THROW(copyPdfForEmail(app, letter()), Refusal);
}

} // namespace
} // namespace qv
