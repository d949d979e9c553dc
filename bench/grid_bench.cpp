// A grid opens on its last row and paints over 100,000 rows, beside the same over 1,000.
#include "bench/support.h"
#include "database/tables.h"
#include "platform/forms/grid.h"
#include "platform/forms/program.h"

#include <QTemporaryDir>

namespace qv {
namespace {

// Builds a grid over a store of jobs, goes to its last row, shows it and closes again at once, so
// that run() returns without a user. Each timed round makes a new form, so building the grid
// counts as well as painting it. storeOfJobs fills the two stores beforehand, outside the timing.
class Glance : public Form {
public:
    explicit Glance(Store& store) : Form("GLANCE", "Jobs")
    {
        jobs.over(store, QrnJob::byKey());
        jobs.column("Number", &QrnJob::jobNo);
        jobs.column("Raised", &QrnJob::dateRaised);
        jobs.column("Contact", &QrnJob::contact);
        jobs.goToLast();
        fillScreen();
        layOut(jobs);
    }

private:
    void opened() override
    {
        // Handles the events that are waiting, painting among them, before the form closes.
        QApplication::processEvents();
        close();
    }

    Grid<QrnJob> jobs{*this, "Jobs"};
};

Store storeOfJobs(const QString& path, int count)
{
    Store store = Store::freeTable<QrnJob>(path);
    store.write([&] {
        // One record serves for all the rows; only its number changes.
        QrnJob job;
        job.contact = "Pat Jones";
        job.dateRaised = {2026, 1, 5};
        for (int number = 1; number <= count; ++number) {
            job.jobNo = DocumentNo::of(number);
            store.insert(job);
        }
    });
    return store;
}

void gridOver100000RowsBeside1000(benchmark::State& state)
{
    const QTemporaryDir folder;
    Store large = storeOfJobs(folder.filePath("large"), 100'000);
    Store small = storeOfJobs(folder.filePath("small"), 1'000);
    applyLook();
    Glance(small).run(); // loads the fonts
    // A hundred times the rows may take at most twice as long.
    measureBesideBaseline(
        state, [&] { Glance(large).run(); }, [&] { Glance(small).run(); }, 2);
}

BENCHMARK(gridOver100000RowsBeside1000)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv

int main(int argc, char** argv)
{
    return qv::runBenchmarks(argc, argv);
}
