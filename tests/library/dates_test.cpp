/*
 * Checks the arithmetic on working days, the days off kept in the store, the use of machines by
 * quarter of an hour, and the text forms of dates and times. Days off are toggled in a table, and
 * the calculators must take account of a change at once. The plain functions at the end need no
 * workshop and take their date or clock as an argument.
 */
#include "library/dates.h"
#include "support/workshop_test.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using Days = WorkshopTest;

// These two are next to each other as working days, with just a weekend between them.
const Date friday(2024, 5, 17), monday(2024, 5, 20);

TEST_F(Days, WeekendsAndDaysOffAreSkipped)
{
    EXPECT_EQ(app.workingDays().getDate(friday, 1), monday);
    EXPECT_EQ(app.workingDays().getDate(monday, -1), friday);
    // A step of 0 stays where it is, even on a Saturday, and an empty date stays empty.
    EXPECT_EQ(app.workingDays().getDate(friday + 1, 0), friday + 1);
    EXPECT_EQ(app.workingDays().getDate({}, 3), Date());

    toggle(store(), monday);
    EXPECT_EQ(app.workingDays().getDate(friday, 1), monday + 1);
    // From Friday 17 to Friday 24 May the start is not counted. With Monday off, the 21st to the
    // 24th remain, which is 4, and the order of the two dates does not matter.
    EXPECT_EQ(app.workingDays().workDays(monday + 4, friday), 4);

    // With false, one step from Friday lands on Saturday. workDays still leaves out the weekend
    // but counts the Monday off, so the 20th to the 24th make 5.
    const WorkingDays relaxed(store(), "SAT,SUN,", false);
    EXPECT_EQ(relaxed.getDate(friday, 1), friday + 1);
    EXPECT_EQ(relaxed.workDays(friday, monday + 4), 5);
}

TEST_F(Days, AWeekWithoutWorkingDaysCountsThemAll)
{
    // With all seven days excluded there is no working day to find, so the step goes by calendar
    // days.
    EXPECT_EQ(WorkingDays(store(), inhibitDaysText({1, 2, 3, 4, 5, 6, 7})).getDate(friday, 2), friday + 2);
    EXPECT_EQ(inhibitDaysText({6, 7}), "SUN,SAT,");
    EXPECT_EQ(inhibitDaysText({}), "NONE");
}

TEST_F(Days, TogglingBlanksARowAndUsesItAgain)
{
    // The second toggle empties the date and keeps the row. The next day off goes into that row,
    // and the table does not grow.
    toggle(store(), monday);
    toggle(store(), monday);
    EXPECT_EQ(all<QrnHol>().at(0).hDate, Date());
    toggle(store(), friday);
    ASSERT_EQ(all<QrnHol>().size(), 1u);
    EXPECT_EQ(all<QrnHol>()[0].hDate, friday);
}

TEST_F(Days, UtilisationFollowsThePatternOfTheDay)
{
    // Clears the patterns already there, so that the expected texts hold nothing but the rows
    // below.
    store().eraseAll(allOf<QrnSpat>());
    for (const auto* time : {"08:00", "08:15", "08:30"})
        store().insert(QrnSpat{.schedTime = time, .shiftType = "D"});
    store().insert(QrnSpat{.schedTime = "08:15", .shiftType = "N", .flag = true});
    store().insert(QrnSched{.jobNo = no(1), .schedTime = "08:00", .schedDate = friday, .machine = "LATHE"});
    store().insert(QrnSched{.schedTime = "08:15", .schedDate = friday, .machine = "LATHE"});

    // The text has one character for each time of the D pattern: X for a row with a job, a dot for
    // one without, and a space where nothing is scheduled.
    EXPECT_EQ(machineUtilisation(store(), "LATHE", friday), "X. ");
    EXPECT_EQ(shiftPattern(store()), "DDD");
    app.changeSetting(&Settings::alternateShiftDay, "Friday");
    // Friday now follows the N pattern, whose single time is 08:15, and the row there has no job.
    EXPECT_EQ(machineUtilisation(store(), "LATHE", friday), ".");
    EXPECT_EQ(shiftPattern(store()), "DDD\r\nN");
}

TEST(Dates, Periods)
{
    // Six days after a Monday is Sunday, which belongs to the week before it. A Monday gives
    // itself.
    EXPECT_EQ(prevMonday(monday + 6), monday);
    EXPECT_EQ(prevMonday(monday), monday);
    EXPECT_EQ(firstDay(monday), Date(2024, 5, 1));
    EXPECT_TRUE(betweenDates({}, friday, monday));
    EXPECT_TRUE(betweenDates(monday, {}, monday));
    EXPECT_FALSE(betweenDates(friday, monday, {}));
}

TEST(Dates, TextForms)
{
    Clock clock;
    clock.set(friday, {10, 44});
    // The steps of 15 minutes are taken across New Year in both directions, so day, month and year
    // all have to change.
    const std::pair<QString, const char*> cases[] = {
        {dtol({2024, 9, 5}), "05 September 2024"},
        {dtol({}, "None"), "None             "},
        {dtocb(friday), "17/05/24"},
        {timeStamp("09:30", friday), "17/05/2024-09:30"},
        {timeStamp("", friday), "17/05/2024"},
        {addDateTime({2023, 12, 31}, "23:45", 15), "2024010100:00"},
        {addDateTime({2024, 1, 1}, "00:00", -15), "2023123123:45"},
        {minToTime(timeToMin("01:15")), "01:15"},
        {prev15Mins(clock), "10:30"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Dates, ADoubleClickIsTwoWithinHalfASecond)
{
    ClickTimer timer;
    const ClickTimer::Moment start;
    EXPECT_FALSE(timer.dblClick(start));
    EXPECT_TRUE(timer.dblClick(start + 300ms));
    // This is 600 ms after the previous click and therefore a first click again.
    EXPECT_FALSE(timer.dblClick(start + 900ms));
    // A click earlier than the last one is not a double click either.
    EXPECT_FALSE(timer.dblClick(start));
}

} // namespace
} // namespace qv
