// File locks, within one process and between two.
#include "platform/os/lock.h"
#include "platform/values/refusal.h"
#include "support/scratch_folder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace qv {
namespace {

struct Locks : testing::Test {
    ScratchFolder scratch;
    const QString path = scratch / "Quernvale.LCK";
};

TEST_F(Locks, SharersKeepOutExclusiveUseOfTheirByteOnly)
{
    // The lock file does not exist yet, which counts as not held.
    EXPECT_FALSE(FileLock::isHeld(path));
    auto mine = FileLock::take(path, FileLock::Shared);
    auto theirs = FileLock::take(path, FileLock::Shared);
    ASSERT_TRUE(mine && theirs);
    // Two locks in one process must hold each other off, which ordinary POSIX record locks do not
    // do. The failed change leaves mine shared, as isHeld shows once theirs has gone.
    EXPECT_FALSE(mine->convert(FileLock::Exclusive));
    EXPECT_TRUE(FileLock::take(path, FileLock::Exclusive, 1));

    theirs.reset();
    EXPECT_TRUE(FileLock::isHeld(path));
    EXPECT_TRUE(mine->convert(FileLock::Exclusive));
    EXPECT_FALSE(FileLock::take(path, FileLock::Shared));
    EXPECT_TRUE(mine->convert(FileLock::Shared));
    EXPECT_TRUE(FileLock::take(path, FileLock::Shared));
    EXPECT_THROW(FileLock::take(scratch / "missing/a", FileLock::Shared), Refusal);
}

TEST_F(Locks, AKilledHolderBlocksNobody)
{
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const auto held = FileLock::take(path, FileLock::Shared);
        // Stopping tells the parent that the lock has been taken: its first waitpid returns on the
        // stop, so no timing is needed.
        raise(SIGSTOP);
        // Leaves without destructors, which would otherwise delete the scratch folder the parent
        // still uses.
        _exit(0);
    }
    waitpid(holder, nullptr, WUNTRACED);
    EXPECT_FALSE(FileLock::take(path, FileLock::Exclusive));

    kill(holder, SIGKILL);
    // Waits until the killed process is really gone, and its locks with it, before trying again.
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(FileLock::take(path, FileLock::Exclusive));
}

} // namespace
} // namespace qv
