/*
 * Tests the editor of an item's route, which is its list of operations, and the history text that
 * each operation carries. The form tests open it with openRoute() and read the outcome with
 * stored(). Edits stay in the form until "Save & Return", so some tests change the store between
 * opening and saving, often from a second workstation, and expect both sets of changes to survive.
 * The OperationHistory tests call the history functions directly on text, with no form or store.
 */
#include "library/colours.h"
#include "library/item_renumbering.h"
#include "shopfloor/history.h"
#include "shopfloor/progress.h"
#include "shopfloor/stamps.h"
#include "shopfloor_test.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::Not;

class ItemRouteTest : public ShopFloorTest {
protected:
    // The form asks for the item to copy from through the second callback, which reads `source` at
    // that moment, so a test must set it before it answers the copy question.
    User& openRoute()
    {
        return user.opens([this] { editItemRoute(app, item.item(), [this] { return source; }); });
    }
    // The machine is set before `more` runs, so `more` can still override it; it may be left
    // empty.
    QrnRout addOn(const QString& machine, const QString& desc = "Turn", const More<QrnRout>& more = {})
    {
        return addOperation(item, desc, [&](QrnRout& operation) {
            operation.machine = machine;
            if (more)
                more(operation);
        });
    }
    QStringList stored()
    {
        QStringList route;
        for (const QrnRout& operation : store().rows(QrnRout::byKey(item.item())))
            route << operation.opNo + " " + operation.desc;
        return route;
    }

    // The item whose route can be copied; empty unless a test sets it.
    std::optional<QrnItem> source;
};

TEST_F(ItemRouteTest, ARouteIsBuiltStartedAndItsHistoryRead)
{
    // These standard operations are numbered 001 to 005 in this order, so Turn is 002.
    for (const char* desc : {"Inspect", "Turn", "Paint", "Deburr", "Polish"})
        store().insert(QrnOps{.opNo = nextNumber(store(), QrnOps::byKey(), &QrnOps::opNo),
                              .desc = desc,
                              .rate = 30,
                              .leadHours = 2,
                              .machine = "TURN"});
    openRoute().answer("Copy Routing from a previous Job/Item?", No, "Copy Existing Routing").in("PICKROUT");
    // The numbers typed here choose and order the operations. They sort by value, 2, 7, 07, 10,
    // where text would put 07 first; equal numbers keep the order of the list, so Deburr precedes
    // Polish. Paint gets no number and is left out, and saving renumbers the rest 001 to 004.
    user.grid().type("Op No.", "10").select("Turn").type("Op No.", "2").type("Operation", "Rough turn");
    user.grid().select("Deburr").type("Op No.", "7").select("Polish").type("Op No.", "07");
    user.press("Done").in("SHOWROUT");
    EXPECT_THAT(user.grid().headings(), Not(Contains("Scheduled Start")));

    user.press("Started Now...").in("INITIALS").press("Ok").type("Operatives Initials", "js");
    // The clock moves on while the initials are being asked for: the history line gets 12:07, but
    // the Started cell still shows 12:00. The Ok before this, with no initials, left the box open.
    app.clock.set(today, QTime(12, 7));
    user.press("Ok").in("MACHINEONLY");
    // TURN is a process here, so the choice is limited to the machines that belong to it. Escape
    // is refused, since the operation cannot start without one of them.
    EXPECT_THAT(user.grid().column("Machine / Type"), ElementsAre("LATHE 1", "LATHE 2"));
    user.escape().sees("You Must Select A Machine to start an Operation").grid().select("LATHE 2");
    user.press("Select Machine").press("With Workshop Now...").press("Completed Now...");
    EXPECT_EQ(user.grid().cell("Started"), "15/05/2024-12:00");
    EXPECT_EQ(user.grid().colour("Op No."), colour::green);
    EXPECT_TRUE(stored().isEmpty());
    user.press("Save & Return");

    EXPECT_THAT(stored(), ElementsAre("001 Rough turn", "002 Deburr", "003 Polish", "004 Inspect"));
    const QrnRout first = all<QrnRout>().front();
    // The workshop and completion buttons were pressed as well, yet only the start has left a
    // line.
    EXPECT_EQ(first.history, "[JS] [15/05/2024-12:07] Started Now... on " + padRight("LATHE 2", 30) + crlf);
    // The rate of 30 comes from the standard operation; choosing LATHE 2 at the start does not
    // bring in its 42.
    EXPECT_EQ(std::tie(first.machine, first.rate, first.leadHours), std::tuple("LATHE 2", 30, 2));
    // Renaming the operation while picking it changed the route alone, not the standard it came
    // from.
    EXPECT_EQ(store().require<QrnOps>("002").desc, "Turn");

    openRoute().in("SHOWROUT").press("Clear Completed").press("History").in("HISTORY");
    EXPECT_TRUE(user.reads("History").startsWith("[JS]"));
    user.type("History", "Chuck changed").press("Ok").press("Save & Return");
    EXPECT_EQ(fresh(first).history, "Chuck changed");
    EXPECT_EQ(fresh(first).complDate, Date());
}

