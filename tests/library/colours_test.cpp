/*
 * Checks the colours by which lists show the state of jobs, orders, quotations, reports and
 * machines, and the job status that moves along with them. The colours are worked out from stored
 * rows such as items, order lines and codes, so most tests change a row and ask again.
 * advanceJobStatuses writes to the store and leaves the caller's copy alone, which is why jobs are
 * read afresh after it.
 */
#include "library/colours.h"
#include "support/workshop_test.h"

namespace qv {
namespace {

struct Colours : WorkshopTest {
    QrnJob job = addJob(addCompany("ACME"));
};

TEST_F(Colours, AJobMovesOnWhenItsItemsSaySo)
{
    struct Case {
        int delivered, invoiced;
        Rgb colour;
        const char* status;
    };
    // A job without items has a colour of its own and gives no reason to move its status.
    EXPECT_EQ(jobColour(store(), job), colour::cyan);
    EXPECT_FALSE(advanceJobStatuses(store(), {job}));

    auto item = addItem(job, 10);
    for (const Case& next : {Case{0, 0, colour::white, "P"},
                             {12, 0, colour::white, "P"},
                             {10, 10, colour::green, "I"},
                             {10, 5, colour::cyan, "D"},
                             {3, 0, colour::yellow, "D"}}) {
        change(item, [&](QrnItem& row) {
            row.delivered = next.delivered;
            row.invoiced = next.invoiced;
        });
        EXPECT_EQ(jobColour(store(), job), next.colour);
        advanceJobStatuses(store(), {job});
        job = fresh(job);
        EXPECT_EQ(job.status, next.status);
    }
}

TEST_F(Colours, StoppedJobsAndThoseInvoicedInTheAccountsAreNeverMoved)
{
    addItem(job, 1, 10, [](QrnItem& item) { item.delivered = 1; });
    // Keeps the job as a list would still show it, with its old status. The stop that follows is
    // in the store alone, and advancing from the old copy must not undo it.
    const QrnJob asShown = job;
    change(job, [](QrnJob& row) { row.status = "S"; });
    advanceJobStatuses(store(), {asShown});
    EXPECT_EQ(jobColour(store(), fresh(job)), colour::stoppedGrey);

    // The item is fully delivered, which would otherwise move the job on, but the comment about
    // the accounts takes precedence.
    change(job, [](QrnJob& row) {
        row.status = "P";
        row.comments = "Invoiced in Sage 01/05/2024";
    });
    EXPECT_EQ(jobColour(store(), job), colour::accountsPurple);
    EXPECT_FALSE(advanceJobStatuses(store(), {job}));
}

TEST_F(Colours, AViewOnlyRunQuietlyLeavesTheStatus)
{
    addItem(job, 1, 10, [](QrnItem& item) { item.delivered = 1; });
    app.makeViewOnly();
    // The delivered item calls for a move, yet the call answers false instead of throwing, and the
    // status stays P.
    EXPECT_FALSE(advanceJobStatuses(store(), {job}));
    EXPECT_EQ(fresh(job).status, "P");
}

TEST_F(Colours, Orders)
{
    const auto order = addOrder(addCompany("STEEL", "S"), job);
    EXPECT_EQ(orderColour(store(), order.orderNo), colour::cyan);
    auto line = addOrderLine(order, addItem(job), 4);
    // Out of 4 ordered, 1 is yellow and 4 is green. Receiving 5 is white again, like receiving
    // nothing.
    for (const auto& [received, colour] :
         {std::pair{0, colour::white}, {1, colour::yellow}, {4, colour::green}, {5, colour::white}}) {
        change(line, [&](QrnOitem& row) { row.received = received; });
        EXPECT_EQ(orderColour(store(), order.orderNo), colour) << received;
    }
    // The word after the invoice number decides, whether a space or a line break comes before it.
    EXPECT_EQ(orderInvoice("1234 part"), Extent::Part);
    EXPECT_EQ(orderInvoice("1234\r\ncomplete"), Extent::Full);
}

TEST_F(Colours, QuotationsGoByTheFirstTwoCharactersOfTheAnswer)
{
    EXPECT_EQ(quoteColour(store(), no(1), "ok by phone"), colour::yellow);
    EXPECT_EQ(quoteColour(store(), no(1), "PR: Too dear"), colour::rejectedGrey);
    // A job that carries the quotation's number outweighs the answer, even a rejection.
    change(job, [](QrnJob& row) { row.quoteNo = no(1); });
    EXPECT_EQ(quoteColour(store(), no(1), "PR: Too dear"), colour::green);
}

TEST_F(Colours, AnActionIsOverdueAfterSevenDays)
{
    // The seventh day is still in time, and the eighth is the first that is late.
    EXPECT_EQ(ncrColour({.dateRaised = today - 7, .ncrType = "C"}, today), colour::white);
    EXPECT_EQ(ncrColour({.dateRaised = today - 8, .ncrType = "C"}, today), colour::red);
    EXPECT_EQ(ncrColour({.acceptedBy = "QA", .ncrType = "N"}, today), colour::red);
}

TEST_F(Colours, AMachineShowsWhetherItsProcessIsListed)
{
    // The trailing spaces and line break must not keep the machine from matching the process
    // TURNING.
    const QrnPm lathe{.paramText1 = "LATHE 1", .paramText2 = "TURNING   \r\n"};
    EXPECT_EQ(mtypeColour(store(), lathe), colour::cyan);
    addCode("M", "01", "TURNING", [](QrnPm& process) { process.paramText1 = "TURNING"; });
    EXPECT_EQ(mtypeColour(store(), lathe), colour::yellow);
}

} // namespace
} // namespace qv
