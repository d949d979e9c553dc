/*
 * Drives a sample form through a simulated user and checks what reaches the variables behind it.
 * VisitorForm ties its boxes to one Visitor and notes in a list of events when the code is left or
 * the form is activated. The fixture opens the form before each test and adds a replaceable save
 * action; a test then types, clicks and answers prompts, and looks at the Visitor, the events and
 * the screen. The form works directly on the fixture's members, so these have to outlive it.
 */
#include "platform/forms/form.h"
#include "platform/forms/program.h"
#include "platform/forms/screen.h"
#include "support/user.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::ElementsAre;

struct Visitor {
    Text<8> code;
    Text<8> badge;
    // Longer than the 10 characters the form lets a user type, to show that a stored text is not
    // cut merely by being displayed.
    Text<30> name = "A name that is too long";
    Text<5> time;
    Text<1> kind;
    Text<3> room;
    Number<8, 2> fee;
    Date due;
    Memo notes;
    Match match = Match::Contains;
    int guests = 1;
    bool paid = false;
};

class VisitorForm : public Form {
public:
    VisitorForm(Visitor& visitor, QStringList& events, Action onSave) : Form("VISITOR", "Visitor"), events_(events)
    {
        const Choices kinds{{"C", "Customer"}, {"S", "Supplier"}};
        // This runs long after the constructor has returned. Capturing by reference works because
        // visitor and events are themselves references to the caller's objects; a local captured
        // this way would dangle.
        const auto leaveCode = [&] {
            events << "left " + visitor.code;
            if (visitor.code == "BAD")
                refuse("Not that code");
            if (visitor.code == "ASK")
                inform("A message", "Note");
        };
        layOut(heading("A visitor"),
               Fields{Row{text("Code", visitor.code).upper().onLeave(leaveCode),
                          text("Badge", visitor.badge).rightAligned()},
                      text("Name", visitor.name).maxLength(10), text("Time", visitor.time).mask("99:99"),
                      choice("Kind", visitor.kind, kinds), choice("Room", visitor.room, kinds).typable().upper(),
                      number("Fee", visitor.fee), display("Twice", [&] { return visitor.fee * 2; }),
                      date("Due", visitor.due)},
               Pages{Page("First & Foremost", tick("Paid", visitor.paid), spinner("Guests", visitor.guests, 1, 9),
                          options("Match", visitor.match, {"Starts", "Ends", "Contains"}).across()),
                     Page("Second", memo("Notes", visitor.notes))},
               Buttons{primary("&Save", onSave), button("Refund", {}), pictureButton("print", "Print", [] {}), quit()});
    }

private:
    void activated() override { events_ << "activated"; }

    QStringList& events_;
};

class FormsTest : public testing::Test {
protected:
    FormsTest()
    {
        // The form is handed a lambda that looks up save at each press, so a test can replace save
        // while the form is already open.
        user.opens([this] { VisitorForm(visitor, events, [this] { save(); }).run(); });
        // Opening the form may leave events of its own, and the tests count from an empty list.
        events.clear();
    }

    Visitor visitor;
    QStringList events;
    std::function<void()> save = [this] { events << "saved"; };
    // Declared last and so destroyed first, while the members the open form refers to still exist.
    User user;
};

TEST_F(FormsTest, BoxesKeepToTheirFields)
{
    // Fee has eight places in all with two decimals, so five digits fit before the point and the
    // rest are dropped. The mask supplies the colon and skips the x. Kind turns the typed caption
    // into its code, while Room, being typable, also accepts a code that is not in the list.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Code", "abcdefghijk", "ABCDEFGH"}, {"Badge", "12x", "12"},
        {"Time", "0x930", "09:30"},          {"Fee", "1234567.891", "12345.89"},
        {"Due", "1/2/26", "01/02/2026"},     {"Room", "xy", "XY"},
        {"Kind", "Supplier", "S"},           {"Guests", "7", "7"},
        {"Notes", "One\nTwo", "One\nTwo"}};
    for (const auto& [box, typed, shown] : cases)
        EXPECT_EQ(user.type(box, typed).tab().reads(box), shown);
    user.tick("Paid").choose("Match", "Ends").click("Name").tab();

    // The value is stored padded to the full eight characters, though the box shows just the
    // digits.
    EXPECT_EQ(visitor.badge, "      12");
    EXPECT_EQ(visitor.notes, "One\r\nTwo");
    // The cursor has been through the box, and the name is still whole.
    EXPECT_EQ(visitor.name, "A name that is too long");
    EXPECT_EQ(visitor.match, Match::Ends);
    EXPECT_TRUE(visitor.paid);
    EXPECT_EQ(user.reads("Twice"), "24691.78");
    // A button given no action cannot be pressed.
    EXPECT_FALSE(user.canUse("Refund"));
}

TEST_F(FormsTest, TheFirstClickIntoANumberOrIntoABoxThatShowsItsTextAtTheRightSelectsItWhole)
{
    user.type("Badge", "12").tab().type("Fee", "3").tab();
    // The first click selects the whole text, so the 5 replaces 12 instead of being added to it.
    user.click("Badge").keys("5").click("Fee").keys("4").tab();
    EXPECT_EQ(visitor.badge, "       5");
    EXPECT_EQ(visitor.fee, 4);
    // A second click puts the cursor where it falls.
    user.click("Badge").click("Badge").keys("6").tab();
    // The typed 6 lands in front of the 5 that was there.
    EXPECT_EQ(visitor.badge, "      65");
}

