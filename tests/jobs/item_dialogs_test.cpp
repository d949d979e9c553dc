/*
 * Drives the dialogs that add and modify a job's items as a user would, then reads the store to
 * see what was saved. A test puts in its records, opens the register and presses its way into a
 * dialog; where a save raises a question, its answer has to come next. Two tests change the item
 * while its dialog is open, so the save has to reckon with the stored record.
 */
#include "jobs/register_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

struct ItemDialogs : RegisterTest {
    /// Ten of part "PART-001" revision A, complete enough for either dialog to save.
    QrnItem addWhole(const QrnJob& to, const More<QrnItem>& more = {})
    {
        // Ten at 5 each; the totals expected below follow from that price.
        return addItem(to, 10, 5, [&](QrnItem& item) {
            item.notes = "Shaft";
            item.matlSpec = "EN8";
            item.revNo = "A";
            if (more)
                more(item);
        });
    }

    QrnStock addRevisionA(const QString& number, const Decimal& allocated = 0)
    {
        return store().update(addPart(number, 0, allocated), [](QrnStock& part) { part.revNo = "A"; });
    }

    void typeSerials(const QStringList& texts)
    {
        // The first text goes to row 0. An empty one is typed too, so it uses up a row.
        for (int row = 0; const QString& text : texts)
            user.grid("Serial").selectRow(row++).type("Serial", text);
    }

    std::vector<QString> serialsOf(const ItemNo& itemNo)
    {
        std::vector<QString> lines;
        // The number is compared as stored, right-aligned in three characters, so "  1 B2" is
        // identifier 1 with the text B2.
        for (const QrnIds& id : store().rows(QrnIds::byKey(job.job(), itemNo, idType::serial)))
            lines.push_back(id.idNo + " " + id.idDesc);
        return lines;
    }

    QrnJob job = addJob(acme);
};

TEST_F(ItemDialogs, ANewItemCopiesTheSelectedOneButNotItsProgress)
{
    addWhole(job, [](QrnItem& item) {
        item.itemNo = "998";
        item.delivered = 3;
        item.flag = true;
    });
    open().press("Add Item").type("Qty.", 4);
    // Case and outer spaces do not tell serial numbers apart: "b2" and " B2" clash, while the
    // blank row is passed over.
    typeSerials({"b2", "", " B2"});
    user.press("Save New Item and Continue").sees("The Serial Numbers must be unique");
    typeSerials({"b2", "", "a1"});
    user.press("Save New Item and Continue").in("ADDJITEM");

    // The copy takes the number after 998 and costs 4 x 5 = 20. Its serial numbers are stored in
    // capitals as 1 and 2, closing the gap left by the blank row.
    const auto added = store().require<QrnItem>(job.job(), ItemNo("999"));
    EXPECT_EQ(added.totalCost, 20);
    EXPECT_EQ(added.delivered, 0);
    EXPECT_FALSE(added.flag);
    EXPECT_THAT(serialsOf("999"), ElementsAre("  1 B2", "  2 A1"));

    // Nothing follows 999 in three digits, so the number has to be typed.
    user.press("Save New Item and Stop").sees("You Must Complete the Item Number");
    user.type("Item No.", "998").press("Save New Item and Stop").sees("That Item Number Already Exists");
    // The same figure is refused as a unit price and accepted once ticked as the total.
    user.type("Item No.", "5").type("Price", 999999999).press("Save New Item and Stop").sees("too large", "Problem");
    user.tick("'Total Price' Basis").press("Save New Item and Stop").in("JOBLIST");
    EXPECT_THAT(user.grid("Items").column("Item"), ElementsAre("005", "998", "999"));
    EXPECT_TRUE(serialsOf("005").empty());
}

