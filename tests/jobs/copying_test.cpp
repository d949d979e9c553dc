/*
 * Drives the forms that raise a job from a quotation or from another job, then reads the store to
 * see what was written. The path runs from the job list through a picker, which raises the job
 * when a source is selected, to an assistant that writes the chosen items, and round again while
 * more items are wanted. The stock counts of one shared part show what the booking did. Some tests
 * change the store while the assistant is open, as the job or its source may have altered before
 * Ok is pressed.
 */
#include "jobs/register_test.h"
#include "library/item_renumbering.h"

namespace qv {
namespace {

struct Copying : RegisterTest {
    /// With one item: ten of the part "BUSH", which has operation 005.
    QrnQuote quoteFor(const QrnNm& customer)
    {
        const QrnQuote quote = addQuote(customer);
        // The item is 007 on the quotation but takes the job's next number when copied. The
        // operation below names the same itemNo, which ties it to the item.
        add<QrnQitem>([&](QrnQitem& item) {
            item.quoteNo = quote.quoteNo;
            item.quoteItem = "007";
            item.itemType = "I";
            item.descrip = "Bush";
            item.notes = "Bronze";
            item.clientDrg = "BUSH";
            item.qty = 10;
        });
        add<QrnQrout>([&](QrnQrout& operation) {
            operation.quoteNo = quote.quoteNo;
            operation.itemNo = "007";
            operation.opNo = "005";
        });
        return quote;
    }

    User& fromQuotation() { return open().press("Add Job").answer("existing Quotation", Yes).in("PICKQUOTE"); }

