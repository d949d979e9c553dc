// Consignment notes: their lists, header dialogs and lines.
#include "shipping/consignment_rules.h"
#include "shipping/shipping.h"
#include "support/form_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

struct ConsignmentNotes : FormTest {
    // Numbers are stored right-aligned in eight places, so the plain number goes through no() to
    // match what the dialogs write.
    QrnCons addNote(int number)
    {
        return add<QrnCons>([&](QrnCons& note) {
            note.consignNo = no(number);
            note.setJob(job.job());
            note.dateRaised = today;
            note.raisedBy = "Kim";
            note.carrier = "Swift";
            note.destined = "The dock";
        });
    }
    // Inserted straight into the store, without the checks of addConsignmentLine. The unit and
    // revision are filled in so that a copied line has something to show.
    QrnCdet addLine(const QrnCons& note, const ItemNo& itemNo)
    {
        return store().insert(QrnCdet{
            .consignNo = note.consignNo, .itemNo = itemNo, .qty = 2, .uom = "BOX", .clientDrg = "P1", .revNo = "A"});
    }
    User& inTheRegister()
    {
        return user.opens([this] { showConsignments(app); }).in("CONSIGNMENTS");
    }

    QrnNm acme = addCompany("ACME");
    QrnJob job = addJob(acme);
};

TEST_F(ConsignmentNotes, ANewNoteIsCheckedInOrderAndItsNumberTestedAgainOnSaving)
{
    addNote(8);
    inTheRegister().press("Add Consignment").in("ADDCONSIGNMENT");
    EXPECT_EQ(user.reads("Consignment No."), "9");
    // Several boxes are emptied at once, so the messages show the order of the checks: number,
    // date, raised by, carrier, destination. As 8x counts as 8, it is refused as taken.
    user.type("Consignment No.", "").type("Date Raised", Date()).type("Raised By", "");
    user.press("Save").sees("You Must Complete the Consignment Note Number").type("Consignment No.", "8x");
    user.press("Save").sees("Already Exists Try Again").type("Consignment No.", "9");
    user.press("Save").sees("the Date Raised").type("Date Raised", today);
    user.press("Save").sees("the Raised By").type("Raised By", "Lee");
    user.press("Save").sees("the Carrier").type("Carrier", "Swift");
    user.press("Save").sees("the Destination").type("Destination", "The dock").press("Save");
    // Number 9 is taken between the first check and the answer. The second check catches it, and
    // the list then holds only the two notes added directly to the store.
    addNote(9);
    user.answer("Save New Consignment Note", Yes).sees("Already Exists, Try Again");
    EXPECT_EQ(user.cursor(), "Consignment No.");
    user.escape().in("CONSIGNMENTS");
    EXPECT_THAT(user.grid().column("W.O.N."), ElementsAre("ACM       1", "ACM       1"));
}

TEST_F(ConsignmentNotes, NumbersStandAtTheRightOfTheirBoxesWhenProposedTypedAndReopened)
{
    const QrnCons note = addNote(8);
    inTheRegister().press("Add Consignment").in("ADDCONSIGNMENT");
    EXPECT_EQ(user.sideOf("Consignment No."), Qt::AlignRight);
    // A typed number moves to the right when the box is left, hence the tab before looking. Text
    // such as Raised By stays on the left.
    user.type("Order No.", "3").tab();
    EXPECT_EQ(user.sideOf("Order No."), Qt::AlignRight);
    EXPECT_EQ(user.sideOf("Raised By"), Qt::AlignLeft);
    user.escape().in("CONSIGNMENTS").press("Edit Consignment").in("EDITCONSIGNMENT");
    for (const char* box : {"Consignment No.", "Work Order No."})
        EXPECT_EQ(user.sideOf(box), Qt::AlignRight) << box;
    EXPECT_EQ(fresh(note).consignNo, "       8");
}

