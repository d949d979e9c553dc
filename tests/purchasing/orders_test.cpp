// The order lists, the header dialogs, approval and output.
#include "purchasing/approval.h"
#include "purchasing/invoices_received.h"
#include "purchasing/order_rules.h"
#include "purchasing_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Orders = PurchasingTest;

TEST_F(Orders, AddingChecksAndAsksInOrder)
{
    openOrders().press("Add Order").type("Supplier", "steel");
    // Every save runs the checks from the start and stops at the first fault or question, so the
    // sequence below fixes their order.
    const auto save = [&]() -> User& { return user.press("Save New Order"); };
    save().sees("You Must Complete the Brand").type("Brand", "shop");
    // None of these three was typed; they were filled in from what the order already names.
    EXPECT_EQ(user.reads("Contact") + user.reads("VAT Band") + user.reads("Currency"), "Pat JonesSGBP");
    save().sees("You Must Complete the Job Number").press("Job Items").sees("You must specify a Work Order No.");
    user.type("Job Number", "1");
    save().sees("Sorry - That Job Number Does Not Exist").press("Jobs").press("Select Job").type("Item No.", "9");
    // Yes goes back to the dialog, so the next save asks again. No goes on to the remaining
    // checks, and later saves no longer ask.
    save().answer("No Documentation Selected.", Yes);
    save().answer("No Documentation Selected.", No).sees("The Item No. specified does not exist", "problem");
    // Leaving the list of items without a choice clears the 9 that does not exist, which is why
    // the next save asks whether an item is wanted.
    user.press("Job Items").escape();
    save().answer("Do you want to specify an Item No.?", No);
    // Takes the proposed number while the question is still open, as another workstation might.
    // The number is therefore checked again after the last answer; the following save already
    // fails at the check before the questions.
    anOrder();
    user.answer("Save New Order Now", Yes).sees("Sorry - That Order Number Already Exists, Try Again");
    save().sees("Sorry - That Order Number Already Exists Try Again").type("Purchase Order No.", "12");
    save().answer("Item No.?", No).answer("Save New Order Now", Yes).in("ORDERDETL");
    // The order holds the job with an empty item, not the 9 typed earlier.
    EXPECT_EQ(store().get<QrnOrder>(no(12)).item(), (ItemKey{job.job(), {}}));
}

TEST_F(Orders, SelectAmongTheItemsOfAJobWithoutAnyLeavesTheItemBlank)
{
    const QrnJob bare = addJob(store().require<QrnNm>("ACME"));
    openOrders().press("Add Order").type("Supplier", "steel").type("Brand", "shop");
    user.press("Jobs").in("JOBPICKER").grid().select(bare.job().shown());
    // With nothing in the list to select, Select Item still returns to the order. It empties the
    // field, so the 9, which is no item of this job, cannot be saved.
    user.press("Select Job").type("Item No.", "9").press("Job Items").press("Select Item");
    EXPECT_EQ(user.in("ADDORDER").reads("Item No."), "");
    EXPECT_EQ(user.cursor(), "Item No.");
    user.press("Save New Order").answer("No Documentation Selected.", No);
    user.answer("Do you want to specify an Item No.?", No).answer("Save New Order Now", Yes).in("ORDERDETL");
    EXPECT_EQ(all<QrnOrder>().at(0).item(), (ItemKey{bare.job(), {}}));
}

TEST_F(Orders, ANumberThatNotesStillNameIsNotUsedAgain)
{
    const auto kept = anOrder();
    // The orders themselves go up to 1 only. A receipt note names 2 and the other note 3, so the
    // next free number is 4, and a typed 2 is refused although no order has it.
    add<QrnReceipt>([](QrnReceipt& note) { note.orderNo = no(2); });
    add<QrnCons>([](QrnCons& note) { note.orderNo = no(3); });
    openOrders().press("Add Order");
    EXPECT_EQ(user.reads("Purchase Order No."), "4");
    user.type("Purchase Order No.", "2").press("Save New Order").sees("That Order Number Already Exists").escape();
    // Copying chooses its number by the same rule, and the dialog left by Escape has used none up.
    EXPECT_EQ(copyOrder(store(), kept, today, "kim").orderNo, no(4));
}

