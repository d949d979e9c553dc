// Each register opens and paints in a shop of 100,000 jobs, beside the same in one of 1,000.
#include "bench/support.h"
#include "library/workshop_record.h"
#include "platform/forms/program.h"
#include "platform/forms/screen.h"
#include "sample/sample.h"
#include "shell/areas.h"

#include <QTemporaryDir>
#include <QWidget>
#include <fstream>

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

/// The sample shop has no shipping papers of its own.
void addShipping(Store& store)
{
    qint64 number = 0;
    store.each(QrnDesp::byKey(), [&](const QrnDesp& note) {
        QrnCons consignment{.consignNo = DocumentNo::of(++number)};
        QrnCbill invoice{.billNo = consignment.consignNo};
        consignment.setJob(note.job());
        invoice.setJob(note.job());
        store.insert(consignment);
        store.insert(invoice);
    });
}

struct Shop {
    explicit Shop(int jobs)
    {
        app.clock.set(sampleToday);
        app.openWorkshop(makeSampleWorkshop(folder.filePath("SHOP"), jobs).folder());
        app.selectWorkshop(workshopRecord(app.store()).value());
        app.store().write([this] { addShipping(app.store()); });
    }

    QTemporaryDir folder;
    SystemDesktop desktop;
    App app{Places::under(folder.path()), desktop};
};

/// In MB; Linux keeps the count.
double peakMemory()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// With 100,000 jobs a register takes at most twice as long as with 1,000; some are held to a peak of memory too.
void opens(benchmark::State& state, const Opener& open, std::optional<double> peakMegabytes)
{
    static Shop large(100'000);
    static Shop small(1'000);
    reduceMemory();
    std::ofstream("/proc/self/clear_refs") << 5; // the peak starts again, without the making of the shops

    Glancer glancer;
    ui::setDriver(&glancer);
    applyLook();
    open(small.app); // loads the fonts
    measureBesideBaseline(
        state, [&] { open(large.app); }, [&] { open(small.app); }, 2);
    ui::setDriver(nullptr);
    if (peakMegabytes)
        holdTo(state, "peak_MB", peakMemory(), *peakMegabytes);
    else
        state.counters["peak_MB"] = peakMemory();
}

#define REGISTER(name, opener, peak)                                                                                   \
    BENCHMARK_CAPTURE(opens, name, opener.name, peak)->Iterations(30)->Unit(benchmark::kMillisecond)
REGISTER(jobRegister, allAreas(), 150);
REGISTER(quotations, allAreas(), std::nullopt);
REGISTER(purchaseOrders, allAreas(), std::nullopt);
REGISTER(receiptNotes, allAreas(), std::nullopt);
REGISTER(deliveryNotes, allAreas(), std::nullopt);
REGISTER(invoices, allAreas(), std::nullopt);
REGISTER(ncReports, allAreas(), std::nullopt);
REGISTER(consignments, allAreas(), std::nullopt);
REGISTER(companies, allAreas(), std::nullopt);
REGISTER(commercialInvoices, allUtilities(), std::nullopt);
REGISTER(stockLevels, allUtilities(), std::nullopt);

} // namespace
} // namespace qv

int main(int argc, char** argv)
{
    return qv::runBenchmarks(argc, argv);
}