TEST_F(FormsTest, TheBoxWithTheCursorIsYellowUntilItIsLeft)
{
    constexpr Rgb yellow{255, 255, 0}, white{255, 255, 255};
    for (const char* box : {"Code", "Due", "Room", "Notes"}) {
        user.click(box);
        EXPECT_EQ(user.paints(box), yellow) << box;
    }
    // Clicking Notes turned to the second page, so the first has to be brought back before its
    // colours can be read.
    user.turnTo("First & Foremost");
    for (const char* box : {"Code", "Due", "Room"})
        EXPECT_EQ(user.paints(box), white) << box;
}

TEST_F(FormsTest, LeaveRunsOnceBeforeAnAccessKeysButtonAndNotBecauseOfAMessage)
{
    user.type("Code", "ask").key(Qt::Key_S, Qt::AltModifier);
    // The message is still up, so the Save asked for by the access key is waiting behind it.
    EXPECT_THAT(events, ElementsAre("left ASK"));
    user.sees("A message", "Note").press("Save");
    // One save comes from the access key, once the message is closed, and one from the press here.
    // Returning from the message has not run the leave again.
    EXPECT_THAT(events, ElementsAre("left ASK", "saved", "saved"));
}

TEST_F(FormsTest, ARefusedLeaveHoldsTheCursorButNotEsc)
{
    user.type("Due", "31/02/26").press("Save").sees("Invalid Date");
    // An empty date is accepted, which lets the cursor go from Due to Code, where the next refusal
    // is tested.
    user.type("Due", "").type("Code", "bad").click("Fee").sees("Not that code", "Problem");
    EXPECT_EQ(user.cursor(), "Code");
    EXPECT_FALSE(events.contains("saved"));
    // Code still holds the refused entry, yet Esc closes the form without checking it.
    EXPECT_TRUE(user.escape().isDone());
}

TEST_F(FormsTest, AFailedCheckPutsTheCursorOnItsFieldAndKeepsTheEntries)
{
    // The check is given the variable itself, and the form finds the box tied to it, here one on
    // the page that is not showing.
    save = [this] { require(visitor.notes, "You Must Complete the Notes"); };
    user.type("Fee", 5).press("Save").sees("You Must Complete the Notes");
    EXPECT_EQ(user.cursor(), "Notes");
    EXPECT_EQ(user.reads("Fee"), "5.00");
}

TEST_F(FormsTest, ActivatesAfterAFormButNotAfterAPrompt)
{
    Visitor other;
    // The second form writes its events here, so the list being checked holds those of the first
    // form only.
    QStringList ignored;
    save = [&] {
        if (confirm("Open another"))
            VisitorForm(other, ignored, {}).run();
    };
    user.press("Save").answer("Open another", No);
    EXPECT_FALSE(events.contains("activated"));
    user.press("Save").answer("Open another", Yes).escape();
    // The two prompts did not count, and closing the second form did, once.
    EXPECT_EQ(events.count("activated"), 1);
}

TEST_F(FormsTest, AnUnexpectedFailureInANestedFormIsReportedAndEndsTheProgram)
{
    Visitor other;
    save = [&] {
        VisitorForm(other, events, [] { throw std::runtime_error("Broken"); }).run();
        events << "went on";
    };
    // The first press opens the nested form, the second is on that form's own Save and throws. The
    // code after run must not go on as if the form had closed normally.
    user.press("Save").press("Save").sees("Sorry! An Error Has Occurred: Error No.: 1 Nature: Broken", "Error");
    EXPECT_TRUE(user.programWasEnded());
    EXPECT_FALSE(events.contains("went on"));
}

TEST_F(FormsTest, F8OvertypeAndTheEditPopup)
{
    setStartUpDate(Date(2026, 3, 4));
    EXPECT_EQ(user.click("Due").key(Qt::Key_F8).reads("Due"), "04/03/2026");
    // Insert switches to overtyping, so the space takes the place of the A instead of pushing it
    // along; the second Insert switches back.
    user.type("Code", "ABC").key(Qt::Key_Home).key(Qt::Key_Insert).key(Qt::Key_Space).key(Qt::Key_Insert);
    EXPECT_EQ(visitor.code, " BC");

    // With nothing to paste and nothing selected, selecting is all the popup can offer.
    QApplication::clipboard()->clear();
    QWidget* box = ui::topWindow()->focusWidget();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {}, {});
    QApplication::sendEvent(box, &rightClick);
    auto* popup = box->findChild<QMenu*>("SHORTCUT");
    QStringList offered;
    for (const QAction* action : popup->actions())
        if (action->isEnabled())
            offered << action->text();
    EXPECT_THAT(offered, ElementsAre("&Select All"));
    popup->actions().first()->trigger();
    // What the popup allows was settled when it opened, so its last entry is enabled by hand
    // before being triggered.
    popup->actions().last()->setEnabled(true);
    popup->actions().last()->trigger();
    popup->close();
    EXPECT_TRUE(visitor.code.isBlank());
}

TEST_F(FormsTest, PickersGiveThePathOrNothing)
{
    save = [this] { events << pickFolder("Folder", {}).value_or("none"); };
    user.press("Save").picks(QDir::tempPath()).press("Save").picks("");
    // The first entry is the empty code box being left for Save. A chosen folder comes back with a
    // slash at its end, and a cancelled picker gives no value, hence none.
    EXPECT_THAT(events, ElementsAre("left ", QDir::tempPath() + '/', "none"));
}

} // namespace
} // namespace qv
