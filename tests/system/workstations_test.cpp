// Eight real processes work on the same items through the real forms, while three of them are killed.
#include "platform/forms/screen.h"
#include "shell/forms/main_menu.h"
#include "support/form_test.h"

#include <QCoreApplication>
#include <QProcess>
#include <QPushButton>
#include <QThread>

namespace qv {
namespace {

constexpr int workstations = 8;
// These are the first three that were started; the other five must finish and pass.
constexpr int killed = 3;
constexpr int rounds = 6;
// Eight workstations with six rounds make up to 48 attempts at each task, against 10 pieces.
constexpr int quantity = 10; // fewer than they would take between them

/// Each task gives up at the first warning, as when another workstation got there first, and says when it was saved.
class Clerk {
public:
    // The menu is opened here, so a task always starts from the main menu, whatever form the
    // previous Clerk gave up in.
    explicit Clerk(App& app)
    {
        user.opens([&app] { mainMenu(app); });
    }

    bool raiseJob()
    {
        user.press("Job Register").press("Add Job").answer("existing Quotation", No);
        return agrees(user.type("Customer", "ACME").type("Customer P.O.", "TBA").press("Save New Job"));
    }

    // The head is saved before a quantity is taken. If the second step gives up, the head may stay
    // without a line, which does not upset the books, since they are compared by lines.
    bool deliver()
    {
        user.press("Job Register").press("First").press("Deliveries").press("Add Delivery");
        return agrees(user.press("Save")) && takeOne("Delivery Qty", true);
    }

    bool invoice()
    {
        user.press("Job Register").press("First").press("Invoices").press("Add Invoice");
        return agrees(user.press("Save")) && takeOne("Invoice Qty", true);
    }

    bool receive()
    {
        user.press("Purchase Orders").press("Receipts").press("Add Receipt");
        return agrees(user.press("Save")) && takeOne("Qty Received", false);
    }

private:
    bool takeOne(const char* column, bool withSerial)
    {
        // Without this button there is no form in which to take a quantity, so the task gives up
        // instead of failing the test.
        if (!user.has("Ok - Do It!"))
            return false;
        // The comma hands the user on to agrees once the grid has taken the 1, because typing the
        // quantity may itself bring up a warning.
        if (!agrees((user.grid().type(column, 1), user)))
            return false;
        // One serial goes with the quantity of one. Items without serials skip this step.
        if (withSerial && user.grid("Serials").rowCount() > 0)
            user.grid("Serials").click("Take");
        return agrees(user.press("Ok - Do It!"));
    }

    // Answers prompts until none is left, since one may follow another. A prompt with a single
    // button counts as a warning and gets OK, while a question gets Yes. One warning among several
    // is enough to make the result false.
    static bool agrees(User& user)
    {
        bool warned = false;
        while (user.form() == ui::promptName) {
            const bool isWarning = ui::topWindow()->findChildren<QPushButton*>().size() == 1;
            user.answer("", isWarning ? "OK" : "Yes");
            warned |= isWarning;
        }
        EXPECT_FALSE(user.programWasEnded());
        return !warned;
    }

    User user;
};

/// What each process of the test below runs.
TEST(Workstation, DISABLED_Works)
{
    const ScratchFolder own;
    FakeDesktop desktop;
    App app(Places::under(own.path()), desktop);
    app.openWorkshop(qEnvironmentVariable("QUERNVALE_WORKSHOP"));
    const std::pair<const char*, bool (Clerk::*)()> tasks[] = {{"raised", &Clerk::raiseJob},
                                                               {"delivered", &Clerk::deliver},
                                                               {"invoiced", &Clerk::invoice},
                                                               {"received", &Clerk::receive}};
    // A new Clerk is made for each attempt. The line is flushed by endl at once, so a process that
    // is killed later has already reported what it finished before.
    for (int round = 0; round < rounds; ++round)
        for (const auto& [done, task] : tasks)
            std::cout << ((Clerk(app).*task)() ? done : "gave up") << std::endl;
}

// The parent process prepares the workshop, lets the children loose on it and then judges the
// stored rows, as it shares no memory with them.
struct Workstations : WorkshopTest {
    /// What they all said.
    QByteArray runThem()
    {
        QProcess processes[workstations];
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUERNVALE_WORKSHOP", app.workshop().folder());
        // The children put their temporary files under this test's folder, since a killed process
        // never gets to run its destructors.
        environment.insert("TMPDIR", folder.path());
        for (QProcess& process : processes) {
            // The children run this same executable. The DISABLED_ prefix keeps their part out of
            // an ordinary run, and the filter picks it alone.
            process.setProcessEnvironment(environment);
            process.start(QCoreApplication::applicationFilePath(),
                          {"--gtest_also_run_disabled_tests", "--gtest_filter=Workstation.DISABLED_Works"});
        }
        QByteArray said;
        // All eight are running by now, so handling them one after another here does not make them
        // work in turn.
        for (int at = 0; at < workstations; ++at) {
            // The first is killed once there is 1 delivery note, the second once there are 2 and
            // the third once there are 3, which spreads the kills over the run.
            if (at < killed)
                killDuringASave(processes[at], 1 + at);
            processes[at].waitForFinished(-1);
            const QByteArray output = processes[at].readAll();
            // The output of a killed process can break off anywhere, so only the survivors must
            // report a pass.
            EXPECT_TRUE(at < killed || output.contains("[  PASSED  ] 1 test")) << output.toStdString();
            said += output;
        }
        return said;
    }

