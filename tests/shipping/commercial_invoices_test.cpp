// Commercial invoices: the register, the dialogs of its three levels, and the finder.
#include "shipping/commercial_rules.h"
#include "shipping/shipping.h"
#include "support/form_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The fields at the foot build on one another, so their order matters: the company comes first,
// then its job, then the job's item. They are ready before the constructor body runs, which is why
// the body can already give the shaft its serial numbers.
struct Commercial : FormTest {
    Commercial()
    {
        // The rate is chosen so that rounding shows: 7.77 x 1.234 = 9.58818, which differs from
        // the rounded 9.59 once it is multiplied by a quantity of 100.
        store().insert(QrnCurr{.code = "USD", .rate = 1.234_d, .charCode1 = 36});
        addIds(shaft, {"S1", "S2", "S3"});
    }

    // Stores the header together with a first package 001, so a test that wants lines needs no
    // package of its own. The caller's changes are applied last and can override any default, the
    // job included.
    QrnCbill anInvoice(const QrnJob& forJob, const More<QrnCbill>& more = {})
    {
        QrnCbill invoice{.billNo = nextNumber(store(), &QrnCbill::billNo),
                         .nameRef = forJob.nameRef,
                         .dateRaised = today,
                         .raisedBy = "Kim",
                         .custPo = "Own PO",
                         .notes = "Own words",
                         .currency = "USD"};
        invoice.setJob(forJob.job());
        if (more)
            more(invoice);
        return addCommercialInvoice(store(), invoice, {.itemNo = "001"});
    }

    /// With the shaft's first serial number.
    QrnCblin aLine(const QrnCbill& invoice, const ItemNo& package = "001", const More<QrnCblin>& more = {})
    {
        // The line takes its number from what the package already holds, so repeated calls give
        // 001, 002 and so on. The item has to be set before the serial numbers are asked for,
        // because the offer depends on it.
        QrnCblin line = nextPackageLine(store(), invoice, package);
        line.setItem(shaft.item());
        line.reason = "New";
        if (more)
            more(line);
        auto serials = serialsOffered(store(), line);
        // Only ticked serial numbers are stored, so each line made here adds one QrnCids row. The
        // item must have at least one serial number, or there is no front element to tick.
        serials.front().flag = true;
        return addPackageLine(store(), line, serials);
    }

    User& inTheRegister()
    {
        return user.opens([this] { showCommercialInvoices(app); }).in("COMMERCIALINVOICES");
    }

    QrnNm acme = addCompany("ACME");
    QrnJob job = addJob(acme, [](QrnJob& row) { row.notes = "Job notes"; });
    QrnItem shaft = addItem(job, 100, 7.77_d, [](QrnItem& item) { item.notes = "Drive shaft"; });
};

TEST_F(Commercial, ButtonsDoNothingWithoutARowToActOn)
{
    inTheRegister();
    // Checking the window after each press is the real test: a dialog or message opened on the
    // empty register would fail here.
    for (const char* button : {"Edit Invoice", "Delete Invoice", "Add Package", "Edit Package", "Delete Package",
                               "Add Item", "Edit Item", "Delete Item", "Preview"})
        user.press(button).in("COMMERCIALINVOICES");
    EXPECT_TRUE(user.shows("Items In Package / Box"));
}

TEST_F(Commercial, ANewInvoiceNeedsAFreeNumberAndARealJob)
{
    anInvoice(job);
    // The typed 1a counts as number 1, which is taken. Number 2 is free, so the check moves on to
    // the job, first missing and then unknown.
    inTheRegister().press("Raise Invoice").in("ADDCBILL").type("Invoice", "1a");
    user.press("Save").sees("Already Exists Try Again").type("Invoice", "2");
    user.press("Save").sees("the Job Number").type("Work Order No.", "7").press("Save").sees("Does Not Exist");
    EXPECT_EQ(user.cursor(), "Customer");
    user.type("Work Order No.", "1").press("Save");
    // This invoice takes number 2 while the question is still open. The number is therefore tested
    // again when the answer comes, and the refused invoice must leave no package behind: two
    // invoices, two packages.
    anInvoice(job);
    user.answer("Save New Invoice Now", Yes).sees("Already Exists, Try Again");
    EXPECT_EQ(all<QrnCbitm>().size(), 2);
}

