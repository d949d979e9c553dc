/*
 * Shows a day's shift pattern as coloured buttons, one for each slot, and changes it as they are
 * clicked. shiftCells gathers the slots into hours, sets the hours out in tiles and adds the
 * legend. The buttons hold references into the caller's pattern, so a click changes it directly,
 * and the pattern must live as long as the form uses them.
 */
#include "settings/forms/shift_cells.h"

namespace qv {
namespace {

constexpr int slotsPerHour = 60 / minutesPerSlot;
constexpr int hoursPerLine = 4;

struct State {
    const char* name;
    Rgb colour;
};
/// In the order of Shift, through which a click cycles.
constexpr State states[] = {
    {"Not on Shift", {128, 128, 255}}, {"Day Shift", {255, 255, 255}}, {"Night Shift", {255, 128, 255}}};

// The button shows the last three characters of the time, ":15" for "08:15", since the hour stands
// in front of the row. A click on Night, value 2, gives (2 + 1) % 3 = 0 and so returns to None.
Control& cell(Form& form, const QString& name, const QString& time, Shift& shift)
{
    return form.button(time.right(3), [&shift] { shift = Shift((int(shift) + 1) % std::size(states)); })
        .compact()
        .named(name + ' ' + time)
        .lookBy([&shift] { return Look{states[int(shift)].colour}; });
}

Form::Item legend(Form& form)
{
    Form::Item::List items{form.label("Legend:").look({.bold = true})};
    for (const State& state : states) {
        // The swatch has an empty value and shows nothing but the colour of its state.
        Control& swatch = form.display({}, [] { return Value(); }).width(3).look({state.colour});
        items.insert(items.end(), {swatch, form.label(state.name).width(14)});
    }
    return Form::Row(items);
}

} // namespace

Form::Item shiftCells(Form& form, const QString& name, ShiftSlots& pattern)
{
    Form::Item::List hours;
    // `first` is the slot at which an hour begins. With four slots to the hour, slot 32 is
    // labelled 08:00 and slot 33 becomes the cell for 08:15.
    for (int first = 0; first < std::ssize(pattern); first += slotsPerHour) {
        Form::Item::List hour{form.label(minToTime(first * minutesPerSlot)).look({.bold = true}).width(6).centred()};
        for (int slot = first; slot < first + slotsPerHour; ++slot)
            hour.push_back(cell(form, name, minToTime(slot * minutesPerSlot), pattern[slot]));
        hours.push_back(Form::Row(hour));
    }
    return Form::Column{
        Form::Tiles(hoursPerLine, hours), legend(form),
        form.label("Use mouse and click on time segment to cycle through 'On Shift, Day Shift, Night Shift' settings")};
}

} // namespace qv
