// The job register opens and paints over 100,000 jobs, beside the same over 1,000.
#include "bench/support.h"
#include "database/making.h"
#include "jobs/jobs.h"
#include "library/workshop_record.h"
#include "platform/forms/program.h"
#include "platform/forms/screen.h"

#include <QTemporaryDir>
#include <QWidget>
#include <sys/resource.h>

namespace qv {
namespace {

/// Waits for the form to be painted, then quits it.
class Glancer : public ui::Driver {
    void idle() override
    {
        QApplication::processEvents();
        ui::topWindow()->repaint();
        ui::topWindow()->close();
    }
    void working() override {}
    void noticed(const QString&) override {}
};

/// Each job has three items, and every other job is part delivered.
void addJobs(Store& store, int count)
{
    for (int number = 1; number <= count; ++number) {
        QrnJob job{.jobNo = DocumentNo::of(number), .nameRef = "ACME", .contact = "Pat Jones", .status = "P"};
        store.insert(job);
        QrnItem item{.qty = 12, .notes = "Drive shaft", .delivered = number % 2};
        for (int line = 1; line <= 3; ++line) {
            item.setItem({job.job(), ItemNo::of(line)});
            store.insert(item);
        }
    }
}

struct Shop {
    explicit Shop(int jobs)
    {
        app.openWorkshop(makeCurrentWorkshop(folder.filePath("SHOP")).folder());
        app.selectWorkshop(createWorkshopRecord(app.store(), "SHOP", "BENCH"));
        app.store().write([&] { addJobs(app.store(), jobs); });
    }

    QTemporaryDir folder;
    SystemDesktop desktop;
    App app{Places::under(folder.path()), desktop};
};

void registerOver100000JobsBeside1000(benchmark::State& state)
{
    Shop large(100'000);
    Shop small(1'000);
    Glancer glancer;
    ui::setDriver(&glancer);
    applyLook();
    showJobs(small.app, {}); // loads the fonts
    measureBesideBaseline(
        state, [&] { showJobs(large.app, {}); }, [&] { showJobs(small.app, {}); });
    ui::setDriver(nullptr);

    // Of the whole process, the making of both workshops included.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
}

BENCHMARK(registerOver100000JobsBeside1000)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv

int main(int argc, char** argv)
{
    return qv::runBenchmarks(argc, argv);
}
