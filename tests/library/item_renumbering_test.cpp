/*
 * Checks that giving a job's items new numbers reaches the tables that refer to them, or none when
 * it fails. The fixture fills each such table with the same four rows, so a single expected list
 * serves them all. The tables are found by whether their rows have an item() method, not from a
 * list kept here.
 */
#include "library/item_renumbering.h"
#include "support/workshop_test.h"

namespace qv {
namespace {

struct Renumbering : WorkshopTest {
    /// Visits every table whose rows name a job item, so that a table added later cannot be forgotten.
    static void forEachItemTable(auto visit)
    {
        forEachTable([&]<class R>(R row) {
            if constexpr (requires { row.item(); })
                visit(row);
        });
    }

    Renumbering()
    {
        forEachItemTable([&](auto row) {
            // The fourth row has the same company and item number but another job number, and must
            // come through unchanged.
            for (const ItemKey& item : {ItemKey{job, "001"}, {job, "002"}, {job, "003"}, {{"ACM", no(2)}, "001"}}) {
                row.setItem(item);
                store().insert(row);
            }
        });
    }

    // Compares the numbers in the order of the stored rows. After the swap the first two have
    // changed places, while the last, of the other job, is still 001.
    void expectEverywhere(const QStringList& expected)
    {
        forEachItemTable([&]<class R>(const R&) {
            QStringList numbers;
            for (const R& row : store().rows(allOf<R>()))
                numbers << row.item().itemNo;
            EXPECT_EQ(numbers, expected) << R::table().name.toStdString();
        });
    }

    JobKey job{"ACM", no(1)};
};

TEST_F(Renumbering, ASwapReachesEveryTableAndNoOtherJob)
{
    swapItems(store(), job, "002", "001");
    expectEverywhere({"002", "001", "003", "001"});
}

TEST_F(Renumbering, AFailurePartWayChangesNothing)
{
    // Without this table the renumbering must fail on the way. The item table is then checked for
    // changes that were made and not taken back.
    store().drop("QRNCBLIN");
    // The numbers go round in a circle, so each new number is still held by another item at the
    // start.
    EXPECT_ANY_THROW(renumberItems(store(), job, {{"001", "002"}, {"002", "003"}, {"003", "001"}}));
    EXPECT_EQ(store().get(allOf<QrnItem>()).itemNo, "001");
}

} // namespace
} // namespace qv
