/*
 * Follows one simulated user from the main menu through the shop floor buttons, checking which
 * form each one opens. The forms in the table share a loop that escapes from each before pressing
 * the next. Timesheets is pressed twice: first it must warn about operatives, and at the end it
 * must open.
 */
#include "support/shell_test.h"

namespace qv {
namespace {

using ShopFloorMenusTest = ShellTest;

TEST_F(ShopFloorMenusTest, EveryFormIsReachedFromTheMainMenu)
{
    addJob(addCompany("ACME"));
    user.press("Timesheets").sees("You must set up some operatives").press("Other Utilities");
    const std::pair<const char*, const char*> forms[] = {{"Machines", "MCODES"},
                                                         {"WorkShop Operations", "STDOPS"},
                                                         {"Operatives", "OPERATIVES"},
                                                         {"Import 'Expended Hours'", "IMPORTEXPENDED"},
                                                         {"Seiki Export Scanner", "SCANNER"}};
    for (const auto& [button, form] : forms)
        user.press(button).in(form).escape();
    user.press("Update Job Item Progress").press("Select Work Order").in("PICKJOB").press("Select");
    EXPECT_EQ(user.reads("Work Order No."), "ACM");
    user.escape().escape().press("Timesheets").in("TIMESHEETS");
}

} // namespace
} // namespace qv