TEST_F(Orders, AnOrderMovesWithItsReceiptNotesOnlyToASupplier)
{
    const QrnOrder order = anOrder();
    const QrnReceipt note = add<QrnReceipt>([&](QrnReceipt& row) {
        row.orderNo = order.orderNo;
        row.nameRef = order.nameRef;
    });
    // A company of type B passes as a supplier, while ACME does not.
    QrnNm both = addCompany("BOTH", "B");
    // Reads the order and its note afresh from the store, since both must move together or not at
    // all.
    const auto suppliers = [&] { return fresh(order).nameRef + "/" + fresh(note).nameRef; };
    user.opens([this] { changeOrderSupplier(app); }).in("CHANGORDER").type("From Supplier", "STEEL");
    // The number it will have stands at the right while it is typed, as after.
    EXPECT_EQ(user.type("Order No.", "1").sideOf("To Order No."), Qt::AlignRight);
    EXPECT_EQ(user.tab().sideOf("To Order No."), Qt::AlignRight);
    const std::pair<const char*, const char*> refused[] = {
        {"", "You must complete a new Supplier Reference"},
        {"NOSUCH", "There is no Company with the Reference : NOSUCH"},
        {"ACME", "ACME is not a Supplier"},
    };
    for (const auto& [noSupplier, told] : refused) {
        user.type("To Supplier", noSupplier).press("Move Order Now").sees(told);
        EXPECT_EQ(user.cursor(), "To Supplier");
    }
    user.type("To Supplier", "BOTH").press("Move Order Now");
    // The company stops being a supplier while the confirmation is open. The check made before the
    // question no longer holds, so it is repeated after the answer and nothing moves.
    change(both, [](QrnNm& company) { company.compType = "C"; });
    user.answer("TO : BOTH", Yes).sees("BOTH is not a Supplier");
    EXPECT_EQ(suppliers(), "STEEL/STEEL");
    change(both, [](QrnNm& company) { company.compType = "B"; });
    user.press("Move Order Now").answer("TO : BOTH", Yes).sees("Done", "Changed");
    EXPECT_EQ(suppliers(), "BOTH/BOTH");
}

TEST_F(Orders, MovingAnOrderSaysTheFirstOfTwoFaults)
{
    anOrder();
    user.opens([this] { changeOrderSupplier(app); }).in("CHANGORDER");
    struct Faults {
        const char *from, *orderNo, *to, *told, *cursor;
    };
    // Each case has two faults and expects the one that is checked first. An empty order number
    // comes before an unknown new supplier, then an empty new supplier, an empty old one, an order
    // that does not exist, and last a new company that is no supplier. An order number that is not
    // a figure is read as 0.
    const Faults cases[] = {
        {"STEEL", "", "NOSUCH", "You must complete an Order Number. to change", "Order No."},
        {"", "1", "", "You must complete a new Supplier Reference", "To Supplier"},
        {"", "1", "NOSUCH", "You must complete an existing Supplier Reference", "From Supplier"},
        {"", "1", "ACME", "You must complete an existing Supplier Reference", "From Supplier"},
        {"STEEL", "9", "NOSUCH", "The specified Order does not exist : 9", "Order No."},
        {"STEEL", "X", "ACME", "The specified Order does not exist : 0", "Order No."},
        {"ACME", "1", "ACME", "ACME is not a Supplier", "To Supplier"},
    };
    for (const auto& [from, orderNo, to, told, cursor] : cases) {
        // The dialog stays open after each refusal, so all three fields are typed again to leave
        // nothing of the case before.
        user.type("From Supplier", from).type("Order No.", orderNo).type("To Supplier", to);
        user.press("Move Order Now").sees(told, "Problem");
        EXPECT_EQ(user.cursor(), cursor) << told;
    }
    EXPECT_EQ(all<QrnOrder>().front().nameRef, "STEEL");
}

