/*
 * Takes the dialogs that add, edit and bump a job through their questions, then checks the stored
 * job, quotation and items. The fixture starts with one job for acme, so the next number under its
 * prefix is 2. Its two helpers answer the questions met on the way into and out of a dialog.
 */
#include "jobs/register_test.h"

namespace qv {
namespace {

struct JobDialogs : RegisterTest {
    User& addByHand() { return open().press("Add Job").answer("existing Quotation", No, "From Quote").in("ADDJOB"); }
    User& saveChanges() { return user.press("Save Changes").answer("correct Cust. P.O.", Yes); }

    QrnJob job = addJob(acme);
};

TEST_F(JobDialogs, ANewJobIsCheckedNumberedAndAcceptsItsQuotation)
{
    const QrnQuote quote = addQuote(acme);
    addByHand().tab().press("Save New Job").sees("You Must Complete the Customer P.O. Number");
    user.type("Quote No.", "1").type("Customer P.O.", "po-").press("Save New Job").answer("correct Cust. P.O.", Yes);
    user.answer("ACM       1 ACME", Yes, "Are Your Sure");

    // Number 2 goes while the question is still open, so the save fails and the quotation must
    // stay unaccepted. The next save gets number 3.
    addJob(acme); // another workstation takes the number
    user.answer("Start Entering Details", Yes).sees("That Job Number Already Exists");
    EXPECT_EQ(fresh(quote).accepted, "");
    user.type("Customer P.O.", "tba").press("Save New Job").answer("correct Cust. P.O.", Yes);
    user.answer("Start Entering Details", Yes).in("ADDJITEM").escape();

    const auto added = store().require<QrnJob>(JobKey{"ACM", no(3)});
    EXPECT_EQ(added.contact, "Pat Jones");
    EXPECT_EQ(added.quoteNo, "1");
    EXPECT_EQ(fresh(quote).accepted, "OK");
    EXPECT_EQ(fresh(quote).custRefNo, "tba");
}

TEST_F(JobDialogs, NumbersRunPerPrefix)
{
    addCompany("AC");
    addCompany("SHARER", "C", [](QrnNm& company) { company.prefix = "ACM"; });
    addByHand();
    // SHARER uses acme's prefix, where number 1 is taken, so it is offered 2; the other two
    // customers start at 1.
    for (const auto& [customer, number] : {std::pair{"AC", "1"}, {"SHARER", "2"}, {"UNKNOWN", "1"}})
        EXPECT_EQ(user.type("Customer", customer).tab().reads("Job Number"), number) << customer;
    EXPECT_EQ(user.press("Stock").reads("Customer"), ownCompany);
}

TEST_F(JobDialogs, ANewDateRequiredPassesToTheItemsThatFollowTheJob)
{
    const QrnItem following = addItem(job);
    const QrnItem undated = addItem(job, 1, 1, [](QrnItem& item) { item.dateReqd = {}; });
    const QrnItem apart = addItem(job, 1, 1, [](QrnItem& item) { item.dateReqd = today; });
    open().press("Edit Job").type("Date Required", today + 30);
    // The item left at its default date and the undated one both follow the job. Item 003 has a
    // date of its own, so it keeps it and is named in the caution.
    saveChanges().answer("Save Changes to Job Details", Yes).sees("003 15/05/2024", "** Caution **").in("JOBLIST");
    EXPECT_EQ(fresh(following).dateReqd, today + 30);
    EXPECT_EQ(fresh(undated).dateReqd, today + 30);
    EXPECT_EQ(fresh(apart).dateReqd, today);
}

TEST_F(JobDialogs, AJobDeletedMeanwhileIsReported)
{
    open().press("Edit Job");
    store().erase(job);
    saveChanges().answer("Save Changes to Job Details", Yes).sees("That Job Number Has Vanished").in("JOBLIST");
}

TEST_F(JobDialogs, BumpingMovesEachDateFromItsOwn)
{
    const QrnItem undated = addItem(job, 1, 1, [](QrnItem& item) { item.dateReqd = {}; });
    const QrnItem early = addItem(job, 1, 1, [](QrnItem& item) { item.dateReqd = today; });
    // No number of days is typed, so the dialog's own five apply: today becomes today - 5, and the
    // job goes from today + 14 to today + 9. A blank date has nothing to move from and stays
    // blank.
    open().press("'Bump' Job").press("Bring Date(s) Forward").press("Calendar Days");
    user.press("Do It!").answer("'Bump' all item", Yes);
    EXPECT_EQ(fresh(job).dateReqd, today + 9);
    EXPECT_EQ(fresh(early).dateReqd, today - 5);
    EXPECT_TRUE(fresh(undated).dateReqd.isEmpty());

    user.press("'Bump' Job").press("Change to a Specified Date").press("Do It!").sees("You need to specify a date");
    user.key(Qt::Key_F7).in("CALENDAR").press("Ok").press("Do It!").answer("'Bump' all item", Yes);
    // A specified date, unlike a shift, also fills in a blank one.
    EXPECT_EQ(fresh(undated).dateReqd, today);
}

} // namespace
} // namespace qv
