/*
 * Drives the shop floor's list editors as a user would, then compares what the screens show with
 * what the store holds. Every test begins with the fixture's four machines, 01 TURN, 02 LATHE 2,
 * 03 LATHE 1 and 04 GRIND, so the expected codes count on from there. The lists have no save
 * button: an entry is in the store while its form is still open, which is why the checks can read
 * it between two presses.
 */
#include "library/colours.h"
#include "shopfloor/machines.h"
#include "shopfloor/operatives.h"
#include "shopfloor_test.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class ShopFloorListsTest : public ShopFloorTest {
protected:
    // Reads the store and not the grid. Joining code and name lets one comparison check the order
    // and the unbroken numbering together; a blank name leaves a trailing space, as in "99 ".
    QStringList machines()
    {
        QStringList listed;
        for (const QrnPm& row : store().rows(QrnPm::byKey(designator::machines)))
            listed << row.code + " " + row.descrip;
        return listed;
    }
};

TEST_F(ShopFloorListsTest, MachinesAreAddedMovedAndDeletedWithoutGaps)
{
    opens(editMachines).in("MCODES").press("Move Up").press("Add Code");
    EXPECT_EQ(user.cursor(), "Machine / Type");
    user.type("Machine / Type", "grinder 1").type("Type / Process", "grind").grid().type("Rate", "61.5");
    EXPECT_EQ(user.grid().colour("Machine / Type"), colour::yellow);
    const auto added = store().require<QrnPm>(designator::machines, "05");
    EXPECT_EQ(added.paramText1, padRight("GRINDER 1", 30));
    EXPECT_EQ(added.paramCurr1, 61.5_d);

    // The new machine is last, at 05, so Move Down changes nothing and two moves up bring it to
    // 03, pushing LATHE 1 and GRIND down one.
    user.press("Move Down").press("Move Up").press("Move Up");
    EXPECT_THAT(machines(), ElementsAre("01 TURN", "02 LATHE 2", "03 GRINDER 1", "04 LATHE 1", "05 GRIND"));
    EXPECT_THAT(user.press("Print").readsPreview(), AllOf(HasSubstr("GRINDER 1"), HasSubstr("61.50")));
    user.press("Delete");
    EXPECT_EQ(user.reads("Machine / Type"), "LATHE 2");
    user.grid().selectRow(0);
    user.press("Delete");
    EXPECT_THAT(machines(), ElementsAre("01 LATHE 2", "02 LATHE 1", "03 GRIND"));
    // The lathes keep TURN as their process although that machine has just been deleted; GRIND,
    // whose process is blank, reads "Process".
    EXPECT_THAT(user.grid().column("Type / Process"), ElementsAre("TURN", "TURN", "Process"));
    EXPECT_EQ(user.grid().colour("Machine / Type"), colour::cyan);
}

TEST_F(ShopFloorListsTest, TheNinetyNinthMachineIsTheLast)
{
    // Four machines and 94 spares make 98, so the first Add Code gives 99 and the second is
    // refused.
    store().write([&] {
        for (int count = 4; count < 98; ++count)
            addMachine("SPARE", "", 0);
    });
    opens(editMachines).press("Add Code").press("Add Code");
    user.sees("Sorry there are already 99 Machines - and you can't add more", "Only 99 allowed");
    EXPECT_EQ(machines().last(), "99 ");
}

TEST_F(ShopFloorListsTest, ThePickerStartsOnACodeANameOrItsBeginning)
{
    addMachine("LATHE", "", 0);
    // A code or a whole name is matched first: "LATHE" finds the last machine, although LATHE 2
    // also begins so and comes earlier. A beginning takes the first in the list and needs three
    // letters, so "GRI" finds GRIND and "GR" nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"03", "LATHE 1"}, {"77", ""}, {"GR", ""}, {"GRI", "GRIND"}, {"LATH", "LATHE 2"}, {"LATHE", "LATHE"}, {"", ""}};
    for (const auto& [start, name] : cases)
        EXPECT_EQ(findMachine(store(), start).value_or(QrnPm()).descrip, name) << start;
}

