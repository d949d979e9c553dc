// The sample shop agrees with itself.
#include "sample/sample.h"
#include "support/bare_sqlite.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

TEST(Sample, ItsQuantitiesTotalsAndDatesAgree)
{
    const ScratchFolder folder;
    BareSqlite file(makeSampleWorkshop(folder.path(), 200).store().path());
    // Ends a subquery over lines and ties them to the item h of the outer query by prefix, job and
    // item number.
    const QString ofItem = " l WHERE (l.PREFIX, l.JOBNO, l.ITEMNO) = (h.PREFIX, h.JOBNO, h.ITEMNO))";
    // Each entry selects the rows that break a rule, and begins with its table name because the
    // loop cuts that out. SQLite's total() gives 0 when there are no lines, where sum() would give
    // NULL and the comparison would hide the row. In the STATUS rule, max(COMPLTIME = '') is 1 as
    // soon as one operation has no completion time. The added empty string admits jobs without a
    // quotation.
    const QString disagreements[] = {
        "QRNITEM h WHERE DELIVERED <> (SELECT total(QTY) FROM QRNDITEM" + ofItem,
        "QRNITEM h WHERE INVOICED <> (SELECT total(QTY) FROM QRNBITEM" + ofItem,
        "QRNOITEM h WHERE RECEIVED <> (SELECT total(QTY) FROM QRNRITEM" + ofItem,
        "QRNITEM h WHERE (STATUS = 'P') <> (SELECT max(COMPLTIME = '') FROM QRNROUT" + ofItem,
        "QRNBILL h WHERE TOTALNET <> (SELECT total(TOTALCOST) FROM QRNBITEM WHERE BILLNO = h.BILLNO)",
        "QRNORDER h WHERE TOTALNET <> (SELECT total(TOTALCOST) FROM QRNOITEM WHERE ORDERNO = h.ORDERNO)",
        "QRNSTOCK h WHERE STOCK + ONORDER <> (SELECT total(QTY) FROM QRNITEM WHERE CLIENTDRG = h.CLIENTDRG)",
        "QRNJOB WHERE QUOTENO NOT IN (SELECT QUOTENO FROM QRNQUOTE WHERE ACCEPTED = 'OK' UNION SELECT '')",
        "QRNBIDS WHERE IDDESC NOT IN (SELECT IDDESC FROM QRNDIDS JOIN QRNIDS USING (PREFIX, JOBNO, IDDESC))",
        "QRNBILL WHERE DATERAISED > '" + sampleToday.key() + "'",
    };
    for (const QString& rows : disagreements) {
        // An empty table could not disagree with anything, so the table must have rows before the
        // empty result below proves something.
        EXPECT_THAT(file.run("SELECT 1 FROM " + rows.section(' ', 0, 0)), testing::Not(testing::IsEmpty()));
        EXPECT_THAT(file.run("SELECT RECNO FROM " + rows), testing::IsEmpty()) << rows.toStdString();
    }
    EXPECT_THAT(file.run("SELECT DISTINCT STATUS FROM QRNJOB"), testing::IsSupersetOf({"P", "D", "I"}));
}

TEST(Sample, ALargeOneHasAllItsTags)
{
    const ScratchFolder folder;
    auto workshop = makeSampleWorkshop(folder.path(), 1000);
    EXPECT_EQ(workshop.store().count(allOf<QrnJob>()), 1000);
    // A tag that could not be built over the larger data would make the stored count fall short of
    // the definition.
    for (const TableDef* table : allTables())
        EXPECT_EQ(workshop.store().storedTags(table->name).size(), std::ssize(table->tags));
}

TEST(Sample, IsTheSameEachTime)
{
    // Each call makes a new workshop in a new folder, so equal rows cannot come from reading the
    // same file twice.
    const auto items = [] {
        const ScratchFolder folder;
        return BareSqlite(makeSampleWorkshop(folder.path(), 20).store().path()).run("SELECT * FROM QRNITEM");
    };
    EXPECT_EQ(items(), items());
}

} // namespace
} // namespace qv
