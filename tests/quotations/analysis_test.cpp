// The analysis of quotations by outcome.
#include "quotations/quoting_test.h"
#include "support/sheet_reader.h"

namespace qv {
namespace {

using testing::ElementsAre;

struct QuoteOutcomes : QuotingTest {
    User& open()
    {
        return user.opens([this] { showQuoteAnalysis(app); }).in("PRNQUOTEANAL");
    }

    // Works on the form that is already open, so it can be called for one status after another.
    // The last file opened is the sheet of the preview just pressed.
    SheetRows sheetOf(const char* status)
    {
        user.choose("Quote Status", status).tick("Create Excel Spreadsheet").press("Preview");
        EXPECT_EQ(nameOf(desktop.opened.last()), "QUOTEANALYSYS.XLS");
        return readSheet(desktop.opened.last());
    }
};

TEST_F(QuoteOutcomes, AreListedByAnswerAndTallied)
{
    addCode(designator::rejectionReasons, "LT", "Lead time");
    addCode(designator::rejectionReasons, "PR", "Price");
    // These become quotations 1 to 6. Number 7, raised 15 days ago, falls outside the period and
    // appears in no column below.
    for (const char* answer : {"PR: Price", "ok", "OK", "", "PR: Price", "Gone away"})
        addQuote(acme, [&](QrnQuote& quote) { quote.accepted = answer; });
    addQuote(acme, [](QrnQuote& quote) { quote.dateRaised = today - 15; });
    addJob(acme, [](QrnJob& job) { job.quoteNo = no(3); });
    open();

    const SheetRows rows = sheetOf("All Quotations");
    const auto column = [&](const char* heading) { return columnOf(rows, heading).join('|').remove(' '); };
    // Five tally rows without a number stand between quotations 5 and 2. Rows are sorted by their
    // answer as plain characters, and a tally's answer starts with an underscore, which comes
    // after capitals and before small letters, so "ok" lands behind the tallies.
    EXPECT_EQ(column("QUOTENO"), "4|6|3|1|5||||||2");
    EXPECT_EQ(column("UOM"), "||||||OK|GO|LT|PR|");
    // The tallies count 1 unanswered, 2 OK in either case, 1 GO, 0 LT and 2 PR. "Gone away" has no
    // stored code and is tallied under its first two letters, while LT is listed although nobody
    // gave it. Out of six quotations, 1 is 16.67% and 2 are 33.33%.
    EXPECT_EQ(column("QTY"), "0|0|0|0|0|1|2|1|0|2|0");
    EXPECT_EQ(column("TOTALSELL"), "0|0|0|0|0|16.67|33.33|16.67|0|33.33|0");
    // Row 0 holds the headings, so this is quotation 3, third in the order above, with the job
    // that was raised from it.
    EXPECT_EQ(rows[3].last(), "ACM1");
    EXPECT_FALSE(rows[0].contains("FLAG"));

    EXPECT_THAT(columnOf(sheetOf("Successful Quotations"), "ACCEPTED"), ElementsAre("OK", "__", "__", "__", "ok"));
    EXPECT_THAT(columnOf(sheetOf("Unsuccessful Quotations"), "QTY"), ElementsAre("0", "0", "0", "1", "0", "2"));
    EXPECT_THAT(columnOf(sheetOf("Quotations Not Confirmed"), "ACCEPTED"), ElementsAre("", "__", "__", "__"));
}

TEST_F(QuoteOutcomes, EarlyInAMonthStartWithTheOneBeforeAndSayWhenThereIsNothing)
{
    // On the 7th the period still opens with the first day of the previous month.
    app.clock.set({2024, 5, 7});
    EXPECT_EQ(open().reads("From"), "01/04/2024");
    user.press("Preview").sees("No Records Extracted", "Nothing to Report");
    user.type("Quotes to Customer", "ACME").press("Preview").sees("No Quotations Found");
}

} // namespace
} // namespace qv
