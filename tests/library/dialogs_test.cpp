/*
 * Works the administrator's password prompt and the calendar from the keyboard and the mouse. Both
 * run inside the user's open call, and the fixtures keep the answer in an optional, which stays
 * empty until the form has closed. The calendar serves two purposes: it picks a date, and in its
 * editing form it toggles days off in the store.
 */
#include "library/administrator.h"
#include "library/forms/administrator_prompt.h"
#include "library/forms/calendar.h"
#include "support/form_test.h"

namespace qv {
namespace {

struct AdministratorPrompt : FormTest {
    void ask()
    {
        user.opens([this] { confirmed = askAdministratorPassword(app); }).in("ADMNSIGN");
    }

    std::optional<bool> confirmed;
};

TEST_F(AdministratorPrompt, OnlyTheWholePasswordConfirms)
{
    setAdministratorPassword(store(), "SECRET");
    ask();
    // The entry begins with the whole password but is one letter too long. The next one passes
    // although its case differs.
    user.type("Password", "secrets").press("Ok").sees("Correct Password not entered", "Problem");
    user.type("Password", "secret").key(Qt::Key_Return);
    EXPECT_EQ(confirmed, true);
}

TEST_F(AdministratorPrompt, WithoutAPasswordNothingConfirms)
{
    // With no password set, leaving the field empty must not count as a match.
    ask();
    user.press("Ok").sees("Correct Password not entered").escape();
    EXPECT_EQ(confirmed, false);
}

struct CalendarForm : FormTest {
    void pick(Date initial)
    {
        user.opens([this, initial] { picked = pickDate(app, initial); }).in("CALENDAR");
    }
    QString chosen() { return user.reads("Day") + ' ' + user.reads("Month") + ' ' + user.reads("Year"); }

    std::optional<Date> picked;
};

TEST_F(CalendarForm, StepsKeepTheDayWhereTheMonthHasIt)
{
    pick({2024, 1, 31});
    // February 2024 has no 31st, so the day drops to its last, the 29th.
    user.press("Next Month");
    EXPECT_EQ(chosen(), "29 February 2024");
    EXPECT_FALSE(user.has("30"));
    // The year step gives 28 February 2025, Page Up gives 28 January, and Up goes back one week to
    // the 21st.
    user.press("Next Year").key(Qt::Key_PageUp).key(Qt::Key_Up);
    EXPECT_EQ(chosen(), "21 January 2025");
    EXPECT_EQ(user.cursor(), "21");
    // Home returns to the current month of the test, May 2024.
    user.key(Qt::Key_Home).press("18").press("Ok");
    EXPECT_EQ(picked, Date(2024, 5, 18));
}

TEST_F(CalendarForm, ASixthWeekGoesToTheTopRow)
{
    // 1 March 2025 is a Saturday, so the 30th and 31st fall in a sixth week. As they are shown in
    // the top row, two tabs from the 30th pass the 31st and reach the 1st.
    pick({2025, 3, 30});
    user.tab().tab();
    EXPECT_EQ(chosen(), "1 March 2025");
}

TEST_F(CalendarForm, QuittingKeepsAnEmptyDateEmpty)
{
    pick({});
    EXPECT_EQ(chosen(), "15 May 2024");
    // The form starts on today for want of a date, but Esc gives back the empty one, even after a
    // day was pressed.
    user.press("20").escape();
    EXPECT_EQ(picked, Date());
}

TEST_F(CalendarForm, ARightClickOrTheMenuKeyTogglesADayOffWhichTheEditorWillNotTake)
{
    user.opens([this] { editDaysOff(app); }).click("27", Qt::RightButton);
    EXPECT_TRUE(app.workingDays().isDayOff({2024, 5, 27}));
    EXPECT_FALSE(user.canUse("Ok"));
    user.key(Qt::Key_Menu);
    EXPECT_TRUE(user.canUse("Ok"));
    // 25 May 2024 is a Saturday, which is refused like a day that was toggled off.
    user.press("25");
    EXPECT_FALSE(user.canUse("Ok"));
}

} // namespace
} // namespace qv
