// The version check, the chain of steps and the conversions.
#include "database/making.h"
#include "database/upgrade.h"
#include "support/bare_sqlite.h"
#include "support/printers.h"
#include "support/refusals.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

// Thrown by a test's own callback to break off an upgrade; a type of its own cannot be mistaken
// for a refusal by the program.
struct Interrupted {};

class Upgrade : public testing::Test {
protected:
    // A fixed time makes the dates that the upgrade fills in predictable, such as the day before,
    // 28 February 2026.
    Upgrade() { clock.set(Date(2026, 3, 1), QTime(9, 30, 15)); }

    static Workshop firstVersionIn(const QString& folder)
    {
        makeDatabase(folder, {});
        return Workshop(folder);
    }

    // Upgrades up to the given version and no further. The callback hears of a step before it
    // runs, so stopAt(131) throws when 1.32 is announced and leaves 1.31 stored.
    void stopAt(int version)
    {
        const auto interrupt = [&](const QString& next) {
            if (next == versionText(version + 1))
                throw Interrupted();
        };
        EXPECT_THROW(upgrade(workshop, clock, interrupt), Interrupted);
    }

    void setVersion(const QString& text)
    {
        store.updateAll(QrnPm::byKey("0", "-1"), [&](QrnPm& row) { row.descrip = text; });
    }

    // A null status inserts no job, which leaves the operation without one.
    QrnRout operationOf(int jobNo, const char* jobStatus)
    {
        if (jobStatus)
            store.insert(QrnJob{.jobNo = DocumentNo::of(jobNo), .status = jobStatus});
        return store.insert(QrnRout{.jobNo = DocumentNo::of(jobNo)});
    }

    // The order matters: the workshop is made in the folder, and store refers into the workshop.
    ScratchFolder folder;
    Workshop workshop = firstVersionIn(folder.path());
    Store& store = workshop.store();
    Clock clock;
};

TEST_F(Upgrade, VersionsAreComparedWithTheProgram)
{
    // The text 1.740 is not taken as equal to 1.74 but counts as older, as does an empty version.
    const std::pair<const char*, Structure> cases[] = {{"1.74", Structure::Current}, {"1.73", Structure::Older},
                                                       {"", Structure::Older},       {"1.740", Structure::Older},
                                                       {"1.75", Structure::Newer},   {"1.8", Structure::Newer}};
    for (const auto& [version, expected] : cases) {
        setVersion(version);
        EXPECT_EQ(structureOf(store), expected) << version;
    }
}

TEST_F(Upgrade, AVersionFromWhichNoStepLeadsIsRefused)
{
    // The chain starts at 1.29, so 1.20 has no step, and 1.3 is not read as 1.30. A refusal leaves
    // the version as it was.
    for (const QString version : {"1.20", "1.3", "1.8"}) {
        setVersion(version);
        EXPECT_EQ(refusalOf([&] { upgrade(workshop, clock); }),
                  "Database Version " + version + " cannot be upgraded by this program");
        EXPECT_EQ(storedVersion(store), version);
    }
}

TEST_F(Upgrade, AllStepsRunUnderTheLockWhenTheVersionRowIsMissing)
{
    // Without the version row the upgrade starts from the beginning: 1.30 to 1.74 makes 45 steps.
    // The callback runs between transactions but with the maintenance lock held, so clearing the
    // lock is refused.
    store.eraseAll(allOf<QrnPm>());
    QStringList steps;
    upgrade(workshop, clock, [&](const QString& version) {
        steps << version;
        EXPECT_FALSE(Store::inAnyTransaction());
        EXPECT_THROW(MaintenanceLock::clear(folder.path()), SystemLocked);
    });

    EXPECT_EQ(steps.size(), 45);
    EXPECT_EQ(steps.first(), "1.30");
    EXPECT_EQ(storedVersion(store), "1.74");
    EXPECT_FALSE(fileExists(folder / "LOCKED.DCT"));
}

