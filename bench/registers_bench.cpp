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

void opens(benchmark::State& state, const Opener& open)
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
        state, [&] { open(large.app); }, [&] { open(small.app); });
    ui::setDriver(nullptr);
    state.counters["peak_MB"] = peakMemory();
}

#define REGISTER(name, opener)                                                                                         \
    BENCHMARK_CAPTURE(opens, name, opener.name)->Iterations(30)->Unit(benchmark::kMillisecond)
REGISTER(jobRegister, allAreas());
REGISTER(quotations, allAreas());
REGISTER(purchaseOrders, allAreas());
REGISTER(receiptNotes, allAreas());
REGISTER(deliveryNotes, allAreas());
REGISTER(invoices, allAreas());
REGISTER(ncReports, allAreas());
REGISTER(consignments, allAreas());
REGISTER(companies, allAreas());
REGISTER(commercialInvoices, allUtilities());
REGISTER(stockLevels, allUtilities());

} // namespace
} // namespace qv

int main(int argc, char** argv)
{
    return qv::runBenchmarks(argc, argv);
}
