// A day's timesheets: the operatives who have one, and the chosen one's lines and totals.
#include "library/forms/calendar.h"
#include "shopfloor/forms/shopfloor_forms.h"
#include "shopfloor/shopfloor.h"
#include "shopfloor/timesheets.h"

namespace qv {
namespace {

// `day` and the current row of `operatives` decide what is shown: the lines and the totals both
// ask chosenSheet() for their rows. changeDay() reloads the names for a date, and startSheet() and
// eraseSheet() reload them after changing the store.
class Timesheets : public AppForm {
public:
    explicit Timesheets(App& running) : AppForm(running, "TIMESHEETS", "Time Sheets")
    {
        operatives.over(names);
        operatives.column("Operative", [](const OperativeName& name) { return name; }).width(32);
        addLineColumns();
        layOut(Row{Column{dateBox(*this, app, "Timesheet Date", typedDay, [this] { changeDay(); }),
                          operatives.width(60).lines(9), operativeBox(*this, app, newName, [this] { startSheet(); })},
                   lines.width(60).lines(11), totals()},
               Buttons{button("Delete Timesheet", operatives.forCurrent([this](auto& name) { eraseSheet(name); })),
                       Stretch(), button("Report", [this] { prnTshtsReport(app); }), quit()});
        changeDay();
    }

private:
    Range<QrnTshts> chosenSheet() { return QrnTshts::byKey(day, operatives.row()); }

    void addLineColumns()
    {
        // Given as a function, so that the range follows the row current at the time, not the one
        // at construction.
        lines.over(store(), [this] { return chosenSheet(); });
        lines.column("Itemno", &QrnTshts::itemNo);
        lines.column("Prefix", &QrnTshts::prefix).editable().upper();
        lines.column("Job No", &QrnTshts::jobNo).editable().digits().rightAligned();
        lines.column("Item", &QrnTshts::jobItem).editable().digits().zeroFilledOrBlank();
        lines.column("No Hours", &QrnTshts::actHours).editable();
        lines.column("T/M/B/O/R/S/W", &QrnTshts::activity).editable().upper().tidied(activityTyped).storedAtEachKey();
    }

    Item totals()
    {
        const auto total = [this](const QString& caption, const QString& code) -> Control& {
            // Summed from the store at each call. `code` is captured by value because a reference
            // would dangle once total() has returned.
            const auto hours = [this, code] { return hoursOf(store().rows(chosenSheet()), code).grouped(2); };
            Control& box = display(caption, hours).width(9);
            box.entry.type = {Kind::Number, 9, 2};
            return box;
        };
        Item::List boxes;
        for (const Activity& activity : activities)
            boxes.push_back(total(activity.caption, activity.code));
        boxes.push_back(total("Total", {}).look({.bold = true}));
        return Column{Fields(boxes), Stretch()};
    }

    void changeDay()
    {
        // Set first, since the names and chosenSheet() both depend on it.
        day = typedDay;
        names = operativesWithSheets(store(), day);
        operatives.goToFirst();
        focus(operatives);
    }

    void startSheet()
    {
        if (newName.isBlank())
            return;
        require(typedDay, "You Must Complete the Timesheet Date");
        const bool isNew = startTimesheet(store(), day, newName);
        // A sheet that exists and is listed leaves the row and the focus alone. One that exists
        // but is not listed, as when another workstation began it, still needs the list read
        // again.
        if (!isNew && std::ranges::count(names, newName))
            return;
        names = operativesWithSheets(store(), day);
        // The name need not be last in the reloaded list, so its place is looked up: third of five
        // gives index 2.
        operatives.goToIndex(int(std::ranges::find(names, newName) - names.begin()));
        focus(lines);
    }

    void eraseSheet(const OperativeName& name)
    {
        if (!confirm("Delete Timesheet for : " + name + " on " + day.shown()))
            return;
        // Noted before changeDay() moves to the first row. Deleting the third sheet, index 2, ends
        // on index 1, the one above it.
        const int place = operatives.index();
        store().eraseAll(chosenSheet());
        changeDay();
        operatives.goToIndex(place - 1);
    }

    Date typedDay = app.today() - 1;
    Date day; ///< whose sheets are listed
    std::vector<OperativeName> names;
    OperativeName newName;
    Grid<OperativeName> operatives{*this, "Operatives"};
    Grid<QrnTshts> lines{*this, "Lines"};
};

} // namespace

void showTimesheets(App& app)
{
    Timesheets(app).run();
}

} // namespace qv