TEST_F(Commercial, EditingRefillsOnlyAfterAChange)
{
    const QrnCbill invoice = anInvoice(job);
    addJob(acme);
    // Passing through the customer and job boxes without changing them must not overwrite the
    // invoice's own order number and comments with those of the job.
    inTheRegister().press("Edit Invoice").in("EDITCBILL").click("Customer").click("Work Order No.").tab();
    EXPECT_EQ(user.reads("Currency") + user.reads("Customer P.O.") + user.reads("Comments"), "USDOwn POOwn words");
    user.press("Jobs").press("Select Job").tab();
    // Picking the other job does refill them. That job has no notes, so the comments end up empty
    // and only PO-2 is left of the joined text.
    EXPECT_EQ(user.reads("Customer P.O.") + user.reads("Comments"), "PO-2");
    store().erase(invoice);
    user.press("Save Changes").answer("Save Changes to Invoice", Yes).sees("no longer exists", "Problem");
}

TEST_F(Commercial, TheTotalComesFromTheUnroundedPriceUntilTheLineIsEdited)
{
    anInvoice(job);
    inTheRegister().press("Add Item").in("ADDCBLINE").type("Quantity", 100).type("Job Item No.", "1");
    user.press("Save New Line Item and Stop").sees("You Must Complete the Reason");
    // Unit Cost stays closed until a reason is chosen. Changing from a repair to New then closes
    // the import number and drops what was typed for the repair, so the stored row holds an empty
    // number and a cost of 0.
    EXPECT_FALSE(user.canUse("Unit Cost"));
    user.choose("Reason", "Returned After Repair").type("Import No.", "IMP-1").type("Cost to Repair", 5);
    user.choose("Reason", "New").click("Unit Cost");
    EXPECT_FALSE(user.canUse("Import No."));
    user.press("Save New Line Item and Stop").answer("Save New Item", Yes);
    const auto line = all<QrnCblin>().at(0);
    // The stored unit cost is rounded, but the total is not built from it: 100 x 9.58818 =
    // 958.818, stored as 958.82. Once the line is saved from the edit dialog the total follows the
    // rounded price, 100 x 9.59 = 959.
    EXPECT_EQ(line.unitCost, 9.59_d);
    EXPECT_EQ(line.totalCost, 958.82_d);
    EXPECT_EQ(line.reason + line.imptNo + line.repairCost.shortest(), "New0");
    user.press("Edit Item").in("EDITCBLINE").press("Save Changes").answer("Save Changes", Yes);
    EXPECT_EQ(fresh(line).totalCost, 959);
    EXPECT_EQ(user.cursor(), "Lines");
}

TEST_F(Commercial, AJobOfAnEarlierPrefixCanBePickedAndTheFormerSerialsStayTicked)
{
    const QrnCblin line = aLine(anInvoice(job));
    const QrnItem older = addItem(addJob(acme, [](QrnJob& row) { row.setJob({"OLD", no(1)}); }));
    addIds(older, {"X1"});
    // The new item owns only X1, yet S1 is still offered because the line already carries it. It
    // also stays ticked, so saving moves the line to the other item and keeps S1.
    inTheRegister().press("Edit Item").press("Jobs").press("Select Job").press("Job Items").press("Select Item").tab();
    EXPECT_THAT(user.grid().column("Serial Numbers"), ElementsAre("S1", "X1"));
    user.press("Save Changes").answer("Save Changes", Yes);
    EXPECT_EQ(fresh(line).item(), older.item());
    EXPECT_EQ(user.reads("Serial Numbers").trimmed(), "S1");
}

TEST_F(Commercial, NothingIsAddedBeyond999OrTwiceOrToWhatHasGone)
{
    const QrnCbill invoice = anInvoice(job);
    const QrnCbitm last = addPackage(store(), {.billNo = invoice.billNo, .itemNo = "999"});
    // With the line at 998 there is room for exactly one more. Saving with Add More stores 999 and
    // only then reports that the next number cannot be given.
    const QrnCblin line = aLine(invoice, "001", [](QrnCblin& row) { row.lineNo = "998"; });
    inTheRegister().press("Add Package").sees("cannot go beyond 999").press("Add Item").choose("Reason", "New");
    user.press("Save New Line Item and Add More").answer("Save New Item", Yes).sees("cannot go beyond 999");
    EXPECT_THAT(user.in("COMMERCIALINVOICES").grid("Lines").column("Item No."), ElementsAre("998", "999"));
    // A key that is already stored raises Refusal. After the invoice is deleted the same calls
    // raise Vanished, so callers can tell a duplicate from a missing parent.
    EXPECT_THROW(addPackage(store(), last), Refusal);
    EXPECT_THROW(addPackageLine(store(), line, {}), Refusal);
    deleteCommercialInvoice(store(), invoice);
    EXPECT_THROW(addPackage(store(), last), Vanished);
    EXPECT_THROW(addPackageLine(store(), line, {}), Vanished);
    EXPECT_THROW(changePackageLine(store(), line, {}), Vanished);
}

