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

// The values matter: they are added to the seed of the walk, so the three shops take different
// walks.
enum Shop { Empty, Full, Wordy };

/// Fills every free text to its width, and every memo with a paragraph.
template <class R> void makeWordy(Store& store)
{
    // Eight repeats of 47 characters give 376, so that ordinary text fields overflow.
    static const QString words = QString(" With Many More Words Than Anybody Would Expect").repeated(8);
    // Short texts are left alone, as are the three named fields whatever their width.
    const auto isFreeText = [](const FieldDef& field) {
        return field.type.kind == Kind::Text && (field.type.isMemo() || field.type.width >= 20) &&
               !QStringList{"MACHINE", "CLIENTDRG", "ERRORCODE"}.contains(field.name);
    };
    store.updateAll(allOf<R>(), [&](R& row) {
        for (const FieldDef& field : R::table().fields)
            if (isFreeText(field))
                field.in(row).set(field.of(row).shown() + words);
    });
}

class Wandering : public testing::TestWithParam<Shop> {
protected:
    // The local Workshop is closed when the constructor ends, before the app opens the same
    // folder.
    Wandering()
    {
        // Whatever is typed as a path is then still inside the scratch folder.
        QDir::setCurrent(makeFolder(folder / "typed/paths"));
        app.clock.set(sampleToday);
        Workshop shop = makeSampleWorkshop(folder / "SHOP", GetParam() == Empty ? 0 : 40);
        if (GetParam() == Wordy) {
            TableList<QrnPj, QrnNm, QrnJob, QrnItem, QrnRout, QrnQuote, QrnQitem, QrnOrder, QrnOitem, QrnReceipt,
                      QrnRitem, QrnDesp, QrnDitem, QrnBill, QrnBitem, QrnNcr,
                      QrnStock>::forEach([&]<class R>(const R&) { makeWordy<R>(shop.store()); });
        }
    }
    // This body runs before the members are destroyed, so the process has left the scratch folder
    // by the time that folder goes.
    ~Wandering() override { QDir::setCurrent(formerFolder); }

    void runFromTheMainMenu()
    {
        // On the first call the fixture has opened nothing in the app yet, so closing must be
        // harmless then.
        app.closeWorkshop();
        app.openWorkshop(folder / "SHOP");
        mainMenu(app);
    }

    // Declared first, and so read before the constructor body changes the current folder.
    QString formerFolder = QDir::currentPath();
    ScratchFolder folder;
    FakeDesktop desktop;
    // Must stay below the folder and the desktop, which its initialiser uses.
    App app{Places::under(folder.path()), desktop};
};

TEST_P(Wandering, NeverReachesTheErrorHandler)
{
    // Seed 0 gives the shops walks 0, 1 and 2, and seed 1 gives them 3, 4 and 5, so no two seeds
    // share a walk.
    const QStringList asked = qEnvironmentVariable("QUERNVALE_WANDER", "0,1500").split(',');
    const auto sights =
        User().wanders([this] { runFromTheMainMenu(); }, asked.first().toUInt() * 3 + GetParam(), asked.last().toInt());
    std::cout << "Met " << sights.forms.size() << " forms: " << sights.forms.join(' ').toStdString() << '\n';
    EXPECT_EQ(sights.deadButtons.join('\n').toStdString(), "");
    // The app lets go of the workshop first, so that the check opens it afresh from disk.
    app.closeWorkshop();
    EXPECT_TRUE(Workshop(folder / "SHOP").store().isIntact());
}

// GoogleTest builds the test names from these, so they must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(Workshops, Wandering, testing::Values(Empty, Full, Wordy), [](const auto& shop) {
    return shop.param == Empty ? "Empty" : shop.param == Full ? "Full" : "Wordy";
});

} // namespace
} // namespace qv