    // Items refer to this part through their clientDrg.
    QrnStock part = addPart("BUSH");
};

TEST_F(Copying, LaterQuotationsAddToTheJobOfTheFirst)
{
    quoteFor(acme);
    quoteFor(addCompany("BOLT"));
    fromQuotation().press("Select").in("JOBWIZ").press("Ok").answer("more items", Yes);
    user.type("Customer", "BOLT").tab().press("Select").press("Ok").answer("more items", Yes);
    // Swap Selection unmarks the quotation's one item, so the third round adds nothing and the job
    // keeps two items.
    user.press("Select").press("Swap Selection").press("Ok").answer("more items", No).in("EDITJOB");
    EXPECT_EQ(user.cursor(), "Customer P.O.");

    ASSERT_EQ(all<QrnJob>().size(), 1);
    const QrnJob job = all<QrnJob>()[0];
    EXPECT_EQ(job.quoteNo, no(1));
    EXPECT_EQ(job.carriage, "T");
    ASSERT_EQ(all<QrnItem>().size(), 2);
    EXPECT_EQ(all<QrnItem>()[1].notes, "Bush\r\nBronze");
    // Operation 005 of the quotation's item 007 is found under the new number 002.
    EXPECT_TRUE(store().find<QrnRout>(job.job(), ItemNo("002"), ItemNo("005")));
    EXPECT_EQ(fresh(part).allocated, 20);
}

TEST_F(Copying, TheWorkshopsOwnQuotationIsBookedAsOnOrder)
{
    quoteFor(store().require<QrnNm>(ownCompany));
    fromQuotation().type("Customer", ownCompany).tab().press("Select").press("Ok").answer("more items", No);
    // Work for the workshop itself adds its ten to the stock on order, where a customer's job
    // would allocate them.
    EXPECT_EQ(fresh(part).onOrder, 10);
    EXPECT_EQ(fresh(part).allocated, 0);
}

TEST_F(Copying, NoItemIsNumberedBeyond999)
{
    const QrnJob source = addJob(acme);
    addItem(source, 1, 1, [](QrnItem& item) { item.clientDrg = "BUSH"; });
    addItem(source);
    open().press("Copy Job").press("Select");
    // The new job already exists, so item 998 can be put on it behind the open assistant. The two
    // copies would then be 999 and 1000. Refusing the second drops the first as well: three items
    // are left, the source's two and the 998, and none of the part is allocated.
    addItem(all<QrnJob>().at(1), 1, 1, [](QrnItem& item) { item.itemNo = "998"; });
    user.press("Ok").sees("cannot go beyond 999").answer("Add more items", No).in("EDITJOB");
    EXPECT_EQ(all<QrnItem>().size(), 3);
    EXPECT_EQ(fresh(part).allocated, 0);
}

TEST_F(Copying, ACopyStartsAfreshAndTakesCommentsOnlyWhenAsked)
{
    const QrnJob source = addJob(acme, [](QrnJob& job) { job.comments = "Late"; });
    const QrnItem item = addItem(source, 10, 12.50_d, [](QrnItem& row) {
        row.clientDrg = "BUSH";
        row.delivered = 10;
        row.comments = "Rush";
    });
    addOperation(item, "Turn", [](QrnRout& operation) {
        operation.complTime = "10:00";
        operation.history = "Started";
    });
    // The first round cuts the quantity to 4 and leaves comments behind; the second ticks the box
    // and keeps the 10. That gives 4 x 12.50 = 50 for the first item and 4 + 10 = 14 of the part
    // allocated.
    open().press("Copy Job").press("Select").in("JOBWIZ2").grid().type("Qty Required", 4);
    user.press("Ok").answer("Add more items", Yes).tick("Copy Comments/History").press("Select");
    user.press("Ok").answer("Add more items", No).in("EDITJOB").escape();

    const QrnJob copy = all<QrnJob>().at(1);
    EXPECT_EQ(std::tuple(copy.status, copy.custPo, copy.comments, copy.dateReqd), std::tuple("P", "PO-1", "", Date()));
    const auto items = store().rows(QrnItem::byKey(copy.job()));
    const auto route = store().rows(QrnRout::byKey(copy.job()));
    EXPECT_EQ(std::tuple(items.at(0).totalCost, items[0].comments, route.at(0).history), std::tuple(50, "", ""));
    EXPECT_EQ(std::tuple(items.at(1).delivered, items[1].comments, route.at(1).history),
              std::tuple(0, "Rush", "Started"));
    // The completion time is dropped even though this round asked for comments and history.
    EXPECT_EQ(route[1].complTime, "");
    EXPECT_EQ(fresh(part).allocated, 14);
}

TEST_F(Copying, AnItemMovedMeanwhileStillBringsItsOwnRoute)
{
    const QrnJob source = addJob(acme);
    addOperation(addItem(source), "Turn");
    addOperation(addItem(source), "Mill");
    open().press("Copy Job").press("Select").in("JOBWIZ2");
    // The two items trade numbers while the assistant is open. Looking up the route by the old
    // number 001 would now bring "Mill".
    swapItems(store(), source.job(), "001", "002");
    user.press("Ok").answer("Add more items", No);
    EXPECT_EQ(store().get<QrnRout>(all<QrnJob>().at(1).job(), ItemNo("001")).desc, "Turn");
}

TEST_F(Copying, NoItemLandsOnAJobThatHasSinceTakenTheNumber)
{
    // Puts a new row for another customer under the same job number. There must be a job in the
    // store for back(), which selecting the quotation has seen to.
    const auto replaceLastJob = [this] {
        QrnJob job = all<QrnJob>().back();
        store().erase(job);
        job.nameRef = "BOLT";
        store().insert(job);
    };
    quoteFor(acme);
    fromQuotation().press("Select").in("JOBWIZ");
    replaceLastJob();
    user.press("Ok").sees("no longer exists").answer("more items", No).in("EDITJOB").escape();

    user.press("Add Item").type("Qty.", 1).type("Unit Of Measure", "EA").type("Date Reqd.", "1/6/24");
    user.type("Notes / Comments / Description", "Pin").type("Part/Drawing No.", "PIN").type("Rev.#2", "A");
    user.type("Matl. Spec.", "EN8").choose("Status", "P");
    // The form is already filled in when the job is replaced, so it is the saving that has to
    // notice.
    replaceLastJob();
    user.press("Save New Item and Stop").sees("no longer exists");
    EXPECT_TRUE(all<QrnItem>().empty());
}

TEST_F(Copying, QuittingThePickerRaisesNothing)
{
    addJob(acme);
    // The question about more items comes even though nothing was picked; No must then leave no
    // empty job behind.
    open().press("Copy Job").escape().answer("Add more items", No).in("JOBLIST");
    EXPECT_EQ(all<QrnJob>().size(), 1);
}

} // namespace
} // namespace qv
