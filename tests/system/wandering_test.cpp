// A user who presses and types at random never reaches the general error handler.
// QUERNVALE_WANDER=<seed>,<steps> makes a longer or different walk.
#include "sample/sample.h"
#include "shell/forms/main_menu.h"
#include "support/fake_desktop.h"
#include "support/scratch_folder.h"
#include "support/user.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

class Wandering : public testing::TestWithParam<int> {
protected:
    Wandering()
    {
        // Whatever is typed as a path is then still inside the scratch folder.
        QDir::setCurrent(makeFolder(folder / "typed/paths"));
        app.clock.set(sampleToday);
        makeSampleWorkshop(folder / "SHOP", GetParam());
    }
    ~Wandering() override { QDir::setCurrent(formerFolder); }

    void runFromTheMainMenu()
    {
        app.closeWorkshop();
        app.openWorkshop(folder / "SHOP");
        mainMenu(app);
    }

    QString formerFolder = QDir::currentPath();
    ScratchFolder folder;
    FakeDesktop desktop;
    App app{Places::under(folder.path()), desktop};
};

TEST_P(Wandering, NeverReachesTheErrorHandler)
{
    const QStringList asked = qEnvironmentVariable("QUERNVALE_WANDER", "0,1500").split(',');
    const auto sights = User().wanders([this] { runFromTheMainMenu(); }, asked.first().toUInt(), asked.last().toInt());
    std::cout << "Met " << sights.forms.size() << " forms: " << sights.forms.join(' ').toStdString() << '\n';
    app.closeWorkshop();
    EXPECT_TRUE(Workshop(folder / "SHOP").store().isIntact());
}

INSTANTIATE_TEST_SUITE_P(Workshops, Wandering, testing::Values(0, 40),
                         [](const auto& jobs) { return jobs.param ? "Full" : "Empty"; });

} // namespace
} // namespace qv
