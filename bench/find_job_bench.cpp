// A search of 100,000 jobs by item text, beside one SQLite statement that gives the same jobs: at most 2 times.
#include "bench/support.h"
#include "database/making.h"
#include "jobs/job_search.h"
#include "tests/support/bare_sqlite.h"

#include <QTemporaryDir>

namespace qv {
namespace {

/// Three items to a job; one job in a hundred has an impeller.
void addJobs(Store& store, int count)
{
    const QStringList parts{"Drive shaft", "Bearing housing", "Gland follower", "Weld neck flange", "Spacer ring"};
    store.write([&] {
        for (int number = 1; number <= count; ++number) {
            QrnJob job;
            job.setJob({"QV", DocumentNo::of(number)});
            job.nameRef = "ACME";
            job.custPo = QString("PO-%1").arg(number);
            store.insert(job);
            for (int line = 1; line <= 3; ++line) {
                QrnItem item;
                item.setItem({job.job(), ItemNo::of(line)});
                item.clientDrg = QString("DRG-%1-%2").arg(number % 977).arg(line);
                item.notes = (number % 100 == 0 && line == 2 ? "Impeller" : parts[(number + line) % parts.size()]) +
                             ", machined to drawing from free-issue material";
                store.insert(item);
            }
        }
    });
}

void searchByItemTextBesideBareScan(benchmark::State& state)
{
    const QTemporaryDir folder;
    Workshop workshop = makeCurrentWorkshop(folder.path() + "/SHOP/");
    Store& store = workshop.store();
    addJobs(store, 100'000);
    BareSqlite bare(store.path());
    // The notes say "Impeller", so both sides have to match without regard to case; SQLite's LIKE
    // does so for ASCII letters.
    FindCriteria sought{.desc = "IMPELLER"};
    const JobCriteria criteria(sought);

    // Shared by the timed scan and the later check, so that both ask for the same jobs. IN gives a
    // job once, however many of its items match.
    const QString jobsSought = " FROM QRNJOB WHERE (PREFIX, JOBNO) IN "
                               "(SELECT PREFIX, JOBNO FROM QRNITEM WHERE NOTES LIKE '%IMPELLER%')";
    const QString scan = "SELECT *" + jobsSought;
    std::vector<QrnJob> found;
    measureBesideBaseline(
        state,
        [&] {
            // Emptied for each round, so that the check after the timing sees the jobs of the last
            // search alone.
            found.clear();
            runSearch(store, jobSearch(store, criteria, true), found, [](qint64) { return true; });
        },
        [&] { benchmark::DoNotOptimize(bare.run(scan)); }, 2);

    QStringList foundJobs;
    for (const QrnJob& job : found)
        foundJobs << QString::number(job.recNo);
    // Both lists are sorted as text, so a difference in row order does not count as a difference
    // in jobs.
    foundJobs.sort();
    QStringList scannedJobs = bare.run("SELECT RECNO" + jobsSought);
    scannedJobs.sort();
    // Two empty lists would be equal, so finding nothing has to count as a failure too.
    if (found.empty() || foundJobs != scannedJobs)
        state.SkipWithError("The search and the scan found different jobs");
}

BENCHMARK(searchByItemTextBesideBareScan)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv

int main(int argc, char** argv)
{
    return qv::runBenchmarks(argc, argv);
}