TEST_F(Upgrade, ResumesFromEveryVersionAndKeepsTheRows)
{
    stopAt(131);
    const auto report = store.insert(QrnNcr{.ncrAction = "Rework", .errorCode = "BURRS"});
    // Each round resumes where the last one was interrupted and takes a single step. The report
    // inserted at 1.31 passes through the remaining steps and must keep its values.
    for (int version = 132; version < programVersion; ++version) {
        stopAt(version);
        ASSERT_EQ(storedVersion(store), versionText(version));
    }
    upgrade(workshop, clock);

    const auto upgraded = store.reread(report).value();
    EXPECT_EQ(upgraded.ncrAction, "Rework");
    EXPECT_EQ(upgraded.errorCode, "BURRS");
    EXPECT_EQ(upgraded.ncrType, "N");
    EXPECT_TRUE(store.isIntact());
}

TEST_F(Upgrade, AnOldWorkshopGetsTheTagsThatNewOnesAreMadeWith)
{
    stopAt(150);
    // The index is removed behind the program's back, to imitate a workshop that never had it.
    BareSqlite(store.path()).run("DROP INDEX QRNRITEM_QRNRITEM6");
    upgrade(workshop, clock);
    EXPECT_THAT(store.storedTags("QRNRITEM"), testing::Contains("QRNRITEM6"));
}

TEST_F(Upgrade, AStepThatFailsChangesNothing)
{
    store.insert(QrnPm{.designator = "O", .code = "01"});
    // The first row can be moved and the second cannot, because of its amount. The step to 1.70
    // must therefore undo the first move and the new table, leaving version 1.69 with both rows.
    store.insert(QrnPm{.designator = "O", .code = "02", .paramCurr1 = 1'000'000});
    EXPECT_THROW(upgrade(workshop, clock), Refusal);

    EXPECT_EQ(storedVersion(store), "1.69");
    EXPECT_FALSE(store.hasTable("QRNOPS"));
    EXPECT_EQ(store.count(QrnPm::byKey("O")), 2);
}

TEST_F(Upgrade, IsRefusedWhileOthersUseTheFiles)
{
    {
        const Workshop other(folder.path());
        EXPECT_EQ(refusalOf([&] { upgrade(workshop, clock); }),
                  "Cannot Update - the Project is in use by another User");
    }
    // This connection is not a workstation, so the check for other users does not see it. Its open
    // read still blocks the upgrade, and having no patience makes that show at once.
    BareSqlite backup(store.path());
    backup.run("BEGIN; SELECT * FROM QRNPM");
    store.setPatience({});
    EXPECT_THROW(upgrade(workshop, clock), UpgradeBlocked);
    EXPECT_EQ(storedVersion(store), "1.29");
}

TEST_F(Upgrade, FillsTheFieldsThatItAdds)
{
    // ZED is stored first although ALPHA sorts before it; the default goes to ZED, and its name
    // fills the brands.
    store.insert(QrnPj{.projectNo = "ZED"});
    store.insert(QrnPj{.projectNo = "ALPHA"});
    const auto finished = operationOf(1, "I");
    const auto pending = operationOf(2, "P");
    const auto orphan = operationOf(3, nullptr);
    store.insert(QrnQuote());
    store.insert(QrnOrder());
    upgrade(workshop, clock);

    const auto quarters = store.rows(allOf<QrnSpat>());
    ASSERT_EQ(quarters.size(), 96);
    EXPECT_EQ(quarters[1].schedTime, "00:15");
    EXPECT_EQ(quarters[95].schedTime, "23:45");
    // Only the operation of the invoiced job gets a completion, dated the day before the clock's
    // date. The pending one and the one without a job stay open.
    EXPECT_EQ(store.reread(finished)->complDate, Date(2026, 2, 28));
    EXPECT_EQ(store.reread(finished)->complTime, "12:00");
    EXPECT_EQ(store.reread(pending)->complTime, "");
    EXPECT_EQ(store.reread(orphan)->complTime, "");
    EXPECT_TRUE(store.require<QrnPj>("ZED").default_);
    EXPECT_FALSE(store.require<QrnPj>("ALPHA").default_);
    EXPECT_EQ(store.get(allOf<QrnJob>()).brand, "ZED");
    EXPECT_EQ(store.get(allOf<QrnQuote>()).brand, "ZED");
    const auto order = store.get(allOf<QrnOrder>());
    EXPECT_EQ(order.brand, "ZED");
    EXPECT_TRUE(order.printed);
    EXPECT_EQ(order.approvedBy + ' ' + order.approvedDt.key() + ' ' + order.approvedTm, "SYSTEM 20260301 09:30:15");
}