TEST_F(ItemRouteTest, NoMachineIsAskedWhereThereIsNoneToChoose)
{
    addOn("GRIND");
    addOn("NOT LISTED");
    addOn("TURN");
    // With the initials already known, a bare Ok is enough in the box that asks for them.
    app.initials = "AB";
    openRoute().press("Started Now...").press("Ok").press("Started!").press("Ok").grid().selectRow(1);
    // TURN has two lathes to choose from, but an operation marked as external supply is confirmed
    // without asking for a machine.
    user.press("Started Now...").press("Ok").grid().selectRow(2).click("Ext. Supply");
    user.press("Confirm Now...").press("Ok").press("Save & Return");

    const auto line = [](const QString& action, const QString& machine) {
        return "[AB] [15/05/2024-12:00] " + action + " on " + padRight(machine, 30) + crlf;
    };
    const auto route = all<QrnRout>();
    // History is kept newest first, so the second press stands above the first.
    EXPECT_EQ(route[0].history, line("Started!", "GRIND") + line("Started Now...", "GRIND"));
    EXPECT_EQ(route[1].history, line("Started Now...", "NOT LISTED"));
    EXPECT_EQ(route[2].history, line("Confirm Now...", "TURN"));
}

TEST_F(ItemRouteTest, OnlySaveStoresWhatWasInsertedMovedAndDeleted)
{
    for (const char* desc : {"Saw", "Turn", "Mill"})
        addOn("", desc);
    app.settings.simplePlan = false;
    openRoute().press("Delete Operation").answer("Delete Operation", Yes).escape();
    user.answer("Are you Sure you don't want any changes saved?", Yes, "Exit without Saving");
    EXPECT_EQ(stored().size(), 3);

    // Saw is already first, so Move Up does nothing; Move Down puts it after Turn, and the
    // insertion goes in front of it as the current row. That gives Turn, Drill, Saw, Mill.
    openRoute().press("Move Up").press("Move Down").press("Insert Operation").grid().type("Operation", "Drill");
    user.press("Save & Return");
    EXPECT_THAT(stored(), ElementsAre("001 Turn", "002 Drill", "003 Saw", "004 Mill"));

    openRoute().grid().select("Saw");
    user.press("Delete Operation").answer("Delete Operation", Yes).press("Save & Return");
    EXPECT_THAT(stored(), ElementsAre("001 Turn", "002 Drill", "003 Mill"));
}

TEST_F(ItemRouteTest, OnlyAnotherMachineBringsItsRate)
{
    addOn("LATHE 1");
    // The typed rate of 10 survives both choosing LATHE 1 again and leaving the picker. Only the
    // change to LATHE 2 replaces it, with that machine's 42.
    openRoute().grid().type("Rate", "10").click("Select Machine");
    user.in("MACHINEPICKER").press("Select Machine").grid().click("Select Machine");
    EXPECT_EQ(user.escape().grid().cell("Rate"), "10.00");
    user.grid().click("Select Machine").select("LATHE 2").doubleClick();
    EXPECT_EQ(user.grid().cell("Rate"), "42.00");
    EXPECT_EQ(user.grid().cell("Machine"), "LATHE 2");
}

TEST_F(ItemRouteTest, ACopiedRouteStartsAfresh)
{
    source = addItem(job);
    // The source has no operations yet, so there is nothing to copy. Starting an operation on the
    // empty route does nothing either, and since the save stores no rows the next opening asks the
    // question again.
    openRoute().answer("Copy Routing", Yes).sees("Sorry No Routing Items Found").in("SHOWROUT");
    user.press("Started Now...").press("Save & Return");

    const QrnRout original = addOperation(*source, "Turn", [](QrnRout& operation) {
        // The copy keeps desc2 but drops whatever records work done or planned: history, hours and
        // times. The original must stay as it was.
        operation.desc2 = operation.history = "Mind the bore";
        operation.actHours = 3;
        operation.complTime = operation.schedTime = "09:00";
    });
    openRoute().answer("Copy Routing", Yes).press("Save & Return");
    const auto copy = store().require<QrnRout>(item.item());
    EXPECT_EQ(std::tie(copy.desc2, copy.history, copy.actHours, copy.complTime, copy.schedTime),
              std::tuple("Mind the bore", "", 0, "", ""));
    EXPECT_EQ(fresh(original).actHours, 3);
}

