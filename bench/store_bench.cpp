// What the store adds to the cost of a save, against the same commit in bare SQLite.
#include "bench/support.h"
#include "database/making.h"

#include <QTemporaryDir>
#include <sqlite3.h>

namespace qv {
namespace {

// Saves ten items at a time in two workshops made alike, one through Store and the other through
// BareSaver, which uses the SQLite library directly. Both write the same values under the same job
// number, a new one each round, and commit once a save. The row counts are compared at the end.
constexpr int rowsToASave = 10;

QrnItem itemOf(int job, int number)
{
    return {.prefix = "AB",
            .jobNo = DocumentNo::of(job),
            .itemNo = ItemNo::of(number),
            .qty = 12,
            .clientDrg = "AB-1234",
            .unitCost = 10.2_d,
            .notes = "Drive shaft",
            .status = "P",
            .dateReqd = Date(2026, 12, 14)};
}

class BareSaver {
public:
    explicit BareSaver(const QString& path)
    {
        sqlite3_open(qUtf8Printable(path), &database_);
        // With FULL, SQLite syncs to the disk at each commit, which is the cost that the store is
        // measured against.
        run("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
        // Prepared once, so that a save pays only for binding and running it. The two parameters
        // are the job and the item number.
        sqlite3_prepare_v2(
            database_,
            "INSERT INTO QRNITEM (PREFIX, JOBNO, ITEMNO, QTY, CLIENTDRG, UNITCOST, NOTES, STATUS, DATEREQD)"
            " VALUES ('AB', printf('%8d', ?), printf('%03d', ?), 1200, 'AB-1234', 1020, 'Drive shaft',"
            " 'P', '20261214')",
            -1, &insert_, nullptr);
    }
    ~BareSaver()
    {
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // one.
        sqlite3_finalize(insert_);
        sqlite3_close(database_);
    }

    void save(int job)
    {
        run("BEGIN IMMEDIATE");
        for (int number = 1; number <= rowsToASave; ++number) {
            sqlite3_bind_int(insert_, 1, job);
            sqlite3_bind_int(insert_, 2, number);
            sqlite3_step(insert_);
            // A statement that has been stepped must be reset before it can be bound again.
            sqlite3_reset(insert_);
        }
        run("COMMIT");
    }

private:
    void run(const char* sql) { sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

    sqlite3* database_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
};

void tenRowSave(benchmark::State& state)
{
    const QTemporaryDir folder;
    Workshop ours = makeCurrentWorkshop(folder.filePath("ours"));
    Workshop theirs = makeCurrentWorkshop(folder.filePath("bare"));
    Store& store = ours.store();
    BareSaver bare(theirs.store().path());
    int job = 0;
    const auto addItems = [&] {
        ++job;
        for (int number = 1; number <= rowsToASave; ++number)
            store.insert(itemOf(job, number));
    };

    // The store's side runs first in each round and raises `job`; the bare save then uses that
    // number.
    measureBesideBaseline(
        state, [&] { store.write(addItems); }, [&] { bare.save(job); }, 2);
    // A bare insert that failed would show here, as a lower count.
    if (store.count(allOf<QrnItem>()) != theirs.store().count(allOf<QrnItem>()))
        state.SkipWithError("The two did not save the same rows");
}

BENCHMARK(tenRowSave)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv

int main(int argc, char** argv)
{
    return qv::runBenchmarks(argc, argv);
}
