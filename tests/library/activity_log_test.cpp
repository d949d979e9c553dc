// The activity log.
#include "library/activity_log.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The log is built from the folder and the clock, so it has to be declared after them.
struct Log : testing::Test {
    ScratchFolder program;
    Clock clock;
    ActivityLog log{program.path(), clock};

    Log() { clock.set(Date(2024, 5, 15), QTime(9, 5, 7)); }
    QStringList notes()
    {
        QStringList notes;
        for (const LogLine& line : log.store().rows(LogLine::newestFirst()))
            notes << line.note;
        return notes;
    }
};

TEST_F(Log, ARepeatedNoticeIsWrittenOnceAndTheNewestLineCanBeReplaced)
{
    log.logUpdate("Started", {}, true);
    log.logUpdate("Paused (21:00)", "Paused");
    log.logUpdate("Paused (21:02)", "Paused");
    log.logUpdate("Item 1");
    log.logUpdate("Item 2", {}, true);
    log.logUpdate("Paused (21:04)", "Paused");

    // The 21:02 notice is dropped because the newest line already begins with "Paused". Item 2
    // replaces Item 1 because of the true argument. At 21:04 the newest line is Item 2, so the
    // notice is written again.
    EXPECT_EQ(notes(), QStringList({"Paused (21:04)", "Item 2", "Paused (21:00)", "Started"}));
    EXPECT_EQ(log.store().get(LogLine::newestFirst()).eTime, "09:05:07");
    // The fixture's log is still open on this folder, and a second one is refused.
    EXPECT_THROW(ActivityLog(program.path(), clock), Refusal);
}

TEST_F(Log, IsTrimmedOnceItPassesAHundredThousandLines)
{
    log.store().write([&] {
        // Stores 99,999 lines, so that the next one reaches the limit exactly and the one after it
        // passes it.
        for (int n = 1; n < 100'000; ++n)
            log.store().insert(LogLine{{}, clock.today() - 1, "12:00:00", QString::number(n)});
    });
    log.logUpdate("100000");
    EXPECT_EQ(log.store().count(allOf<LogLine>()), 100'000);

    log.logUpdate("100001");
    const QStringList kept = notes();
    ASSERT_EQ(kept.size(), 19'999);
    EXPECT_EQ(kept.first(), "Trimming Log");
    EXPECT_EQ(kept.last(), "80004");
}

} // namespace
} // namespace qv
