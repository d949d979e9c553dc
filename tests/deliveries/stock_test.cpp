// The stock list, its pickers and the locations.
#include "deliveries/deliveries.h"
#include "deliveries/stock.h"
#include "library/colours.h"
#include "support/form_test.h"
#include "support/sheet_reader.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Works through the stock list, the forms that open from it and the upkeep of locations, and
// compares the screen with the stored rows. Every test starts with BOLT and PART-001, each with 5
// in YARD and no sub-location, and the list opens on BOLT. The same links object is passed each
// time the list is opened. Several tests change a row behind an open form, to show that the form
// writes what the user changed and no more.
struct StockList : FormTest {
    QrnStock addPart(const QString& number, const QString& revNo = {})
    {
        return store().insert(QrnStock{.clientDrg = number, .revNo = revNo, .stock = 5, .location = "YARD"});
    }
    User& open()
    {
        return user.opens([this] { showStock(app, links); }).in("SHOWSTOCK");
    }

    JobLinks links;
    QrnStock bolt = addPart("BOLT");
    QrnStock part = addPart("PART-001");
};

TEST_F(StockList, AListStartsOnThePartOrTheFirstThatBeginsSo)
{
    addPart("PART-001", "B");
    addPart("PART-002", "A");
    // The exact part wins. If its revision is missing, the first revision of that number is taken,
    // so PART-001 with Z gives the one without a revision. A beginning such as PA is enough, and
    // the revision is then ignored. An empty number finds nothing, even with a revision.
    const std::pair<PartKey, const char*> cases[] = {{{"PART-001", "B"}, "PART-001B"},
                                                     {{"PART-002", ""}, "PART-002A"},
                                                     {{"PART-001", "Z"}, "PART-001"},
                                                     {{"PA", "B"}, "PART-001"},
                                                     {{"NUT", ""}, ""},
                                                     {{"", "B"}, ""}};
    for (const auto& [wanted, found] : cases) {
        // An empty row stands for no result, so it compares equal to the empty text in the table.
        const QrnStock nearest = nearestPart(store(), wanted).value_or(QrnStock());
        EXPECT_EQ(nearest.clientDrg + nearest.revNo, found);
    }
}

TEST_F(StockList, PassingThroughABoxPutsNoOldValueBack)
{
    open().grid().type("Location", "bay").type("In Stock", 1234567.5_d);
    EXPECT_EQ(user.reads("Location"), "BAY");
    user.click("Notes");
    // The boxes on screen still hold the old notes and sub-location. Tabbing through them without
    // typing must not write those back over the new values.
    change(bolt, [](QrnStock& row) {
        row.notes = "Recounted";
        row.subLoc = "B2";
    });
    user.tab().tab().tab();
    EXPECT_EQ(fresh(bolt).location + fresh(bolt).subLoc + fresh(bolt).notes, "BAYB2Recounted");
    EXPECT_EQ(fresh(bolt).stock, 1234567.5_d);

    // Notes of blanks alone are stored as empty. An empty location is refused: the cursor stays in
    // the box, and after the escape BAY is still stored.
    user.type("Notes", "  ").type("Location", "").tab();
    EXPECT_EQ(user.cursor(), "Location");
    user.escape();
    EXPECT_EQ(fresh(bolt).location + fresh(bolt).notes, "BAY");
}