TEST_F(Upgrade, DerivesVatBandsFromTheTotals)
{
    // S and A share a rate, and S is expected for it: it was stored first, though A sorts first.
    for (const auto& [code, rate] : {std::pair("Z", 18_d), {"S", 17.5_d}, {"A", 17.5_d}, {"0", 0_d}})
        store.insert(QrnPm{.designator = "V", .code = code, .paramCurr1 = rate});
    // The rate is the VAT over net plus carriage: 17.5 on 90 + 10 gives 17.5 percent, hence S. For
    // 17.46 orders and invoices expect different bands. A rate of 5 matches none, and 10 - 10
    // leaves nothing to divide by, so both give a blank band.
    const struct {
        Money net, carriage, vat;
        const char *onOrder, *onInvoice;
    } cases[] = {{90, 10, 17.5_d, "S", "S"},
                 {100, 0, 17.46_d, "Z", "S"},
                 {100, 0, 0, "0", "0"},
                 {100, 0, 5, "", ""},
                 {10, -10, 0, "", ""}};
    for (const auto& c : cases) {
        store.insert(QrnOrder{.totalNet = c.net, .totalVat = c.vat, .carriage = c.carriage});
        store.insert(QrnBill{.totalNet = c.net, .totalVat = c.vat, .carriage = c.carriage});
    }
    upgrade(workshop, clock);

    for (size_t at = 0; at < std::size(cases); ++at) {
        EXPECT_EQ(store.rows(allOf<QrnOrder>()).at(at).vatBand, cases[at].onOrder) << at;
        EXPECT_EQ(store.rows(allOf<QrnBill>()).at(at).vatBand, cases[at].onInvoice) << at;
    }
}

TEST_F(Upgrade, MovesStandardOperationsOutOfTheParameters)
{
    // The step to 1.70 does the move, so the old row has to be in place at 1.69.
    stopAt(169);
    store.insert(QrnPm{.designator = "O",
                       .code = " 7",
                       .paramText1 = "Turn\r\nand face",
                       .paramCurr1 = 45,
                       .paramText2 = "Lathe\r\n",
                       .paramCurr2 = 2,
                       .paramBool2 = true,
                       .paramCurr3 = 1.5_d});
    upgrade(workshop, clock);

    // The code " 7" becomes 007 and only the first line of the description is kept. Amounts are
    // stored in hundredths: 45 as 4500, 2 as 200 and 1.5 as 150.
    EXPECT_THAT(BareSqlite(store.path()).run("SELECT * FROM QRNOPS"),
                testing::ElementsAre("007|Turn|0|4500|1|200|150|Lathe|0|1"));
    EXPECT_FALSE(store.any(QrnPm::byKey("O")));
}

TEST_F(Upgrade, RunningAgainAfterALostVersionOverwritesNothing)
{
    upgrade(workshop, clock);
    store.insert(QrnPm{.designator = "V", .code = "S", .paramCurr1 = 20});
    // At 20 percent the totals would give S, so a surviving X shows that a band already present is
    // left alone. Likewise the serial below fills 30 places and would lose ten if cut to the old
    // width of 20.
    const auto order = store.insert(QrnOrder{.totalNet = 100, .totalVat = 20, .vatBand = "X"});
    const auto serial = store.insert(QrnIds{.idDesc = QString(30, '7')});
    const auto operation = store.update(operationOf(1, "C"), [](QrnRout& row) { row.complTime = "08:15"; });
    // An empty version sends the upgrade through its steps again, over tables that already have
    // the current form.
    setVersion("");
    upgrade(workshop, clock);

    EXPECT_EQ(valuesOf(*store.reread(order)), valuesOf(order));
    EXPECT_EQ(valuesOf(*store.reread(serial)), valuesOf(serial));
    EXPECT_EQ(valuesOf(*store.reread(operation)), valuesOf(operation));
    EXPECT_EQ(store.count(allOf<QrnSpat>()), 96);
}

} // namespace
} // namespace qv