TEST_F(Orders, OnlyAnOrderWithoutLinesOrAttachmentsIsDeleted)
{
    // Order 1 has a line, order 2 an attachment, and order 3 neither, so only the last can be
    // deleted.
    aLine(anOrder(), 1);
    const auto attached = anOrder();
    anOrder();
    add<QrnAtt>([&](QrnAtt& row) {
        row.category = "O";
        row.idNo = attached.orderNo;
    });
    openOrders().press("Delete Order").sees("Items Exist - Cannot Delete");
    user.type("Find Purchase Order No.", "2").tab().press("Delete Order").sees("Attachments Exist - Cannot Delete");
    // A comment does not change the attachment's hold on order 2; its button shows a star once
    // there is one.
    user.press("Comments").type("Comments", "Chased").press("Save Comments");
    EXPECT_EQ(user.reads("Comments"), "Comments *");
    user.press("Last").press("Delete Order").answer("Delete Order", Yes);
    EXPECT_THAT(user.grid().column("Order No."), ElementsAre("1", "2"));
}

TEST_F(Orders, AnEditFromTheJobsListMovesTheLinesAndTotalsButNotTheList)
{
    const auto order = anOrder();
    addSerial(aLine(order, 10), "A1");
    aLine(order, 5);
    const auto other = addJob(addCompany("BOLT"));
    addItem(other);
    user.opens([this] { showJobOrders(app, {}, job); });
    user.press("Edit Order").type("Customer", "bolt").press("Jobs").press("Select Job");
    user.type("Carriage Charge", 10).press("Save Order").answer("Save Order Details", Yes).in("JOBORDER");
    // The lines come to 100 and 50, and the carriage of 10 is taxed with them: 17.5% of 160 is 28,
    // which makes 188.
    EXPECT_EQ(fresh(order).totalVat, 28);
    EXPECT_EQ(fresh(order).totalOrd, 188);
    // The lines and their serials carry the job themselves, so an edit of the header has to
    // rewrite them too.
    EXPECT_EQ(all<QrnOitem>().back().job(), other.job());
    EXPECT_EQ(all<QrnOids>().back().job(), other.job());

    user.press("Review").escape().press("Add Order").tick("None").press("Save New Order");
    user.answer("Item No.?", No).answer("Save New Order Now", Yes).escape();
    // The list still belongs to the job it was opened for, so an order added from it gets that job
    // and not the one the edited order moved to.
    EXPECT_EQ(all<QrnOrder>().back().job(), job.job());
}

TEST_F(Orders, TheShopMayDoWithoutJobItemsAndWorkscope)
{
    app.changeSetting(&Settings::noOrderItemsOnPos, true);
    app.changeSetting(&Settings::noWorkscopeOnPos, true);
    // An order without an item can be saved here without the question whether one is wanted.
    anOrder([](QrnOrder& row) { row.itemNo = {}; });
    EXPECT_EQ(openOrders().grid().headings().size(), 12);
    EXPECT_FALSE(user.press("Edit Order").has("Item No."));
    user.press("Save Order").answer("Save Order Details", Yes).in("ORDERDETL");
    EXPECT_EQ(user.grid().headings().size(), 6);
    // The order has no lines yet, and Edit Item leads to the dialog for adding one. With the job
    // item left out, the cursor starts at the quantity.
    user.press("Edit Item").in("ADDOITEM");
    EXPECT_FALSE(user.has("Job Item No.") || user.has("Workscope"));
    EXPECT_EQ(user.cursor(), "Qty.");
}

