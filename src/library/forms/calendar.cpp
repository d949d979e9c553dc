/*
 * Shows one month as a grid of day buttons in which the user moves about, picks a day or toggles a
 * day off. The chosen date is the state that the rest hangs on: the cells' captions, looks and
 * visibility are worked out from it, and moves by key, button or click go through choose(), which
 * also reads the working days again. pickDate() runs the form for its answer and the two field
 * helpers build on that, while editDaysOff() runs it and ignores the date.
 */
#include "library/forms/calendar.h"

#include "library/app_form.h"
#include "library/colours.h"
#include "library/dates.h"

namespace qv {
namespace {

constexpr int daysPerWeek = 7;
constexpr int cellCount = 35;
constexpr Rgb weekendBlue{0, 0, 255};
constexpr Rgb todayGreen{0, 128, 0};

class Calendar : public AppForm {
public:
    /// With `inhibitHols`, Ok takes only a working day.
    Calendar(App& app, Date initial, bool inhibitHols)
        : AppForm(app, "CALENDAR", "Calendar"), chosen(initial.isEmpty() ? app.today() : initial),
          days_(app.workingDays())
    {
        layOut(Row{display({}, [this] { return chosen.day(); }).named("Day").width(3),
                   display({}, [this] { return chosen.monthName(); }).named("Month").width(11),
                   display({}, [this] { return chosen.year(); }).named("Year").width(5), Stretch(),
                   display("Today", [this] { return this->app.today(); }).named("TDAY").width(10)},
               Row{Column{dayGrid(), Stretch()}, steps()},
               Buttons{label("Use right mouse button to toggle\n'days off'."), Stretch(),
                       primary("&Ok", [this] { finish(); }).enabledWhen([this, inhibitHols] {
                           return !inhibitHols || days_.isWorked(chosen);
                       }),
                       quit()});
        // This must follow layOut(), whose dayGrid() fills cells_, because choose() dereferences
        // one of those pointers.
        choose(chosen);
    }

    Date chosen;

private:
    Item dayGrid()
    {
        Item::List tiles;
        for (const char* weekday : {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"})
            tiles.push_back(label(weekday).centred().look({.bold = true}));
        for (int cell = 0; cell < cellCount; ++cell)
            tiles.push_back(*(cells_[cell] = &dayCell(cell)));
        return Tiles(daysPerWeek, tiles);
    }

    Item steps()
    {
        return Column{button("Today", [this] { choose(app.today()); }), button("Next Month", monthsOn(1)),
                      button("Prev. Month", monthsOn(-1)), button("Next Year", monthsOn(12)),
                      button("Prev. Year", monthsOn(-12))};
    }

    Control& dayCell(int cell)
    {
        const auto toggleThis = [this, cell] { toggleDayOff(dayIn(cell)); };
        return button({}, [this, cell] { click(cell); })
            .captioned([this, cell] { return QString("%1").arg(dayIn(cell).day(), 2); })
            .compact()
            .shownWhen([this, cell] { return !dayIn(cell).isEmpty(); })
            .lookBy([this, cell] { return lookOf(dayIn(cell)); })
            .onEnter([this, cell] { choose(dayIn(cell)); })
            .onRightClick(toggleThis)
            .onKey(Qt::Key_Menu, toggleThis)
            .onKey(Qt::Key_Home, [this] { choose(app.today()); })
            .onKey(Qt::Key_PageDown, monthsOn(1))
            .onKey(Qt::Key_PageUp, monthsOn(-1))
            .onKey(Qt::Key_Down, daysOn(daysPerWeek))
            .onKey(Qt::Key_Up, daysOn(-daysPerWeek))
            .onKey(Qt::Key_Right, daysOn(1))
            .onKey(Qt::Key_Left, daysOn(-1));
    }

    /// The days of a sixth week go to the top row, whose first cells are then free.
    static int cellOf(Date day) { return (firstDay(day).weekday() % daysPerWeek + day.day() - 1) % cellCount; }

    /// Empty for a cell that the month does not use.
    Date dayIn(int cell) const
    {
        // The inverse of cellOf(). In a month that starts on a Saturday the 1st is in cell 6, so
        // cell 1 gives (1 - 6 + 35) % 35 + 1 = 31, while cell 2 gives 32, which no month has, and
        // its button is hidden.
        return {chosen.year(), chosen.month(), (cell - cellOf(firstDay(chosen)) + cellCount) % cellCount + 1};
    }

    Look lookOf(Date day) const
    {
        Look look{.ink = colour::blackText, .bold = day == chosen};
        if (day == chosen)
            look.back = colour::yellow;
        // The first test that holds decides the ink, so a day off is red even at a weekend, and
        // today is green only when it is worked. The chosen day's bold type and yellow ground are
        // set apart from this and go with any ink.
        if (days_.isDayOff(day))
            look.ink = colour::redText;
        else if (!days_.isWeekdayWorked(day))
            look.ink = weekendBlue;
        else if (day == app.today())
            look.ink = todayGreen;
        return look;
    }

    Action monthsOn(int months)
    {
        return [this, months] { choose(chosen.plusMonths(months)); };
    }

    Action daysOn(int days)
    {
        return [this, days] { choose(chosen + days); };
    }

    void choose(Date day)
    {
        // Set before the focus moves: the cell's onEnter handler works out its day from `chosen`,
        // and with the old date it would lead back to the month just left.
        chosen = day;
        // Read afresh so that a day off toggled just before shows in the cells and in whether Ok
        // is enabled.
        days_ = app.workingDays();
        focus(*cells_[cellOf(day)]);
    }

    void click(int cell)
    {
        // Choosing comes before the test for a double click, so that finish() leaves with the day
        // that was clicked.
        choose(dayIn(cell));
        if (clicks_.dblClick())
            finish();
    }

    void toggleDayOff(Date day)
    {
        toggle(store(), day);
        choose(day);
    }

    WorkingDays days_;
    ClickTimer clicks_;
    std::array<Control*, cellCount> cells_{};
};

} // namespace

Date pickDate(App& app, Date initial)
{
    Calendar calendar(app, initial, false);
    // Moving about alters calendar.chosen too, so quitting has to give back `initial`. An empty
    // one stays empty, although the calendar opened at today.
    return calendar.run() ? calendar.chosen : initial;
}

Control& calendarButton(Form& form, App& app, Date& field)
{
    return form.pictureButton("calendar", "Calendar", [&app, &field] { field = pickDate(app, field); });
}

Form::Item dateBox(Form& form, App& app, const QString& caption, Date& field, Action changed)
{
    // The button and F7 share this action. It holds its own copy of `changed` but only references
    // to `app` and `field`, which must last as long as the form.
    const Action pick = [&app, &field, changed] {
        field = pickDate(app, field);
        changed();
    };
    return Form::Row{form.date(caption, field).onLeaveChanged(changed).onKey(Qt::Key_F7, pick),
                     form.pictureButton("calendar", "Calendar", pick), Form::Stretch()};
}

void editDaysOff(App& app)
{
    Calendar(app, app.today(), true).run();
}

} // namespace qv
