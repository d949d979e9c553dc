// Handing spreadsheets and other files to the desktop.
#include "library/opening.h"
#include "library/spreadsheets.h"
#include "support/refusals.h"
#include "support/sheet_reader.h"
#include "support/workshop_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

using Spreadsheets = WorkshopTest;

TEST_F(Spreadsheets, ATableReplacesTheEarlierOneUnlessThatIsOpen)
{
    const QString path = app.places.temporary + "LIST.XLS";
    showSpreadsheet(app, "LIST.XLS", Sheet({"FIRST"}));
    showSpreadsheet(app, "LIST.XLS", Sheet({"SECOND"}));

    // The lock is held to the end of the test, as if a spreadsheet program had the file open, so
    // both calls below run into it.
    const auto openElsewhere = FileLock::take(path, FileLock::Exclusive);
    EXPECT_EQ(refusalOf([&] { showSpreadsheet(app, "LIST.XLS", Sheet({"THIRD"})); }),
              "Unable to delete existing spreadsheet - you may already have it open.\r\n[" + path + "]");
    // The caller's own message is used in place of the standard one.
    EXPECT_EQ(refusalOf([&] { clearSpreadsheet(app, "LIST.XLS", "In use"); }), "In use");
    EXPECT_THAT(desktop.opened, ElementsAre(path, path));
    // The refused third table has neither touched the file nor reached the desktop.
    EXPECT_EQ(readSheet(path), SheetRows{{"SECOND"}});
}

TEST_F(Spreadsheets, AWorkbookNeverReplacesAnother)
{
    showWorkbook(app, "Job A/1", Sheet({"FIRST"}));
    showWorkbook(app, "Job A/1", Sheet({"SECOND"}));

    const QString stem = app.places.temporary + "Job A%2F1";
    // The slash becomes %2F, and the second workbook gets a number because the first file is still
    // there.
    EXPECT_THAT(desktop.opened, ElementsAre(stem + ".xlsx", stem + " (2).xlsx"));
    EXPECT_EQ(readSheet(desktop.opened.first()), SheetRows{{"FIRST"}});
}

TEST_F(Spreadsheets, WhatCannotBeOpenedIsRefused)
{
    // A missing file is refused before the desktop is asked, so it does not appear in opened.
    EXPECT_EQ(refusalOf([&] { browser(app, "/no/such.pdf"); }), "Unable to locate the web page:/no/such.pdf");
    browser(app, "https://example.org/log.html");
    desktop.canOpen = false;
    EXPECT_THROW(showSpreadsheet(app, "LIST.XLS", Sheet({"A"})), Refusal);
    EXPECT_THAT(desktop.opened, ElementsAre("https://example.org/log.html"));
}

} // namespace
} // namespace qv