TEST_F(Orders, ApprovalNeedsTheThresholdPassedAndThePassCode)
{
    app.changeSetting(&Settings::approvalReqd, 100);
    // The threshold itself needs no approval: 100 is free, and 100.01 is the least that has to
    // wait.
    anOrder([](QrnOrder& row) { row.totalNet = 100; });
    const auto order = anOrder([](QrnOrder& row) { row.totalNet = 100.01_d; });
    EXPECT_FALSE(openOrders().has("Approve Order"));
    EXPECT_THAT(user.press("Last").press("Preview").readsPreview(), HasSubstr("Awaiting approval"));
    // The name is asked for first, then the password, and only then is it found that no pass code
    // has been set.
    user.press("Approve Order").press("Approve Order").sees("Need an Approvers Name!").type("Approved by", "kim");
    user.press("Approve Order").sees("Need a password!").type("Password", "ab123");
    user.press("Approve Order").sees("No Approval Pass Code has been set");

    setApprovalPassCode(store(), "ab123");
    // The setting must not show the pass code as it was typed, in capitals or small letters.
    EXPECT_FALSE(getParamText1ByRef(store(), designator::settings, "OA").contains("AB123", Qt::CaseInsensitive));
    // The wrong password begins with the right one, so comparing only the length of the pass code
    // would let it through.
    user.type("Password", "ab1234").press("Approve Order").in("APPROVEORDER");
    user.type("Password", "ab123").press("Approve Order");
    EXPECT_EQ(fresh(order).approvedDt, today);
    user.press("Un-Approve Order").in("UNAPPROVEORDER").type("Un-Approved by", "lee").type("Password", "ab123");
    user.press("Un-Approve Order");
    // Taking the approval back empties approvedBy and writes the name of whoever did it into
    // approvedTm, so that field does not always hold a time.
    EXPECT_EQ(fresh(order).approvedBy + '|' + fresh(order).approvedTm, "|LEE");
}

TEST_F(Orders, FailedOutputIsNotReportedAsDone)
{
    const auto order = anOrder();
    app.workstation.acrobat = pdfFilePrinter;
    // Printing and copying files to the clipboard both fail from here on. The order may be marked
    // as printed only after output that succeeded.
    desktop.canPrint = desktop.canCopyFiles = false;
    openOrders().press("Print").answer("2 copies", No).sees("is unable to print", "Problem");
    user.press("E-mail").sees("could not be put on the clipboard", "Problem");
    // An empty choice is a cancelled file dialog: no file is written, so the order stays
    // unprinted. Once a file is chosen, the PDF counts as a printed order.
    user.press("PDF").picks("");
    EXPECT_FALSE(fresh(order).printed);
    user.press("PDF").picks(folder / "order.pdf");
    EXPECT_TRUE(fresh(order).printed);
}

TEST_F(Orders, TheWorkshopsOwnLayoutServesTheRegisterOnly)
{
    const auto order = anOrder([](QrnOrder& row) { row.itemNo = "002"; });
    aLine(order, 1);
    // The layout builds on PRNORDER and changes only the closing text, which makes it easy to see
    // which of the two was used.
    writeFile(app.workshop().file("ALTPRNORDER.json"), R"({"use": "PRNORDER", "closing": "Our terms apply."})");
    EXPECT_THAT(openOrders().press("Preview").readsPreview(), HasSubstr("Our terms apply."));
    // Printed from the orders of a job item, the same order comes out in the standard layout, and
    // it is marked as printed all the same.
    user.escape().opens([this] { showItemOrders(app, {}, job, shaft.itemNo); }).press("Print");
    EXPECT_THAT(desktop.printed.at(0).text(), Not(HasSubstr("Our terms apply.")));
    EXPECT_TRUE(user.shows("** PRINTED **"));
}