    /// During somebody's save, at least: the journal does not say whose.
    void killDuringASave(QProcess& process, int onceThereAreNotes)
    {
        const QString journal = Workshop::containerIn(app.workshop().folder()) + "-journal";
        // waitForFinished doubles as a pause of 20 ms. It gives false for a process that has
        // already ended, so the state is checked as well, or this would loop for ever.
        while (store().count(allOf<QrnDesp>()) < onceThereAreNotes && !process.waitForFinished(20) &&
               process.state() == QProcess::Running) {
        }
        // A save is short, so the journal is looked for every 100 microseconds. Waiting for 0 ms
        // still lets QProcess notice that the child has ended.
        while (!QFile::exists(journal) && !process.waitForFinished(0) && process.state() == QProcess::Running)
            QThread::usleep(100);
        // The process gets no chance to tidy up or to finish its save.
        process.kill();
    }

    template <class R> void expectNoneTwice(auto key)
    {
        // The key may be a pointer to a member, which std::invoke reads from the row. Its
        // reference and const are stripped to give the type that the set holds.
        std::set<std::remove_cvref_t<std::invoke_result_t<decltype(key), R>>> seen;
        for (const R& row : all<R>())
            EXPECT_TRUE(seen.insert(std::invoke(key, row)).second) << R::table().name.toStdString();
    }

    template <class R> Decimal sumOfLines()
    {
        Decimal sum;
        for (const R& line : all<R>())
            sum += line.qty;
        return sum;
    }
};

TEST_F(Workstations, TheBooksAgreeAfterEightHaveWorkedAtOnce)
{
    const QrnJob job = addJob(addCompany("ACME", "C", [](QrnNm& acme) { acme.vat = "S"; }));
    const QrnItem item = addItem(job, quantity);
    // Ten serials for ten pieces, so each piece taken can have its own.
    addIds(item, QString("A B C D E F G H I J").split(' '));
    const QrnOitem bought = addOrderLine(addOrder(addCompany("STEEL", "S"), job), item, quantity);
    addVatBand("S", 20);

    const QByteArray said = runThem();

    EXPECT_TRUE(store().isIntact());
    expectNoneTwice<QrnJob>(&QrnJob::job);
    expectNoneTwice<QrnDesp>(&QrnDesp::despNo);
    expectNoneTwice<QrnBill>(&QrnBill::billNo);
    expectNoneTwice<QrnReceipt>(&QrnReceipt::receiptNo);
    // All serials here belong to one item, so a letter found twice would be one piece delivered
    // twice.
    expectNoneTwice<QrnDids>(&QrnDids::idDesc);
    expectNoneTwice<QrnBids>(&QrnBids::idDesc);

    // Pairs the running total kept on the item or order line with the sum of the document lines.
    // The rows held here date from before the run, so their present state is fetched.
    const std::tuple<const char*, Decimal, Decimal> books[] = {
        {"delivered", fresh(item).delivered, sumOfLines<QrnDitem>()},
        {"invoiced", fresh(item).invoiced, sumOfLines<QrnBitem>()},
        {"received", fresh(bought).received, sumOfLines<QrnRitem>()}};
    for (const auto& [what, booked, onLines] : books) {
        EXPECT_EQ(booked, onLines) << what;
        // A process may be killed after it saved but before it said so, hence "at least". With 7
        // reported and 1 saved in silence, 8 are booked, which passes; 11 would mean more was
        // taken than there is.
        EXPECT_TRUE(booked > 0 && booked >= said.count(what) && booked <= quantity) << what;
        std::cout << what << ' ' << booked.shortest().toStdString() << ", ";
    }
    // The job made by this test comes on top, so 12 reported raisings mean at least 13 jobs.
    EXPECT_GT(store().count(allOf<QrnJob>()), said.count("raised"));
    std::cout << "raised " << said.count("raised") << ", gave up " << said.count("gave up") << '\n';
}

} // namespace
} // namespace qv
