/*
 * Drives a form with two grids the way a user would, and checks what reaches the table, the screen
 * and a list of events. One grid edits bins held in memory; the other lists stored bolts through a
 * query on the bin that is current in the first, so moving or typing in one changes what the other
 * shows. The fixture fills a fresh table before it tells the simulated user how to open the form,
 * and lends the form its rule counter and event list by reference. Some tests also change the
 * store behind the form's back.
 */
#include "platform/forms/grid.h"
#include "support/scratch_folder.h"
#include "support/user.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::ElementsAre;
using Weight = Number<6, 2>;

#define BOLT_FIELDS(F) F(Text<8>, code) F(Text<1>, bin) F(Weight, weight) F(bool, held) F(Memo, notes)
// The second tag orders by bin and then by code, so the bolts of one bin come out in code order
// and a changed code can move its row.
#define BOLT_TAGS(T) T(byCode, ("BOLT1"), &R::code) T(byBin, ("BOLT2"), &R::bin, &R::code)
struct Bolt : Record {
    DECLARE_TABLE(Bolt, BOLT_FIELDS, BOLT_TAGS)
};
DEFINE_TABLE(Bolt, "BOLT", BOLT_FIELDS, BOLT_TAGS)

struct Bin {
    Text<1> name;
};

class Bolts : public Form {
public:
    Bolts(Store& store, int& rulesRun, QStringList& events) : Form("BOLTS", "Bolts")
    {
        bins.over(binRows);
        bins.column("Bin", &Bin::name).editable().upper();
        bolts.over(store, [this] { return Bolt::byBin(bins.row().name); });
        bolts.column("Code", &Bolt::code).editable().upper();
        // Zero counts as no weight. Bolts are added with none, so typing 0 is refused even though
        // it equals what is stored.
        bolts.column("Weight", &Bolt::weight).editable().onEdit([](Bolt& bolt) { require(bolt.weight, "No weight"); });
        bolts.column("Held", &Bolt::held).editable().plain();
        bolts.column("Notes", &Bolt::notes).editable().expands();
        bolts.pictures("Box", [](const Bolt& bolt) { return bolt.held ? "parcel" : ""; });
        bolts.buttons("search", "Weigh", [](Bolt& bolt) { bolt.weight = 9; });
        bolts.colouredBy([&rulesRun](const Bolt& bolt) {
            ++rulesRun;
            return bolt.held ? Rgb{255, 255, 128} : Rgb{255, 255, 255};
        });
        bolts.onChoose(bolts.forCurrent([&events](const Bolt& bolt) { events << "chose " + bolt.code; }));
        const auto search = [this, &events] {
            int rounds = 0;
            // Buttons pressed during the search take effect inside carryOn(). Stop clears the flag
            // there but the round still counts, giving 1; Quit makes carryOn() false before the
            // first round counts, giving 0.
            for (searching = true; searching && carryOn();)
                ++rounds;
            events << "searched " + QString::number(rounds);
        };
        layOut(bins.lines(3), bolts,
               Buttons{button("Delete", bolts.forCurrent([&store](const Bolt& bolt) { store.erase(bolt); })),
                       button("Search", search), button("Stop", [this] { searching = false; }).whileWorking(), quit()});
    }

private:
    // Declared before the grids, so the rows outlive the grid that shows them.
    std::vector<Bin> binRows{{"A"}, {"B"}, {"C"}};
    Grid<Bin> bins{*this, "Bins"};
    Grid<Bolt> bolts{*this, "Bolts"};
    bool searching = false;
};

class GridTest : public testing::Test {
protected:
    GridTest()
    {
        store.write([this] {
            for (int number = 1000; number < 3000; ++number)
                add(QString::number(number), "A");
            for (const char* code : {"X", "Y", "Z"})
                add(code, "B");
        });
        user.opens([this] { Bolts(store, rulesRun, events).run(); });
    }
    void add(const QString& code, const char* bin)
    {
        Bolt bolt;
        bolt.code = code;
        bolt.bin = bin;
        store.insert(bolt);
    }
    User::GridUser bolts() { return user.grid("Bolts"); }

    ScratchFolder folder;
    Store store = Store::freeTable<Bolt>(folder / "BOLT.DBF");
    int rulesRun = 0;
    QStringList events;
    // Declared last and so destroyed first, while the store, counter and events that the form
    // refers to still exist.
    User user;
};

TEST_F(GridTest, ReadsOnlyWhatIsOnScreenFromEitherEnd)
{
    user.click("Bolts").key(Qt::Key_End).key(Qt::Key_Up);
    EXPECT_EQ(bolts().cell("Code"), "2998");
    user.key(Qt::Key_PageUp).key(Qt::Key_PageDown).key(Qt::Key_PageDown).key(Qt::Key_Return);
    user.key(Qt::Key_Home).key(Qt::Key_Up);
    EXPECT_EQ(bolts().cell("Code"), "1000");
    // The colour rule counts the rows visited. Bin A holds 2000, so a grid that read its way from
    // one end to the other would go far past 400.
    EXPECT_LT(rulesRun, 400);
}