TEST_F(ItemRouteTest, AFullRouteAndAVanishedItemAreRefused)
{
    store().write([&] {
        for (int count = 0; count < 999; ++count)
            addOn("");
    });
    openRoute().press("Insert Operation").sees("999 operations", "Only 999 allowed");
    // The item goes while its form is open. The save is refused and the form stays on screen.
    store().erase(item);
    user.press("Save & Return").sees("no longer exists").in("SHOWROUT");
}

TEST_F(ItemRouteTest, TheRouteFollowsAnItemThatIsMovedWhileItIsEdited)
{
    const QrnItem other = addItem(job);
    addOn("", "Turn");
    addOperation(other, "Grind");
    openRoute().grid().type("Operation", "Turn and bore");
    // The two items trade numbers after the form has opened under the old one. The save must find
    // the item at its new place, or the edited route would land on the other item; hence Grind is
    // now listed first.
    swapItems(store(), job.job(), item.itemNo, other.itemNo);
    user.press("Save & Return");

    EXPECT_THAT(all<QrnRout>(), ElementsAre(Field(&QrnRout::desc, "Grind"), Field(&QrnRout::desc, "Turn and bore")));
}

TEST_F(ItemRouteTest, WhatAnotherWorkstationStampsWhileTheRouteIsOpenIsKept)
{
    const QrnRout saw = addOn("GRIND", "Saw", [](QrnRout& row) { workshopStamp.set(row, today, "09:00"); });
    const QrnRout turn = addOn("GRIND", "Turn");
    const QrnRout mill = addOn("GRIND", "Mill", [](QrnRout& row) { row.actHours = 1; });
    app.initials = "AB";
    // From here to the save the form holds its own copy of the rows. What the other workstation
    // writes meanwhile is merged field by field: a field changed in the form wins, and an
    // untouched one takes the stored value.
    openRoute().grid().type("Rate", "12");
    user.press("With Workshop!").grid().selectRow(1);
    user.press("Started Now...").press("Ok").grid().selectRow(2);
    user.press("Insert Operation").grid().type("Operation", "Drill");

    Store& there = otherWorkstation().store();
    const OperativeEntry smith{"J SMITH", today, "10:15", "01:30"};
    completeOperation(there, saw, smith);
    clearWorkshop(there, saw, smith);
    putWithWorkshop(there, turn, smith);
    there.update(mill, [](QrnRout& row) {
        row.actHours += 2.5_d;
        row.priority = "1";
        row.schedDate = today + 1;
    });
    user.press("Save & Return");

    EXPECT_THAT(stored(), ElementsAre("001 Saw", "002 Turn", "003 Drill", "004 Mill"));
    const QrnRout sawNow = fresh(saw);
    // Both sides changed the workshop stamp, and the form's 12:00 wins over the clearing
    // elsewhere. The rate also comes from the form, the completion from the other workstation.
    EXPECT_EQ(
        std::tie(sawNow.rate, sawNow.wshopTime, sawNow.wshopDate, sawNow.complTime, sawNow.complDate, sawNow.startTime),
        std::tuple(12, "12:00", today, "10:15", today, "01:30"));
    EXPECT_EQ(sawNow.history,
              workshopLine(smith, "Clear/Pause Workshop") + crlf + completionLine(smith, "Completed Now...") + crlf);
    const QrnRout turnNow = fresh(turn);
    EXPECT_EQ(std::tie(turnNow.wshopTime, turnNow.startTime, turnNow.startDate), std::tuple("10:15", "12:00", today));
    // The form's new line is saved last, yet it goes below the line written elsewhere.
    EXPECT_EQ(turnNow.history, workshopLine(smith, "With Workshop Now...") + crlf +
                                   "[AB] [15/05/2024-12:00] Started Now... on " + padRight("GRIND", 30) + crlf);
    const QrnRout millNow = fresh(mill);
    // The form never touched these fields, so the hours are 1 + 2.5 and not the 1 it had read.
    EXPECT_EQ(std::tie(millNow.actHours, millNow.priority, millNow.schedDate), std::tuple(3.5_d, "1", today + 1));
}

