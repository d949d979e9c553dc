// A day with jobs, from the main menu: raising, routing, re-dating, finding, repeating and reporting.
#include "support/sheet_reader.h"
#include "support/shell_test.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Takes three jobs through the register: one typed in by hand, one made from a quotation and one
// copied from the first. The constructor prepares the quotation and the calendar, and the helpers
// cover the longer runs of typing. The scenario then checks after each step what the next depends
// on: the route, the moved date, the job selected. Later figures come from earlier entries, so a
// change to a quantity, price or date here shows up in the reports at the end.
struct JobsScenario : ShellTest {
    JobsScenario()
    {
        const QrnQuote quote = addQuote(addCompany("ACME"));
        store().insert(QrnQitem{.quoteNo = quote.quoteNo,
                                .quoteItem = "001",
                                .itemType = "I",
                                .descrip = "Bush",
                                .qty = 10,
                                .unitSell = 12.50_d,
                                .totalSell = 125});
        // Changes 20 May 2024, a Monday, in the works calendar, which alters the date that bumping
        // the job arrives at.
        toggle(store(), Date(2024, 5, 20));
    }

    // Machines come before operations, as an operation is given its machine from that list.
    void setUpTheLathes()
    {
        user.press("Other Utilities").press("Machines").press("Add Code").type("Machine / Type", "TURN");
        // TURN has to exist first, because both lathes name it as their type.
        for (const char* lathe : {"LATHE 1", "LATHE 2"})
            user.press("Add Code").type("Machine / Type", lathe).type("Type / Process", "TURN");
        user.escape().press("WorkShop Operations");
        // The first Select Machine opens the list and the second one there takes the machine.
        for (const char* operation : {"Rough turn", "Finish turn", "Part off"})
            user.press("Add Code").type("Operation", operation).press("Select Machine").press("Select Machine");
        user.escape().escape();
    }

    void raiseByHand()
    {
        user.press("Add Job").answer("existing Quotation", No).type("Customer", "ACME").type("Customer P.O.", "A-77");
        user.type("Date Required", today).press("Save New Job").answer("A-77", Yes).answer("Save New Job", Yes);
        user.in("ADDJITEM").type("Qty.", 3).type("Unit Of Measure", "each").type("Date Reqd.", today);
        user.type("Notes", "Drive shaft")
            .type("Part/Drawing No.", "DS-1")
            .type("Rev.#2", "a")
            .type("Matl. Spec.", "EN8");
        user.type("Price", 40).choose("Status", "Pending");
        // Three rows for the quantity of 3; sn-2 is what the job is found by later.
        for (int row = 0; row < 3; ++row)
            user.grid("Serial").selectRow(row).type("Serial", "sn-" + QString::number(row + 1));
        user.press("Save New Item and Stop Adding").in("JOBLIST");
    }

    // Jobs made from a quotation or by copying open in EDITJOB without these two entries. Both get
    // the date 20/05/2024, five days on.
    void completeNewJob(const QString& custPo)
    {
        user.in("EDITJOB").type("Customer P.O.", custPo).type("Date Required", today + 5).press("Save Changes");
        user.answer(custPo, Yes).answer("Save Changes", Yes).in("JOBLIST");
    }

    void routeAndStart()
    {
        user.press("W/Shop Route Details").answer("Copy Routing", No).in("PICKROUT");
        // Numbers the three operations 1 to 3 in the order in which they are listed.
        for (int row = 0; row < 3; ++row)
            user.grid().selectRow(row).type("Op No.", QString::number(row + 1));
        user.press("Done").press("Started Now...").type("Operatives Initials", "js").press("Ok");
        // Picks the second lathe on purpose, so that the history shows the machine chosen at the
        // start of work.
        user.grid().select("LATHE 2");
        user.press("Select Machine").press("Save & Return");
    }
};

TEST_F(JobsScenario, FromRaisingToReporting)
{
    setUpTheLathes();
    user.press("Job Register");
    raiseByHand();

    routeAndStart();
    // The form was saved and closed, so this reads the history back from the store.
    user.press("W/Shop Route Details").press("History");
    EXPECT_EQ(user.reads("History").trimmed(), "[JS] [15/05/2024-12:00] Started Now... on LATHE 2");
    user.press("Ok").press("Save & Return");
    EXPECT_THAT(user.press("Preview Item's Route Sheet").readsPreview(),
                AllOf(HasSubstr("ACM1"), HasSubstr("Drive shaft"), HasSubstr("Part off")));

    user.press("'Bump' Job").press("Do It!").answer("'Bump' all item", Yes);
    // From 15/05/2024, leaving out the weekend and the 20th, the days are 16, 17, 21, 22 and 23,
    // so the fifth is the 23rd. Without the change to the calendar it would be the 22nd.
    EXPECT_EQ(user.grid("Items").cell("Date Due"), "23/05/2024");

    user.press("Add Job").answer("existing Quotation", Yes).press("Select").grid().type("Qty Required", 4);
    user.press("Ok - Do It!").answer("more items", No);
    completeNewJob("A-78");
    // Four of the ten quoted at 12.50 make 50, so the cost follows the quantity typed and not the
    // quotation's total of 125.
    EXPECT_EQ(all<QrnItem>().at(1).totalCost, 50);
    EXPECT_EQ(all<QrnQuote>().at(0).accepted, "OK");

    // The serial is on the first job, so a search starting from the last has to go back past the
    // newer one. It also selects ACM1, which the copying below relies on.
    user.press("Find Jobs").type("Has an Item with Serial", "SN-2").press("Search From Last").press("Select Job");
    EXPECT_EQ(user.grid("Jobs").cell("W.O.N."), "ACM1");

    user.press("Copy Job").press("Select").press("Ok - Do It!").answer("Add more items", No);
    completeNewJob("A-79");
    EXPECT_EQ(user.grid("Jobs").cell("W.O.N."), "ACM3");
    // The route comes along with the copy, though none was entered for the new job.
    EXPECT_EQ(user.grid("Items").cell("Rte"), "stages");

    user.escape().press("Reports").press("Jobs Report").type("To", today + 30).press("Create Report");
    user.answer("report sorted", No).readsPreview();
    user.answer("Export to Excel", Yes);
    // A-77 was raised first but comes last: bumping it moved its item to 23/05/2024, after the
    // 20/05/2024 of the other two.
    EXPECT_THAT(columnOf(readSheet(desktop.opened.last()), "CUSTPO"), ElementsAre("A-78", "A-79", "A-77"));

    user.escape().press("Jobs Analysis").type("From Customer", "ACME").type("Work Order No.", "1").press("Preview");
    // Three at 40 from the job raised by hand.
    EXPECT_THAT(user.readsPreview(), AllOf(HasSubstr("ACM1"), HasSubstr("120.00")));
}

} // namespace
} // namespace qv
