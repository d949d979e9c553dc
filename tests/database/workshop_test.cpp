// How workstations keep out of each other's way.
#include "database/making.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class SharedWorkshop : public testing::Test {
protected:
    // The members are constructed before this body runs, so folder already names a place inside
    // scratch.
    SharedWorkshop() { makeCurrentWorkshop(folder); }

    ScratchFolder scratch;
    const QString folder = scratch / "Shop/";
};

TEST_F(SharedWorkshop, IsFoundWhateverTheLetterCaseAndNeverMadeByOpening)
{
    QFile::rename(folder + "Quernvale.DBC", folder + "QUERNVALE.dbc");
    EXPECT_TRUE(Workshop(scratch / "SHOP").store().hasTable("QRNJOB"));

    // The scratch folder itself holds no database. Opening must refuse and leave no new file
    // there.
    EXPECT_THROW(Workshop{scratch.path()}, Refusal);
    EXPECT_TRUE(filesMatching(scratch.path(), "*").isEmpty());
}

TEST_F(SharedWorkshop, AnotherIsMadeInAFolderOfItsOwnBesideOneNamedInOtherLetters)
{
    // Shop and SHOP must remain two folders here, which needs a file system that tells the letter
    // cases apart.
    const Workshop other = makeCurrentWorkshop(scratch / "SHOP");
    EXPECT_EQ(other.folder(), scratch / "SHOP/");
    EXPECT_TRUE(Workshop(folder).store().hasTable("QRNJOB"));
    EXPECT_THROW(makeCurrentWorkshop(scratch / "SHOP"), Refusal);
}

TEST_F(SharedWorkshop, ExclusiveUseWaitsForNobodyButTheLiving)
{
    // The child keeps the workshop open until it is killed, so it gets no chance to tidy up after
    // itself.
    ChildProcess other([&](auto reached) {
        const Workshop open(folder);
        reached();
        pause();
    });
    ASSERT_TRUE(other.hasReached());
    Workshop workshop(folder);
    EXPECT_THROW(ExclusiveUse{workshop}, InUse);

    other.kill();
    {
        const ExclusiveUse exclusive(workshop);
        // Exclusive use can be taken again by the same workshop. This temporary ends at once, and
        // the check below shows that its end does not release the outer hold.
        ExclusiveUse{workshop};
        EXPECT_THROW(Workshop{folder}, SystemLocked);
    }
    // The first workshop is still open, so the second cannot have exclusive use even though nobody
    // holds it.
    Workshop second(folder);
    EXPECT_THROW(ExclusiveUse{second}, InUse);
}

TEST_F(SharedWorkshop, AKilledMaintenanceRunBlocksNobody)
{
    ChildProcess other([&](auto reached) {
        Workshop open(folder);
        const MaintenanceLock lock(folder);
        const ExclusiveUse exclusive(open);
        reached();
        pause();
    });
    ASSERT_TRUE(other.hasReached());
    EXPECT_THROW(MaintenanceLock::clear(folder), SystemLocked);
    EXPECT_THROW(Workshop{folder}, SystemLocked);

    other.kill();
    // The lock left by the killed process still prevents a new one until it is cleared. Clearing
    // was refused above while the process lived.
    EXPECT_THROW(MaintenanceLock{folder}, CannotLock);
    MaintenanceLock::clear(folder);
    EXPECT_NO_THROW(MaintenanceLock{folder});
    EXPECT_NO_THROW(Workshop{folder});
}

TEST_F(SharedWorkshop, AClaimHoldsOneTableAgainstOthers)
{
    Workshop here(folder);
    auto schedule = here.claim(Claim::Schedule);
    ASSERT_TRUE(schedule);
    Workshop there(folder);

    EXPECT_TRUE(there.isClaimed(Claim::Schedule));
    EXPECT_FALSE(there.claim(Claim::Schedule));
    EXPECT_TRUE(there.claim(Claim::AccountsExport));
    // Giving up the claim frees the table for the other workshop; the claim on the accounts export
    // was never affected by it.
    schedule.reset();
    EXPECT_TRUE(there.claim(Claim::Schedule));
}

} // namespace
} // namespace qv