TEST_F(Commercial, EachLevelIsDeletedWithEverythingBeneathItAndNothingElse)
{
    aLine(anInvoice(job));
    const QrnCbill invoice = anInvoice(job);
    addPackage(store(), {.billNo = invoice.billNo, .itemNo = "002"});
    for (const char* package : {"001", "001", "002"})
        aLine(invoice, package);
    // Counts packages, lines and serial numbers. The start is 3, 4, 4; deleting one line gives 3,
    // 3, 3, deleting package 001 with its remaining line gives 2, 2, 2, and deleting the invoice
    // leaves the 1, 1, 1 of the first one.
    const auto rows = [this] {
        return std::vector{all<QrnCbitm>().size(), all<QrnCblin>().size(), all<QrnCids>().size()};
    };
    inTheRegister().press("Delete Item").answer("Delete Item No.: 001 from Package / Box No.: 001", Yes);
    EXPECT_THAT(rows(), ElementsAre(3, 3, 3));
    user.press("Delete Package").answer("Delete Package / Box No.: 001", Yes);
    EXPECT_THAT(rows(), ElementsAre(2, 2, 2));
    EXPECT_TRUE(user.shows("Items in Package / Box No.: 002 on Invoice No. :       2"));
    user.press("Delete Invoice").answer("Delete C.Invoice No.:        2", Yes);
    EXPECT_THAT(rows(), ElementsAre(1, 1, 1));
    EXPECT_EQ(user.grid("Lines").rowCount(), 1);
}

TEST_F(Commercial, OnEveryPageALineNamesItsPackage)
{
    const QrnCbill invoice = anInvoice(job);
    // Thirty lines are enough to run on to a second page, where the last one must still show its
    // package number in front of its own.
    for (int line = 0; line < 30; ++line)
        aLine(invoice);
    inTheRegister().press("Print").press("Packing List").press("Ok");
    EXPECT_THAT(desktop.printed.at(0).text(), AllOf(HasSubstr("Page 2 of"), HasSubstr("001 / 030")));
}

TEST_F(Commercial, TheFinderTestsHeadersLinesAndSerialNumbers)
{
    aLine(anInvoice(job), "001", [](QrnCblin& line) {
        line.descrip = "Drive shaft ";
        line.clientDrg = "D-100";
    });
    anInvoice(addJob(addCompany("BOLT")), [](QrnCbill& row) { row.dateRaised = {}; });
    const QrnCbill third = anInvoice(addJob(acme), [](QrnCbill& row) { row.custPo = "OWN"; });
    // A serial number row of type T that belongs to no line of the third invoice. The search for
    // s1 must not find that invoice through it.
    store().insert(QrnCids{.billNo = third.billNo, .idType = "T", .idDesc = "S1"});
    // Invoice 2 has no date, so From leaves it out, and OWN does not match Own because that box
    // respects case. The part d-2 finds nothing although a line has D-100, which shows that the
    // box is really applied.
    const std::vector<std::tuple<const char*, Value, std::vector<QString>>> cases{
        {"To Customer", "AC", {"1", "3"}},         {"Work Order No.", "1", {"1", "2"}},
        {"Customer P.O.", "Own", {"1", "2"}},      {"From", today, {"1", "3"}},
        {"Has an Item Described", "shaft", {"1"}}, {"Has an Item With Part", "d-2", {}},
        {"Has an Item With Serial", "s1", {"1"}}};
    inTheRegister();
    for (const auto& [box, entry, found] : cases) {
        // The criteria live in the application and outlast the dialog, so they are emptied to keep
        // one case from narrowing the next.
        app.findCriteria = {};
        user.press("Find Invoice").in("FINDCBILL").type(box, entry).press("Search From Last");
        EXPECT_EQ(user.grid().column("C.Invoice No."), found) << box;
        user.escape();
    }
    // Quit is pressed while the search is running, which has to end it and lead back to the
    // register.
    user.press("Find Invoice").pressWhileWorking("Quit").press("Search From First").in("COMMERCIALINVOICES");
    EXPECT_EQ(user.grid().cell("C.Invoice No."), "3");
}

} // namespace
} // namespace qv