TEST_F(ConsignmentNotes, APickedJobBringsItsOwnPrefix)
{
    const QrnCons note = addNote(1);
    // Both customers' first jobs have the number 1, so only the prefix tells them apart. Comparing
    // the whole job key proves that the prefix was changed along with the number.
    const QrnJob other = addJob(addCompany("BOLT"));
    inTheRegister().press("Edit Consignment").in("EDITCONSIGNMENT").press("Jobs").grid().select("BOLT");
    user.press("Select Job").press("Save Changes").answer("Save Changes to Consignment Note", Yes);
    EXPECT_EQ(fresh(note).job(), other.job());
}

TEST_F(ConsignmentNotes, AJobsListStartsEveryAddFromItsOwnKeys)
{
    addOrder(addCompany("STEEL", "S"), job);
    user.opens([this] { showJobConsignments(app, job); }).in("JOBCONS");
    EXPECT_TRUE(user.shows("Consignments on Job: ACM1"));
    // Leaves the job's own keys behind on purpose: another customer is typed and one of its orders
    // picked, which empties the work order number. The dialog is then abandoned.
    user.press("Add Consignment").press("Jobs").escape().type("Customer", "steel").press("Orders").press("Select");
    EXPECT_EQ(user.reads("Work Order No.#2") + '/' + user.reads("Order No."), "/1");
    // A second add must start from the job again, with no trace of the order picked before. The
    // job is already filled in, so the cursor goes to the first box that follows it.
    user.escape().press("Add Consignment");
    EXPECT_EQ(user.cursor(), "Date Raised");
    EXPECT_EQ(user.reads("Prefix") + user.reads("Work Order No.#2") + '/' + user.reads("Order No."), "ACM1/");
}

TEST_F(ConsignmentNotes, ANoteGoesOnlyAfterItsLines)
{
    addLine(addNote(1), "001");
    inTheRegister().press("Delete Consignment").sees("Items Exist - Cannot Delete").press("Review");
    // The second Delete Item meets an empty list and must ask nothing. Edit Item on the same empty
    // list opens the dialog for adding instead.
    user.press("Delete Item").answer("Delete Item 001 from Consignment", Yes).press("Delete Item");
    user.press("Edit Item").in("ADDCONSIGNDETL").escape().escape();
    // Once its lines are gone the note can be deleted. Review then has no note to open and stays
    // in the list.
    user.press("Delete Consignment").answer("Delete Consignment Note", Yes).press("Review").in("CONSIGNMENTS");
    EXPECT_TRUE(all<QrnCons>().empty());
}

TEST_F(ConsignmentNotes, LinesStartAsCopiesAndAreNumberedAfterTheHighest)
{
    const QrnCons note = addNote(1);
    addLine(note, "005");
    inTheRegister().press("Review").press("Add Item");
    EXPECT_EQ(user.reads("Item No.") + user.reads("Unit Of Measure"), "006BOX");
    // 5 is the same item as 005. The number is tested before the revision, so the duplicate is
    // reported although the revision is empty as well.
    user.type("Item No.", "5").type("Rev.", "").press("Save New Item and Continue").sees("Already Exists");
    user.type("Item No.", "999").press("Save New Item and Continue").sees("the Revision").type("Rev.", "b");
    // After 999 there is no following number to propose, so the next save asks for one. A box that
    // is then emptied by hand is stored as 000, which sorts first.
    user.press("Save New Item and Continue").press("Save New Item and Stop").sees("the Item Number");
    user.type("Item No.", "").press("Save New Item and Stop");
    EXPECT_THAT(user.grid().column("Item"), ElementsAre("000", "005", "999"));
}

TEST_F(ConsignmentNotes, WhatWasDeletedMeanwhileIsReported)
{
    const QrnCons note = addNote(1);
    const QrnCdet line = addLine(note, "001");
    inTheRegister().press("Review").press("Edit Item").in("EDITCONSIGNDETL");
    // The line and its note both go while the dialog is open. Saving reports this and keeps the
    // dialog, so what was typed is not lost; adding a line fails too, because its note is gone.
    store().erase(line);
    store().erase(note);
    user.press("Save Changes").sees("no longer exists", "Problem").in("EDITCONSIGNDETL");
    EXPECT_THROW(addConsignmentLine(store(), line), Vanished);
}

} // namespace
} // namespace qv