TEST_F(GridTest, FollowsItsMasterAndActsOnlyOnARowThatIsThere)
{
    user.grid("Bins").select("B");
    bolts().select("Y").doubleClick("Box");
    EXPECT_THAT(events, ElementsAre("chose Y"));
    user.press("Delete");
    // With Y gone the cursor rests on the row that followed it, not back on X.
    EXPECT_EQ(bolts().cell("Code"), "Z");

    // Z is erased without the grid knowing, so its row is still shown when Delete is pressed. The
    // user is told, and the stale row goes.
    store.erase(store.require<Bolt>("Z"));
    user.press("Delete").sees("no longer exists");
    EXPECT_THAT(bolts().column("Code"), ElementsAre("X"));
    // The typed q becomes Q, a bin without bolts. Delete then has no current row to act on and
    // must do nothing.
    user.grid("Bins").type("Bin", "q");
    EXPECT_EQ(user.press("Delete").grid("Bolts").rowCount(), 0);
}

TEST_F(GridTest, AnEditStoresOnlyItsOwnFieldAndKeepsItsRow)
{
    user.grid("Bins").select("B");
    bolts().startTyping("Code", "zz");
    // Another writer changes the same bolt while its code is being typed. Storing the whole record
    // as first read would put the weight back to zero.
    store.update(store.require<Bolt>("X"), [](Bolt& bolt) { bolt.weight = 4; });
    user.tab();
    // X has become ZZ and sorts last, and the cursor goes with it: the weight read next is that of
    // ZZ.
    EXPECT_THAT(bolts().column("Code"), ElementsAre("Y", "Z", "ZZ"));
    EXPECT_EQ(bolts().cell("Weight"), "4.00");

    bolts().click("Held").click("Weigh").startTyping("Notes", "Two\nlines");
    EXPECT_EQ(bolts().cell("Box"), "parcel");
    EXPECT_EQ(bolts().colour("Code"), (Rgb{255, 255, 128}));
    // The notes are still being typed here, so Quit has to store them first. Line ends are stored
    // as a carriage return and line feed.
    user.press("Quit");
    const auto stored = store.require<Bolt>("ZZ");
    EXPECT_EQ(stored.weight, 9);
    EXPECT_EQ(stored.notes, "Two\r\nlines");
}

TEST_F(GridTest, TheCellBeingTypedIsYellowAndARowKeepsItsOwnColour)
{
    user.grid("Bins").select("B");
    // Row 0 is held, row 1 is being typed in and row 2 is plain, so each of the three colours has
    // a row of its own.
    bolts().click("Held").select("Y").startTyping("Code", "Q");
    EXPECT_EQ(user.paints(), (Rgb{255, 255, 0}));
    EXPECT_EQ(bolts().paints(0, "Code"), (Rgb{255, 255, 128}));
    EXPECT_EQ(bolts().paints(2, "Code"), (Rgb{255, 255, 255}));
}

TEST_F(GridTest, ARefusedValueHoldsTheCellAndARefusedWriteShowsTheStoredOne)
{
    bolts().startTyping("Weight", "0");
    user.key(Qt::Key_Down).sees("No weight").escape();
    // Down was refused, so the cursor has not moved on to 1001.
    EXPECT_EQ(bolts().cell("Code"), "1000");

    store.setReadOnly(true);
    bolts().type("Weight", 3);
    user.sees("Your change was not saved");
    EXPECT_EQ(bolts().cell("Weight"), "0.00");
}

TEST_F(GridTest, ARefusedEntryStaysToBeCorrectedAndHoldsEveryButtonButQuit)
{
    bolts().startTyping("Weight", "0");
    user.press("Delete").sees("No weight");
    // The cell shows the text as typed, not the stored figure, which would read 0.00.
    EXPECT_EQ(bolts().cell("Weight"), "0");
    EXPECT_TRUE(store.find<Bolt>("1000"));
    user.press("Quit");
    EXPECT_TRUE(user.isDone());
}

TEST_F(GridTest, LongWorkCanBeStoppedOrQuit)
{
    // The press while working is arranged first, because pressing Search does not return until the
    // search has ended.
    user.pressWhileWorking("Stop").press("Search");
    user.pressWhileWorking("Quit").press("Search");
    EXPECT_THAT(events, ElementsAre("searched 1", "searched 0"));
    EXPECT_TRUE(user.isDone());
}

} // namespace
} // namespace qv