TEST_F(ItemDialogs, WorkForStockIsOnOrderOnceItsPartIsListed)
{
    const QrnJob forStock = addStockJob();
    addWhole(forStock);
    // Declining to list the part must leave the item unsaved too, hence still one item.
    open(forStock.job()).press("Add Item").press("Save New Item and Stop").answer("add it?", No, "Not a Stock Item");
    EXPECT_EQ(all<QrnItem>().size(), 1);
    user.press("Save New Item and Stop").answer("add it?", Yes);
    EXPECT_EQ(all<QrnStock>().at(0).onOrder, 10);
}

TEST_F(ItemDialogs, ACustomersItemMayBeAllocatedFromStock)
{
    addWhole(job);
    const QrnStock part = addRevisionA("BUSH", 2);
    links.pickStock = [&](auto&, auto&) { return part; };
    open().press("Add Item").press("Stock...").press("Save New Item and Continue").answer("2.00 Allocated", No);
    user.press("Save New Item and Stop").answer("ALLOCATE THIS ITEM", Yes, "Take from Stock");
    // The 2 already allocated plus 10 for the second item saved; the first was answered No and
    // took nothing.
    EXPECT_EQ(fresh(part).allocated, 12);
    EXPECT_FALSE(all<QrnItem>().at(1).stock);
    EXPECT_TRUE(all<QrnItem>().at(2).stock);
}

TEST_F(ItemDialogs, RebookingMovesWhatIsUndeliveredOfTheItemAsItNowStands)
{
    QrnItem item = addWhole(job, [](QrnItem& row) { row.stock = true; });
    const QrnStock before = addRevisionA("PART-001", 6);
    open().press("Modify Item").in("EDITJITEM").type("Part/Drawing No.", "BUSH").type("Qty.", 12);
    EXPECT_TRUE(user.shows("Item to come from stock"));
    // Delivered while the dialog is open, and the save must count it: PART-001 gives up 10 - 4 =
    // 6, leaving 0, and BUSH gets 12 - 4 = 8.
    change(item, [](QrnItem& row) { row.delivered = 4; });
    user.press("Save Changes").answer("still want to take", Yes, "Take Item from stock");
    EXPECT_EQ(fresh(before).allocated, 0);
    EXPECT_EQ(store().get<QrnStock>(Text<40>("BUSH")).allocated, 8);
    EXPECT_EQ(fresh(item).totalCost, 60);

    user.press("Modify Item").press("Save Changes").answer("still want to take", No);
    EXPECT_EQ(store().get<QrnStock>(Text<40>("BUSH")).allocated, 0);
    EXPECT_FALSE(fresh(item).stock);
}

TEST_F(ItemDialogs, EditedIdentifiersAreRenumberedOnlyWhenTheyChange)
{
    const QrnItem item = addWhole(job);
    addIds(item, {"C", "B"});
    open().press("Modify Item");
    // The same two texts count as no change, so C stays 1 and B stays 2. Adding A below does
    // change the list, which is then renumbered alphabetically.
    typeSerials({"B", "C"});
    user.press("Save Changes");
    EXPECT_THAT(serialsOf("001"), ElementsAre("  1 C", "  2 B"));
    user.press("Modify Item");
    typeSerials({"C", "B", "A"});
    user.press("Save Changes");
    EXPECT_THAT(serialsOf("001"), ElementsAre("  1 A", "  2 B", "  3 C"));

    user.press("Modify Item");
    store().erase(item);
    user.press("Save Changes").sees("Bit Odd - Can't find the Item Record").in("EDITJITEM");
}

TEST_F(ItemDialogs, TheWorkshopsSettingsHideBoxes)
{
    addWhole(job);
    app.settings.hidePoItem = app.settings.hideDrwgNo = app.settings.hideMatlDue = true;
    app.workstation.hideSchedNotes = true;
    EXPECT_FALSE(open().grid("Items").headings().contains("PO Item"));
    user.press("Modify Item");
    for (const char* box : {"Cust Po. Item No.", "Drawing/Part No.", "Matl. Due", "Sched. Notes"})
        EXPECT_FALSE(user.has(box)) << box;
}

} // namespace
} // namespace qv