TEST_F(ShopFloorListsTest, AStandardOperationTakesItsMachineButNotItsRate)
{
    opens(editStandardOperations).in("STDOPS").press("Add Code").type("Operation", "Rough turn");
    user.press("Select Machine").in("MACHINEPICKER").grid().select("LATHE 1").doubleClick();
    user.in("STDOPS").grid().type("Est. Hrs", "1.25").click("D.Hgt");
    const auto standard = store().require<QrnOps>("001");
    EXPECT_EQ(std::tie(standard.desc, standard.machine, standard.rate, standard.leadHours, standard.doubleHgt),
              std::tuple("Rough turn", "LATHE 1", 0, 1.25_d, true));
    EXPECT_THAT(user.press("Print").readsPreview(), AllOf(HasSubstr("Rough turn"), HasSubstr("LATHE 1")));

    // Leaving this picker without a choice blanks the machine that was stored, whereas leaving the
    // operatives' picker keeps the name.
    user.press("Select Machine").escape();
    EXPECT_EQ(fresh(standard).machine, "");
}

TEST_F(ShopFloorListsTest, LegacyOperationsLiveInTheParameterTable)
{
    const QString description = "Heat treat to the customer's specification";
    opens(editLegacyOperations).in("OCODES").press("Add Code").type("Operation", description);
    user.type("Normal Machine", "Furnace").grid().click("Ext. Supp.").type("Est. Days", "3");
    const auto row = store().require<QrnPm>("O", "01");
    // The description has 42 characters: paramText1 keeps them all, descrip the first 30.
    EXPECT_EQ(std::tie(row.paramText1, row.descrip, row.paramText2, row.paramBool2, row.paramCurr2),
              std::tuple(description, description.left(30), "Furnace", true, 3));
    EXPECT_THAT(user.press("Print").readsPreview(), HasSubstr("Furnace"));
}

TEST_F(ShopFloorListsTest, OperativesAreListedOnceEach)
{
    opens(editOperatives).in("OPERATIVES");
    // Names are trimmed, put in capitals and sorted; the blank and the repeated one add no row.
    for (const char* name : {"j smith", " a brown", "", "z young", "J SMITH"})
        user.type("Add Operative", name).tab();
    EXPECT_THAT(user.grid().column("Operative"), ElementsAre("A BROWN", "J SMITH", "Z YOUNG"));
    user.press("Delete");
    EXPECT_EQ(user.grid().cell("Operative"), "A BROWN");
    user.grid().type("Operative", "z young");
    user.sees("Operative [Z YOUNG] is already on the list").escape();
    EXPECT_THAT(user.grid().column("Operative"), ElementsAre("A BROWN", "Z YOUNG"));
}

TEST_F(ShopFloorListsTest, SelectInAnEmptyListGivesABlankNameAndQuitLeavesTheBox)
{
    opens(editOperatives).press("Print").in("PRNTIMESHEETS").type("Operative", "j smith");
    user.press("Select Operative").in("PICKOPERATIVE").escape();
    EXPECT_EQ(user.in("PRNTIMESHEETS").reads("Operative"), "J SMITH");
    user.press("Select Operative").press("Select");
    EXPECT_EQ(user.in("PRNTIMESHEETS").reads("Operative"), "");
    EXPECT_EQ(user.cursor(), "Operative");
    // Both forms must be closed, because opening another while one is in use fails the test.
    user.escape().escape();

    store().write([&] {
        for (const QrnPm& machine : store().rows(QrnPm::byKey(designator::machines)))
            store().erase(machine);
    });
    opens(editStandardOperations).press("Add Code").type("Operation", "Deburr");
    user.press("Select Machine").in("MACHINEPICKER").press("Select Machine");
    user.in("STDOPS").tab();
    EXPECT_EQ(store().require<QrnOps>("001").machine, "");
}

} // namespace
} // namespace qv
