/*
 * Checks the register of jobs, where the Items grid follows the current job of the Jobs grid and
 * the buttons act on the current rows. Records go into the store first, the register is opened on
 * them, and the outcome is read from the screen, the store or both. Where a button leads to
 * another list, a lambda in links supplies the job that list returns.
 */
#include "jobs/register_test.h"
#include "library/colours.h"

namespace qv {
namespace {

using testing::ElementsAre;

struct JobRegister : RegisterTest {
    QrnJob job = addJob(acme);
};

TEST_F(JobRegister, ShowsTheCurrentJobsItemsAndAdvancesWhatItDraws)
{
    app.settings.simplePlan = false;
    app.jitemRenumbOk = true;
    addOperation(addItem(job, 4, 10, [](QrnItem& item) { item.delivered = 1; }), "Turn");
    const QrnJob done = addJob(acme);
    addItem(done, 2, 10, [](QrnItem& item) {
        item.delivered = 2;
        item.notes = "Drive shaft\r\nEN24T";
    });
    open();
    EXPECT_EQ(user.grid("Jobs").cell("Status"), "Delivered");
    // Opening the register was enough to store this status: the job's one item has 2 of 2
    // delivered, and no button has been pressed.
    EXPECT_EQ(fresh(done).status, "D");
    EXPECT_EQ(user.grid("Items").cell("Del"), "parcel");

    user.press("First");
    EXPECT_TRUE(user.shows("Items for Work Order No.: ACM1"));
    EXPECT_EQ(user.grid("Items").colour(), colour::yellow);
    EXPECT_EQ(user.grid("Items").cell("Del"), "partparcel");
    EXPECT_EQ(user.grid("Items").cell("Rte"), "stages");
}

TEST_F(JobRegister, WithNoJobsItsButtonsDoNothing)
{
    store().erase(job);
    open();
    for (const char* button : {"Edit Job", "Delete Job", "Comments", "Add Item", "Modify Item", "Remove Item"})
        user.press(button).in("JOBLIST");
}

TEST_F(JobRegister, TheQuickBoxReachesOnlyJobsWithoutAPrefix)
{
    change(acme, [](QrnNm& company) { company.prefix = ""; });
    addJob(acme);
    addJob(acme);
    // There is no unprefixed job 9, so ACM1 is current. Typing 1 must then reach the job shown as
    // plain 1, although ACM1 has the same number.
    open().type("Go to Job", "9");
    EXPECT_EQ(user.grid("Jobs").cell("W.O.N."), "ACM1");
    user.type("Go to Job", "1");
    EXPECT_EQ(user.grid("Jobs").cell("W.O.N."), "1");
}

TEST_F(JobRegister, CellsWriteOnlyWhatTheUserChanged)
{
    QrnItem item = addItem(job);
    open();
    // Written behind the open grid, which was drawn before it. Saving the whole row as drawn would
    // undo the date, so a cell may write only its own field.
    change(item, [](QrnItem& row) { row.matlDue = today; });
    user.grid("Items").type("PO Item", "5").click("Flag");
    EXPECT_EQ(fresh(item).poItem, "005");
    EXPECT_TRUE(fresh(item).flag);
    EXPECT_EQ(fresh(item).matlDue, today);

    store().setReadOnly(true);
    // A failed write must also put the cell back to the stored 005.
    user.grid("Items").type("PO Item", "0");
    user.sees("not saved");
    EXPECT_EQ(user.grid("Items").cell("PO Item"), "005");
}

TEST_F(JobRegister, MarksDocumentsAndFollowsTheirListsToAnotherJob)
{
    const QrnJob other = addJob(acme);
    const QrnItem item = addItem(job);
    addItem(other, 7);
    const QrnBill foreign = addInvoice(other);
    // Two lines for one item on a single invoice, which belongs to the other job. The search
    // further down must still list that invoice once.
    addInvoiceLine(foreign, item, 1);
    addInvoiceLine(foreign, item, 1);
    addOrderLine(addOrder(addCompany("STEEL", "S"), other), item, 1);
    // A blank key leaves the register where it is; the other job's key takes it there, as the
    // quantity of 7 shows.
    links.invoices = [](const QrnJob&) { return JobKey(); };
    links.itemOrders = [&](const QrnJob&, const ItemNo&) { return other.job(); };

    open(job.job()).press("Invoices");
    EXPECT_EQ(user.reads("Invoices"), "Invoices **");
    EXPECT_EQ(user.reads("Item Orders"), "Item 001 Orders!");
    EXPECT_TRUE(user.has("Renumber"));
    EXPECT_FALSE(user.canUse("Deliveries"));
    user.press("Item Orders");
    EXPECT_EQ(user.grid("Items").cell("Qty."), "7.00");
    EXPECT_EQ(user.reads("Orders"), "Orders *");
    EXPECT_FALSE(user.has("Renumber"));

    addInvoice(job);
    const auto invoices = invoicesOfJob(store(), job.job());
    ASSERT_EQ(invoices.size(), 2);
    EXPECT_EQ(invoices[0].billNo, foreign.billNo);
    EXPECT_EQ(ordersOfItem(store(), item.item()).size(), 1);
}

TEST_F(JobRegister, AJobIsDeletedOnlyOnceItsItemsAreRemoved)
{
    const QrnItem item = addItem(job);
    const QrnRout operation = addOperation(item, "Turn");
    addIds(item, {"A1"});
    open().press("Delete Job").sees("Items Exist - Cannot Delete");
    user.press("Remove Item").sees("W/Shop Route Details Exist", "Unable to Delete");
    // The route blocks removing the item, and the item blocks deleting the job, so they have to go
    // in that order. The serial number blocks nothing and goes as well.
    store().erase(operation);
    user.press("Remove Item").answer("Delete Job Item", Yes).press("Delete Job").answer("Delete Job", Yes);
    EXPECT_TRUE(all<QrnJob>().empty());
    EXPECT_TRUE(all<QrnIds>().empty());
}

TEST_F(JobRegister, RemovingAnItemReleasesOnlyWhatIsUndelivered)
{
    const QrnJob forStock = addStockJob();
    addItem(forStock);
    addItem(forStock, 10, 1, [](QrnItem& item) { item.delivered = 4; });
    addItem(forStock);
    const QrnStock part = addPart("PART-002", 6);
    open(forStock.job()).grid("Items").select("002");
    user.press("Remove Item").answer("Delete Job Item", Yes).answer("Deliveries or Invoices", Yes, "Sure About This");
    // 10 ordered less 4 delivered leaves 6 to release, which takes the part's 6 on order to 0.
    EXPECT_EQ(fresh(part).onOrder, 0);
    EXPECT_EQ(user.grid("Items").cell("Item"), "001");
}

TEST_F(JobRegister, RenumberingAndSwappingCarryWhatBelongsToAnItem)
{
    app.jitemRenumbOk = true;
    std::vector<QrnRout> operations;
    for (const char* number : {"000", "001", "XXX"})
        operations.push_back(addOperation(addItem(job, 1, 1, [&](QrnItem& item) { item.itemNo = number; }), number));
    const auto numbers = [&] {
        return std::vector{fresh(operations[0]).itemNo, fresh(operations[1]).itemNo, fresh(operations[2]).itemNo};
    };
    open().press("Renumber").press("Move Item Up");
    EXPECT_THAT(numbers(), ElementsAre("001", "002", "003"));
    // Two moves take the first item to 003 and its neighbours up to 001 and 002; the third has
    // nowhere to go. The numbers are read from the operations, so these must have moved with their
    // items.
    user.press("Move Item Down").press("Move Item Down").press("Move Item Down");
    EXPECT_THAT(numbers(), ElementsAre("003", "001", "002"));
}

TEST_F(JobRegister, TheCommentsMarkerColoursTheJob)
{
    open().press("Comments").in("JOBCOMMENTS").press("Invoiced in Sage").press("Save Comments");
    EXPECT_EQ(fresh(job).comments, "Invoiced in Sage 15/05/2024\r\n");
    EXPECT_EQ(user.reads("Comments"), "Comments *");
    EXPECT_EQ(user.grid("Jobs").colour(), colour::accountsPurple);
}

TEST_F(JobRegister, CommentsSavedUneditedLeaveThoseWrittenMeanwhile)
{
    open().press("Comments");
    // Saving the untouched, older text would wipe this out, so an unedited dialog must not write
    // it.
    change(job, [](QrnJob& row) { row.comments = "Invoiced in Sage"; });
    user.press("Save Comments");
    EXPECT_EQ(fresh(job).comments, "Invoiced in Sage");
}

} // namespace
} // namespace qv
