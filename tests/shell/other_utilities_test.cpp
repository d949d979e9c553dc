/*
 * Checks the Reports menu and the utilities form against an App that the fixture holds, with no
 * run of the whole program. The form is given a set of openers, and a test can replace some of
 * them by stubs before it calls open(). Effects are read where they should land: on the form
 * through user, in app, in the saved workstation file, or among what the desktop was asked to
 * open.
 */
#include "platform/forms/form.h"
#include "shell/forms/other_utilities.h"
#include "support/shell_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

TEST_F(ShellTest, SchedulingReportsAreOfferedOnlyWithFullScheduling)
{
    user.press("Reports").in("REPT01").turnTo("Analysis Reports").turnTo("Scheduling Reports");
    EXPECT_FALSE(user.has("Job Schedule Report"));
    user.escape();
    // Changed between two openings of the form, so the report appears because the setting is
    // looked at again.
    app.changeSetting(&Settings::simplePlan, false);
    user.press("Reports").turnTo("Scheduling Reports");
    EXPECT_TRUE(user.has("Job Schedule Report"));
}

struct OtherUtilities : FormTest {
    User& open()
    {
        // Hands the form the fixture's own openers, so stubs have to be in place before this call.
        return user.opens([this] { showOtherUtilities(app, anyForm, utilities); }).in("OTHUTILS");
    }
    // Reads the settings file into a fresh Workstation, so a value found here was written to disk
    // and is not just held in app.workstation.
    Workstation stored()
    {
        Workstation workstation(app.places);
        workstation.readIniFile(desktop.printerNames());
        return workstation;
    }

    // A stub with nothing but a way out. Arriving in ANYFORM proves that a button ran its opener.
    Opener anyForm = [](App&) {
        Form form("ANYFORM", "Any");
        form.layOut(Form::Buttons{form.quit()});
        form.run();
    };
    Utilities utilities = allUtilities();
};

TEST_F(OtherUtilities, AViewOnlyRunCanChangeNoData)
{
    // The stubs keep the real utilities out of the test, which is about whether the form lets a
    // button be used.
    utilities.exportBaseData = utilities.importBaseData = utilities.restore = utilities.compact = anyForm;
    utilities.importExpendedHours = utilities.backUp = utilities.onlineUpdate = anyForm;
    utilities.accountsLocation = utilities.machines = anyForm;
    app.makeViewOnly();
    open();
    for (const char* button :
         {"Change WorkShop Details", "Export Base Data", "Import Base Data", "Restore Data", "Save Settings",
          "Compact Database", "Import 'Expended Hours'", "Location of Sage Accounts Data", "Machines"})
        EXPECT_FALSE(user.canUse(button)) << button;
    // The on-line check still opens in a view-only run, and Back-Up Data is likewise not among the
    // refused buttons.
    user.press("Check On-line for Updates").in("ANYFORM").escape();
    EXPECT_EQ(user.cursor(), "Back-Up Data");
}

TEST_F(OtherUtilities, AccountsButtonsFollowTheFoldersWhenTheirPageComesToTheFront)
{
    // Sets the folder without opening a form, so the Sage page stays in front and still lacks Read
    // Sage Customers right after the press. The button is there once the test has turned to Import
    // and back.
    utilities.accountsLocation = [this](App& running) { running.workstation.acctLocation = folder / "ACCOUNTS/"; };
    app.workstation.exptPath.clear();
    EXPECT_FALSE(open().has("Location To Import Data From"));
    EXPECT_FALSE(user.press("Location of Sage Accounts Data").has("Read Sage Customers"));
    EXPECT_TRUE(user.turnTo("Import").has("Location To Import Data From"));
    EXPECT_FALSE(user.turnTo("Sage").has("Export Invoices to Sage"));
    // Nothing here makes the ACCOUNTS folder, so reading must end in a message and leave the form
    // open.
    user.press("Read Sage Customers").sees("Sales.DTA not found!").in("OTHUTILS");

    // The export folder governs Export Invoices as the accounts folder governs reading. Turning to
    // Libraries and back is what brings the page up to date.
    app.workstation.exptPath = folder.path();
    EXPECT_TRUE(user.turnTo("Libraries").turnTo("Sage").has("Export Invoices to Sage"));
}

TEST_F(OtherUtilities, PrintersAndTicksAreKept)
{
    // Answering No leads to a choice among the printers, while Yes stores the word DEFAULT in
    // place of a printer's name.
    open().press("Select Default Printer").answer("'Windows DEFAULT' Printer", No);
    user.choose("Printer", "Label Printer").press("OK");
    EXPECT_EQ(stored().printerName, "Label Printer");
    user.press("Select Default Printer").answer("'Windows DEFAULT' Printer", Yes);
    EXPECT_EQ(stored().printerName, "DEFAULT");

    user.press("Select PDF Printer").press("OK");
    EXPECT_EQ(stored().acrobat, pdfFilePrinter);
    // With a PDF printer already set, the same button offers to clear it.
    user.press("Select PDF Printer").answer("Clear the PDF Printer", Yes);
    EXPECT_EQ(stored().acrobat, "");

    // The two ticks are kept in different places: the first is read from the workstation file, the
    // second from app.
    user.tick("Hide Scheduling Notes").tick("Allow Job Item Renumbering");
    EXPECT_TRUE(stored().hideSchedNotes);
    EXPECT_TRUE(app.jitemRenumbOk);
}

TEST_F(OtherUtilities, SavedDefaultsAreAnnouncedOnlyWhenAllWereWritten)
{
    addCompany("ACME");
    const QString templates = app.templatesFolder();
    // A folder that bears the name of the table file stops that file from being written, so saving
    // must report QRNPJ and not announce success.
    const QString obstacle = makeFolder(templates + "QRNPJ.DBF");
    open().press("Save Settings").answer("as defaults for new WorkShops", Yes).sees("Unable to save QRNPJ in");

    QDir(obstacle).removeRecursively();
    user.press("Save Settings").answer("as defaults for new WorkShops", Yes).sees("Saved WorkShop Settings", "Ok");
    // The company added above shows that the rows are the workshop's own. The count of four files
    // shows that the failed attempt left nothing extra behind.
    EXPECT_THAT(templateRows<QrnNm>(templates), ElementsAre(testing::Field(&QrnNm::nameRef, "ACME")));
    EXPECT_EQ(templateRows<QrnPm>(templates).size(), all<QrnPm>().size());
    EXPECT_EQ(filesMatching(templates, "*").size(), 4);
}

TEST_F(OtherUtilities, RegistryFilesAreOfferedOnceAndTheHistoryNeedsASite)
{
    open().press("Fix Registry for Logos").press("Fix Registry for Logos");
    user.press("Show Modification History").sees("No web site has been set");
    app.workstation.site = "http://maker.example";
    user.press("Show Modification History");
    // Both presses of the registry button account for two entries and the web page for the third.
    // The attempt without a site opened nothing.
    ASSERT_EQ(desktop.opened.size(), 3);
    EXPECT_THAT(desktop.opened[1].toStdString(), EndsWith("Paint.Picture.reg"));
    EXPECT_EQ(desktop.opened[2], "http://maker.example/QuernvaleModLog.html");
}

} // namespace
} // namespace qv