TEST_F(Orders, TheFinderWantsOneLineToPassEveryLineCriterion)
{
    const auto both = anOrder();
    // Order 1 has the material and the part number on one line and the serial on another. Order 2
    // has the material and the part number on separate lines.
    aLine(both, 1, 1, [](QrnOitem& line) { line.matlSpec = line.partNo = "X-AB"; });
    addSerial(aLine(both, 1), "S9");
    const auto apart = anOrder();
    aLine(apart, 1, 1, [](QrnOitem& line) { line.matlSpec = "X-AB"; });
    aLine(apart, 1, 1, [](QrnOitem& line) { line.partNo = "X-AB"; });
    addOrder(addCompany("STEELCO", "S"), job);
    const auto found = [&] { return user.press("Search From Last").grid().column("Order No."); };

    openOrders().press("Find Order").type("From Supplier", "ste");
    // "ste" finds each supplier that begins with it, STEELCO included. "steel" is the whole
    // reference of a company and finds that one alone.
    EXPECT_THAT(found(), ElementsAre("1", "2", "3"));
    user.type("From Supplier", "steel");
    EXPECT_THAT(found(), ElementsAre("1", "2"));
    user.type("Has an Item With Part No.", "ab").type("Has an Item With Matl.", "x-");
    // Order 2 would pass if each criterion could be met by a different line.
    EXPECT_THAT(found(), ElementsAre("1"));
    user.type("Has an Item With Cast", "s9");
    // The cast is looked for in the whole order: S9 belongs to the second line, and order 1 is
    // still found.
    EXPECT_THAT(found(), ElementsAre("1"));
    user.type("Purchase Order No.", "2");
    // The criteria add up: order 2 exists but fails those typed before.
    EXPECT_THAT(found(), ElementsAre());
}

TEST_F(Orders, InvoicesOpenWhateverTheirTextHoldsAndAFigureTooLargeCountsNothing)
{
    // Forty digits are more than a Decimal holds. The dialog must open all the same, with that
    // line counting nothing.
    const QString reference = QString(40, '7');
    anOrder([&](QrnOrder& row) { row.purchInv = "INV1 @ 100\r\n" + reference + "\r\nINV2 @ 20\r\n"; });
    openOrders().press("Invoices (part)").in("PURCHINV");
    EXPECT_EQ(user.reads("Total"), "120.00");
    // The line without a value stays blank, so each figure stands beside its own invoice.
    EXPECT_EQ(user.reads("Values"), "      100.00\n\n       20.00");
    // Cut to ten digits and given a value, the reference now counts 5, and the total rises from
    // 120 to 125.
    user.type("Invoices", "INV1 @ 100\n" + reference.left(10) + " @ 5\nINV2 @ 20").press("Save Invoice Details");
    EXPECT_EQ(user.in("ORDERS").press("Invoices (part)").reads("Total"), "125.00");
}

TEST(InvoicesReceived, ValuesAreReadFromEachLine)
{
    // A line without @ is read from its beginning, so "12/05" gives 12. Otherwise the figure after
    // the first @ counts, with the pound sign and commas dropped: the 4 is ignored, and -1002.505
    // is rounded away from zero.
    const auto values = invoiceValuesOf("12/05 chased\r\nwords\r\n\r\nCN1 @ -£1,002.505\r\nA @ 3 @ 4");
    EXPECT_THAT(values.basis.split(crlf), ElementsAre("       12.00", "", "", "    -1002.51", "        3.00"));
    // The sum is taken from the rounded values: 12.00 - 1002.51 + 3.00.
    EXPECT_EQ(values.total, -987.51_d);

    // A line that would take the total past what can be held counts nothing either.
    const QString most = QString(36, '9');
    // The second figure is left blank because the sum would be too large; the line after it is
    // still read.
    EXPECT_THAT(invoiceValuesOf(most + crlf + most + crlf + "A @ 1").basis.split(crlf),
                ElementsAre(most + ".00", "", "        1.00"));
}

TEST(InvoicesReceived, TheMarkIsAddedOnce)
{
    // The mark goes on a line of its own, even in an empty text, and a line break already there is
    // used. A text marked before, in small letters too, gets only a closing line break.
    EXPECT_EQ(markedComplete(""), "\r\nCOMPLETE");
    EXPECT_EQ(markedComplete("INV1\r\n\r\n"), "INV1\r\n\r\nCOMPLETE");
    EXPECT_EQ(markedComplete("INV1\r\ncomplete"), "INV1\r\ncomplete\r\n");
}

} // namespace
} // namespace qv