TEST_F(ItemRouteTest, AnOperationDeletedElsewhereStaysDeletedAndOneAddedKeepsItsPlace)
{
    for (const char* desc : {"Saw", "Turn", "Mill", "Paint"})
        addOn("", desc);
    openRoute().grid().type("Operation", "Saw to length").select("Mill").type("Machine", "GRIND");
    user.grid().select("Paint");
    user.press("Delete Operation").answer("Delete Operation", Yes);

    Store& there = otherWorkstation().store();
    const auto route = there.rows(QrnRout::byKey(item.item()));
    // Mill is erased first, which frees 003 for Turn and then 002 for Deburr, so no two operations
    // share a number along the way. The indexes refer to the list read before these changes.
    there.write([&] {
        there.erase(route[2]);
        there.update(route[1], [](QrnRout& row) { row.opNo = "003"; });
        there.insert(operationCopiedTo(item.item(), QrnRout{.opNo = "002", .desc = "Deburr"}));
    });
    user.press("Save & Return");

    // Mill was edited in the form but erased elsewhere, and stays erased. Deburr, which the form
    // never saw, keeps its place after Saw, and Paint goes because the form deleted it.
    EXPECT_THAT(stored(), ElementsAre("001 Saw to length", "002 Deburr", "003 Turn"));
}

TEST(OperationHistory, OnlyLinesThatKeepTheColumnsAreCompletions)
{
    const OperativeEntry done{"J SMITH", Date(2024, 5, 15), "16:00", "02:30"};
    const OperativeEntry undated{"A BROWN", {}, "08:15", "00:20"};
    const QString line = "*[J SMITH                       ] [15/05/2024-16:00] [02:30] Completed Now...";
    EXPECT_EQ(completionLine(done, "Completed Now..."), line);
    // The name is padded to 30 characters, so with its brackets and the spaces the date starts at
    // 34 on every line. A missing date keeps its ten places as blanks and slashes.
    EXPECT_EQ(completionLine(undated, "Received!").mid(34), "[  /  /    -08:15] [00:20] Received!");

    // The handwritten first line has the same name, date and times as `done`, but its name is not
    // padded. It is therefore no completion, and withoutEntry() leaves it in place while taking
    // out both the workshop and the completion line of `done`.
    const Memo others = "*[J SMITH] [15/05/2024-16:00] [02:30] moved" + crlf + completionLine(undated, "x") + crlf;
    Memo history = others;
    addHistory(history, workshopLine(done, "With Workshop!"));
    addHistory(history, line);
    EXPECT_THAT(completionsIn(history), ElementsAre(done, undated));
    EXPECT_EQ(newestEntry(history), done);
    EXPECT_EQ(withoutEntry(history, done), others);

    // The imported text carries a complete completion line after a line break. It must not count:
    // the newest line is then no entry at all, and the completions remain two.
    addHistory(history, importLine(done.date, "X\n" + line, "Monday", 7.5_d));
    EXPECT_EQ(newestEntry(history), std::nullopt);
    EXPECT_EQ(completionsIn(history).size(), 2u);
}

TEST(OperationHistory, ACopyEditedMeanwhileKeepsWhatOtherWritersDid)
{
    const QString older = "[JS] [14/05/2024-08:00] Started Now..." + crlf;
    const QString done = "*[J SMITH] [14/05/2024-16:00] [08:00] Completed Now..." + crlf;
    const QString ours = "[AB] [15/05/2024-12:00] Started!" + crlf;
    const QString theirs = "*[A BROWN] [15/05/2024-10:15] With Workshop Now..." + crlf;
    // `read` is the history as the form loaded it, `edited` what the user made of it, and `now`
    // what the store holds at the save.
    struct Case {
        Memo read, edited, now, merged;
    };
    // Lines added elsewhere go on top of the edited text, even if that was rewritten entirely. A
    // line removed elsewhere is also taken out of the edited text, wherever the user has moved it,
    // as the sixth case shows.
    for (const auto& [read, edited, now, merged] : std::vector<Case>{
             {older, older, theirs + older, theirs + older},
             {older, ours + older, older, ours + older},
             {older, ours + older, theirs + older, theirs + ours + older},
             {done + older, ours + done + older, older, ours + older},
             {done + older, "Chuck changed", theirs + done + older, theirs + "Chuck changed"},
             {done + older, older + done, older, older},
             {"", ours, theirs, theirs + ours},
         })
        EXPECT_EQ(mergedHistory(now, read, edited), merged) << (read + "|" + edited + "|" + now).toStdString();
}

} // namespace
} // namespace qv
