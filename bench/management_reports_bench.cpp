// Each management report over 100,000 jobs, beside the same over 10,000; and the longest that another workstation's
// save takes while it runs. A report's time includes making its pages or writing its spreadsheet.
#include "bench/support.h"
#include "library/spreadsheets.h"
#include "reports/costing.h"
#include "reports/listings.h"
#include "reports/management_summary.h"
#include "sample/sample.h"

#include <QTemporaryDir>
#include <thread>

namespace qv {
namespace {

// Two sample shops, one ten times the size of the other, serve six report functions that share one
// signature. largeShopBesideSmall times a report in both by turns, then runs it once more in the
// large shop while longestSaveDuring saves from a second thread. Both shops last for the whole
// program, so what one benchmark changes in them the next one finds.
struct Shop {
    explicit Shop(int jobs)
    {
        app.clock.set(sampleToday);
        app.openWorkshop(makeSampleWorkshop(folder.filePath("SHOP"), jobs).folder());
        app.selectWorkshop(app.store().get(QrnPj::byKey()));
        // The sample's suppliers are never late, which would leave that report without pages.
        const auto lastYears = QrnOitem::byKey().where(&QrnOitem::dateReqd, Is::AtLeast, sampleToday - 365);
        // Moves the date of each chosen line back a week; one required 365 days ago ends up at
        // 372.
        app.store().updateAll(lastYears.where(&QrnOitem::orderItem, "001"),
                              [](QrnOitem& line) { line.dateReqd = line.dateReqd - 7; });
    }

    // The order matters: app is built from folder and desktop, so they come before it and outlive
    // it.
    QTemporaryDir folder;
    SystemDesktop desktop;
    App app{Places::under(folder.path()), desktop};
};

using Report = void(App&);

const Period lastYear{sampleToday - 365, sampleToday};
// Takes whatever arguments a report passes to its callback and answers true each time.
const auto always = [](const auto&...) { return true; };

void orderValues(App& app)
{
    pagesOf(app, jobValuePrintout(app.store(), {}, lastYear, always));
}

void lateReceipts(App& app)
{
    pagesOf(app, lateReceiptsPrintout(app.store(), {sampleToday, lastYear}, always));
}

void identifiers(App& app)
{
    pagesOf(app, logNumbersPrintout(app.store(), {"17", FindOption::Ends}, always));
}

void inProgress(App& app)
{
    const WorkInProgressSelection selection{sampleToday - 90, sampleToday - 3 * 365};
    writeSpreadsheet(app, "WORKINPROGRESS.XLS",
                     workInProgressCosting(app.store(), selection, {true, true}, always).sheet);
}

void oneJob(App& app)
{
    // The first row in reversed key order, which is the job with the highest key.
    const QrnJob job = app.store().get(QrnJob::byKey().reversed());
    writeSpreadsheet(app, "DETAILEDJOBCOSTING.XLS", jobCosting(app.store(), job, {true, true}, always).sheet);
}

void summary(App& app)
{
    benchmark::DoNotOptimize(
        summariseForManagement(app.store(), {sampleToday - 7, sampleToday}, sampleToday, always).text());
}

/// The save's own time on the disk is part of the figure.
double longestSaveDuring(App& app, Report report)
{
    double longest = 0;
    std::jthread workstation([&longest, path = app.store().path()](const std::stop_token& stop) {
        // A store of its own on the same file, as another workstation would have.
        Store store(path);
        const QrnJob job = store.get(QrnJob::byKey());
        // The test comes last, so even a report that ends at once has one save measured.
        do {
            longest = std::max(longest,
                               millisecondsOf([&] { store.update(job, [](QrnJob& row) { row.flag = !row.flag; }); }));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } while (!stop.stop_requested());
    });
    report(app);
    workstation.request_stop();
    // The thread writes `longest` without a lock, so it may be read only after the join.
    workstation.join();
    return longest;
}

void largeShopBesideSmall(benchmark::State& state, Report report)
{
    // Static, so the first benchmark to run makes the shops and the others use them again.
    static Shop large(100'000);
    static Shop small(10'000);
    measureBesideBaseline(
        state, [&] { report(large.app); }, [&] { report(small.app); }, 12);
    // Measured in a further run of the report, so that the saves do not weigh on the ratio above.
    holdTo(state, "longest_save_ms", longestSaveDuring(large.app, report), 500);
}

#define REPORT_BENCHMARK(report)                                                                                       \
    BENCHMARK_CAPTURE(largeShopBesideSmall, report, report)->Iterations(3)->Unit(benchmark::kMillisecond)

REPORT_BENCHMARK(orderValues);
REPORT_BENCHMARK(lateReceipts);
REPORT_BENCHMARK(identifiers);
REPORT_BENCHMARK(inProgress);
REPORT_BENCHMARK(oneJob);
REPORT_BENCHMARK(summary);

} // namespace
} // namespace qv

int main(int argc, char** argv)
{
    return qv::runBenchmarks(argc, argv);
}
