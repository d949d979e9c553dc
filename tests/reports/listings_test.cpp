// The order value, late receipts and identifier reports.
#include "reports/listings.h"

#include "reports/reports_test.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Listings : ReportsTest {
    static bool always() { return true; }
    // Gives one string for each printed row, with the chosen fields in the order asked for.
    // Trimming drops the padding of stored numbers, so a receipt held as "       5" is compared as
    // "5".
    static QStringList rowsIn(const Printout& printout, const QStringList& fields)
    {
        QStringList rows;
        for (const NamedValues& row : printout.rows) {
            QStringList cells;
            for (const QString& field : fields)
                cells << row[field].shown().trimmed();
            rows << cells.join('|');
        }
        return rows;
    }
};

TEST_F(Listings, OrderValuesByCustomerWithTheirSpreadsheet)
{
    // The expected 25.50 is 2 x 10 + 1 x 5.5: status "S" on an item does not leave it out, while
    // on a job it does. Of the four jobs, numbers 2 and 3 are missing from the sheet, for their
    // status and for a date before the one asked for. Job 4 is listed because a job without a date
    // passes the date limit, and its unknown customer only leaves CUSTNAME empty.
    addItem(job, 2, 10);
    addItem(job, 1, 5.5_d, [](QrnItem& item) { item.status = "S"; });
    addJob(acme, [](QrnJob& row) { row.status = "S"; });
    addJob(acme, [](QrnJob& row) { row.dateRaised = today - 1; });
    addJob(acme, [](QrnJob& row) {
        row.nameRef = "ABSENT";
        row.dateRaised = {};
    });
    EXPECT_THAT(open("Order Value").choices("From Customer"), testing::Not(testing::Contains("STEEL")));
    EXPECT_THAT(user.type("Date Raised From", today).press("Preview").readsPreview(),
                AllOf(HasSubstr("ACME Ltd"), HasSubstr("Total for ACME 25.50")));
    user.answer("Create and view as Excel Sheet", Yes, "Export");
    EXPECT_THAT(sheetOpened(),
                ElementsAre("PREFIX|JOBNO|NAMEREF|DATERAISED|TOTALCOST|CUSTNAME|FLAG", "ACM|       4|ABSENT||0||0",
                            "ACM|       1|ACME|15/05/2024|25.5|ACME Ltd|0"));

    const auto openElsewhere = FileLock::take(desktop.opened.last(), FileLock::Exclusive);
    // The range now ends a day before it starts, so nothing matches, but the workbook is still
    // offered. It cannot be written while locked, and the count of opened files stays at 1.
    user.choose("From Customer", "ACME").type("To", today - 1).press("Preview");
    EXPECT_THAT(user.readsPreview(), HasSubstr("nothing to list"));
    user.answer("Create and view", Yes).sees("already be open as [JOBANALYSISREPORT]", "Problem").in("PRNJOBVALUE");
    EXPECT_EQ(desktop.opened.size(), 1);
}

TEST_F(Listings, LateAndOverdueOrderLines)
{
    const QrnOrder order = addOrder(steel, job);
    const QrnItem item = addItem(job);
    const auto lineDue = [&](Date due) {
        return addOrderLine(order, item, 10, 1, [&](QrnOitem& line) { line.dateReqd = due; });
    };
    // Lines are numbered in the order they are made, 001 to 003 here and 004 to 006 below, and
    // receipts likewise from 1 to 5. The expected rows rely on both.
    auto twice = lineDue(today - 10), partly = lineDue(today - 10), undated = lineDue({});
    receiveOn(today - 7, twice, 4);
    receiveOn(today - 6, twice, 7);
    receiveOn(today - 10, partly, 2);
    receiveOn(today - 365, undated, 5);
    receiveOn(today - 364, undated, 5);
    lineDue(today - 3);
    lineDue({});
    lineDue(today - 40);

    LateSelection selection{today};
    const QStringList fields{"NAMEREF", "ORDERITEM", "RECEIPTNO"};
    const Printout flexible = lateReceiptsPrintout(store(), selection, always);
    EXPECT_THAT(rowsIn(flexible, fields), ElementsAre("STEEL|005|", "STEEL|003|5", "STEEL|001|2"));
    EXPECT_EQ(flexible.values["TOTALITEMS"].number(), 50);
    // These are the 7 of receipt 2 and the 5 of receipt 5.
    EXPECT_EQ(flexible.values["LATEITEMS"].number(), 12);
    // The line received 11 of 10 counts as -1 and is not held at zero, the one with 2 of 10 adds
    // 8, and a line with nothing received adds 10.
    EXPECT_EQ(flexible.values["UNDELIVERED"].number(), -1 + 8 + 10);
    selection.allowExtra = false;
    EXPECT_THAT(rowsIn(lateReceiptsPrintout(store(), selection, always), fields),
                ElementsAre("STEEL|004|", "STEEL|005|", "STEEL|003|5", "STEEL|001|1", "STEEL|001|2"));
}

TEST_F(Listings, DeliveredAndUndeliveredIdentifiersAreMerged)
{
    const QrnItem item = addItem(job, 3);
    addIds(item, {"XAB12", "AB123", " ab12"});
    addIds(item, {"T1", "T1"}, idType::trace);
    addIds(item, {"Z9"}, "Z");
    deliverId(item, "AB123");
    deliverId(item, "AB123");
    deliverId(item, "L1", idType::log);
    // A delivered identifier has a row for each delivery in place of its undelivered one, and the
    // repeated T1 is listed once. Searches ignore case and leading blanks, so "AB" finds " ab12".
    // Z9 is of a type that none of the three switches covers, so it stays when all are off.
    const std::vector<std::pair<IdentifierSelection, QStringList>> cases{
        {{}, {"L1|3", "ab12|", "AB123|1", "AB123|2", "XAB12|", "T1|", "Z9|"}},
        {{"AB", FindOption::Starts}, {"ab12|", "AB123|1", "AB123|2"}},
        {{"12", FindOption::Ends}, {"ab12|", "XAB12|"}},
        {{" AB12", FindOption::ExactlyEquals}, {"ab12|"}},
        {{.serials = false, .tags = false, .logs = false}, {"Z9|"}}};
    for (const auto& [selection, rows] : cases)
        EXPECT_EQ(rowsIn(logNumbersPrintout(store(), selection, always), {"IDDESC", "DESPNO"}), rows);
}

} // namespace
} // namespace qv