TEST_F(StockList, APartLeadsToItsNotesAndJobsAndIsRemembered)
{
    const QrnJob job = addJob(addCompany("ACME"));
    const QrnItem item = addItem(job, 9);
    // A later job of the same customer, so that the jump to ACM1 below cannot succeed merely by
    // opening on the newest job.
    addJob(store().get<QrnNm>(CompanyRef("ACME")));
    // Note 1 gets one line, note 2 two and note 3 none. At 3 a line, the 9 ordered are used up.
    for (const int lines : {1, 2, 0}) {
        const QrnDesp note = addDelivery(job);
        for (int count = 0; count < lines; ++count)
            addDeliveryLine(note, item, 3);
    }
    // BOLT has no deliveries, so the jump has no note to go to and the register opens on note 3,
    // the newest.
    open().press("Deliveries").press("Jump to Delivery Note");
    EXPECT_EQ(user.grid().cell("Del. No."), "3");
    user.escape().escape().grid().select("PART-001");
    user.press("Deliveries").in("STOCKDESP");
    // The newest note comes first, while the lines within a note stay in their own order.
    EXPECT_THAT(user.grid().column("Del. Note No."), ElementsAre("2", "2", "1"));
    EXPECT_THAT(user.grid().column("Item"), ElementsAre("001", "002", "001"));
    user.escape().press("Jobs").in("STOCKJOB").press("Jump to Job Details");
    EXPECT_EQ(user.grid("Jobs").cell("W.O.N."), "ACM1");
    user.escape().escape().escape();

    // The list was closed on PART-001 and must open there again, not on its first row.
    EXPECT_EQ(open().grid().cell("Part No."), "PART-001");
    EXPECT_THAT(user.press("Preview").readsPreview(), HasSubstr("BOLT YARD 5"));
    user.press("Spreadsheet").answer("Create and view as Excel Sheet", Yes, "Export");
    EXPECT_THAT(readSheet(desktop.opened.last()).at(0),
                ElementsAre("CLIENTDRG", "REVNO", "STOCK", "ONORDER", "ALLOCATED", "LOCATION", "SUBLOC", "FLAG"));
    user.press("Delete Stock Item").answer("Are you Sure", Yes, "Delete Stock Item");
    EXPECT_THAT(user.grid().column("Part No."), ElementsAre("PART-001"));
}

TEST_F(StockList, OnlyASubLocationOfThePartsLocationCanBePicked)
{
    store().insert(QrnSubloc{.location = "BAY", .subLoc = "B1"});
    store().insert(QrnSubloc{.location = "YARD", .subLoc = "Y1"});
    open().press("Sub-Locations").in("PICKSUBLOC");
    // The picker starts on the sub-location that fits BOLT's YARD, passing over B1, which belongs
    // to BAY.
    EXPECT_EQ(user.grid().cell("Sub-Location"), "Y1");
    // A sub-location of another place is shown in grey and can be looked at, but the button to
    // take it is off.
    EXPECT_EQ(user.grid().select("B1").colour(), colour::rejectedGrey);
    EXPECT_FALSE(user.canUse("Select"));
    user.grid().select("Y1");
    user.press("Select").escape();
    EXPECT_EQ(fresh(bolt).subLoc, "Y1");
}

TEST_F(StockList, LocationsAreAddedAndDeletedWithCare)
{
    // A part without a location. There are no locations yet, so the four buttons pressed next have
    // nothing to work on and must leave the form as it is, with this part not shown.
    store().insert(QrnStock{.clientDrg = "NOWHERE"});
    user.opens([this] { editStockLocations(app); });
    user.press("Add Sub-Location").press("Delete Location").press("Delete Sub-Location").press("Show Stock");
    user.in("LCODES").press("Add Location").press("Save").sees("You Must Complete the Location", "Problem");
    // The location is typed in small letters and kept as YARD. The second dialog is saved without
    // typing, which shows that it opens with the existing location in it.
    user.type("Location", "yard").press("Save").press("Add Location").press("Save");
    user.sees("Sorry - Location Already exists", "Error").escape();
    user.press("Add Sub-Location").press("Save").sees("You Must Complete the Sub-Location");
    user.type("Sub-Location", "y1").press("Save").press("Add Sub-Location").press("Save");
    user.sees("Sorry - Sub-Location Already exists", "Error").escape();
    EXPECT_EQ(user.grid("Locations").cell("Sub"), "sublocs");
    // Both parts in YARD have no sub-location, so there is nothing at Y1 until PART-001 is moved
    // there.
    user.press("Show Stock").sees("There is no stock at this location");

    change(part, [](QrnStock& row) { row.subLoc = "Y1"; });
    // Deleting goes from the inside out: the stock at Y1 must go first, then Y1, then YARD.
    user.press("Delete Location").sees("you must delete the sub-locations first");
    user.press("Delete Sub-Location").sees("There is stock at this location");
    EXPECT_EQ(user.grid("Sub-Locations").cell("Stk"), "stock");
    EXPECT_THAT(user.press("Show Stock").grid().column("Part"), ElementsAre("PART-001"));
    store().erase(part);
    user.escape().press("Delete Sub-Location").answer("Delete Sub-Location [Y1        ]", Yes);
    user.press("Delete Location").answer("Delete Location [YARD      ]", Yes);
    EXPECT_TRUE(all<QrnLocation>().empty());
}

} // namespace
} // namespace qv
