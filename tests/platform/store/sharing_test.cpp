// Several real processes on one store.
#include "parts_store.h"
#include "support/child_process.h"
#include "support/refusals.h"

#include <sys/resource.h>
#include <thread>

namespace qv {
namespace {

class Sharing : public testing::Test {
protected:
    // This store is a temporary, closed again before a test starts its processes, so each process
    // opens its own.
    Sharing() { Store::freeTable<Part>(path).insert(Part{.bin = "SUM"}); }

    /// Adds the next numbers of a series, and counts them in another row.
    static void draw(Store& store, int count, const QString& notes = {})
    {
        // Reading the last number and storing the next must be one transaction, or two writers
        // could draw the same number.
        store.write([&] {
            for (int drawn = 0; drawn < count; ++drawn) {
                // The reversed range gives the highest number first. With none yet, the blank
                // record's name counts as 0 and the series starts at 1.
                const int next = store.get(Part::byBin("NO").reversed()).name.str().toInt() + 1;
                // Padding makes the order of the texts that of the numbers: unpadded, "10" would
                // come before "9".
                store.insert(Part{.bin = "NO", .name = padLeft(QString::number(next), 8), .notes = notes});
                store.update(store.require<Part>("SUM"), [](Part& sum) { sum.price += 0.01_d; });
            }
        });
    }

    qint64 soundSeriesLength()
    {
        Store store(path);
        EXPECT_TRUE(store.isIntact());
        int length = 0;
        // The names must run 1, 2, 3 and so on, which shows up both gaps and repeats.
        for (const Part& row : store.rows(Part::byBin("NO").reading(&Part::name)))
            EXPECT_EQ(row.name.str().toInt(), ++length);
        EXPECT_EQ(store.require<Part>("SUM").price * 100, length);
        return length;
    }

    ScratchFolder folder;
    const QString path = folder / "PARTS.DBF";
};

TEST_F(Sharing, EightWritersDrawNoNumberTwiceAndLoseNoUpdate)
{
    std::deque<ChildProcess> writers;
    for (int writer = 0; writer < 8; ++writer) {
        writers.emplace_back([&](auto) {
            Store store(path);
            for (int save = 0; save < 40; ++save)
                draw(store, 1);
        });
    }
    // Waiting starts only when all eight have been started, so that they compete.
    for (auto& writer : writers)
        EXPECT_TRUE(writer.succeeds());
    EXPECT_EQ(soundSeriesLength(), 8 * 40);
}

TEST_F(Sharing, AWriterKilledAtAnyMomentLeavesAllOfASaveOrNone)
{
    for (int moment = 0; moment < 40; ++moment) {
        ChildProcess writer([&](auto reached) {
            Store store(path);
            draw(store, 10);
            // Signals once, after the first ten are stored, so the kill falls among the endless
            // larger saves.
            for (reached();;)
                draw(store, 10, QString(2000, 'x'));
        });
        ASSERT_TRUE(writer.hasReached());
        std::this_thread::sleep_for(std::chrono::microseconds(moment * 137));
        writer.kill();
        // The file is kept from round to round. Each whole save adds ten, so a remainder would
        // mean a torn one.
        ASSERT_EQ(soundSeriesLength() % 10, 0);
    }
}

TEST_F(Sharing, AHalfWrittenFileIsRolledBack)
{
    ChildProcess writer([&](auto reached) {
        Store store(path);
        store.write([&] {
            // More than the cache holds, so that the file itself is changed before the commit.
            draw(store, 20, QString(1'000'000, 'x'));
            reached();
            pause();
        });
    });
    ASSERT_TRUE(writer.hasReached());
    writer.kill();

    // Makes sure that uncommitted data did reach the file, without which there would be nothing to
    // roll back.
    ASSERT_GT(QFileInfo(path).size(), 1'000'000);
    EXPECT_EQ(soundSeriesLength(), 0);
}

TEST_F(Sharing, ABusyStoreIsARefusalUntilItsHolderDies)
{
    for (const bool holderWrites : {true, false}) {
        ChildProcess holder([&](auto reached) {
            Store store(path);
            const auto hold = [&] {
                // Reading a row first ensures that the holder has really used the store before the
                // test goes on.
                store.require<Part>("SUM");
                reached();
                pause();
            };
            holderWrites ? store.write(hold) : store.read(hold);
        });
        ASSERT_TRUE(holder.hasReached());
        Store store(path);
        store.setPatience(std::chrono::milliseconds(20));

        EXPECT_THROW(draw(store, 1), Busy);
        EXPECT_FALSE(store.tryWrite([&] { draw(store, 1); }));
        // Reading still works beside either kind of holder.
        EXPECT_TRUE(store.find<Part>("SUM"));
        holder.kill();
        draw(store, 1);
    }
    EXPECT_EQ(soundSeriesLength(), 2);
}

TEST_F(Sharing, AFullDiskIsARefusalAndTheWorkGoesOn)
{
    ChildProcess writer([&](auto reached) {
        // The limit holds for the child process alone. Ten notes of 50,000 characters exceed its
        // 200,000 bytes, but a single small row fits.
        constexpr rlimit room{200'000, 200'000};
        setrlimit(RLIMIT_FSIZE, &room);
        // By default this signal would end the process. Ignored, it lets the write fail with an
        // error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        Store store(path);
        if (!refusalOf([&] { draw(store, 10, QString(50'000, 'x')); }).isEmpty())
            reached();
        draw(store, 1);
    });
    EXPECT_TRUE(writer.hasReached());
    EXPECT_TRUE(writer.succeeds());
    // Only the later row counts: nothing of the refused ten may remain.
    EXPECT_EQ(soundSeriesLength(), 1);
}

} // namespace
} // namespace qv
