// The list of operatives, its picker, and the question for an operator's initials.
#include "library/dialogs.h"
#include "library/forms/code_list.h"
#include "shopfloor/forms/shopfloor_forms.h"
#include "shopfloor/operatives.h"
#include "shopfloor/shopfloor.h"

namespace qv {
namespace {

// Maintains the list of operatives and asks who is doing the work. listOperatives sets up one
// editable grid with a checked name column, used by both the list form and the picker, so a name
// can be corrected in either. Each of them opens its own store of operatives. operativeBox puts
// the picker beside a text box, while askInitials asks only for initials and keeps them in the
// app.
void listOperatives(Grid<Operative>& rows, Store& operatives)
{
    const auto checkName = [&operatives](Operative& renamed) {
        renamed.operative = renamed.operative.trimmed();
        if (renamed.operative.isBlank())
            refuse("You Must Complete the Operative");
        // The search can find the row being edited, so the record numbers decide: row 7 may keep
        // its own name, but not take the name of row 9.
        if (const auto other = operatives.find<Operative>(renamed.operative); other && other->recNo != renamed.recNo)
            refuse("Operative [" + renamed.operative + "] is already on the list");
    };
    rows.over(operatives, Operative::byName());
    rows.column("Operative", &Operative::operative).editable().upper().width(34).onEdit(checkName);
}

class OperativeList : public AppForm {
public:
    explicit OperativeList(App& running) : AppForm(running, "OPERATIVES", "Operatives")
    {
        listOperatives(rows, operatives);
        keepCursorIn(rows);
        layOut(rows, Fields{text("Add Operative", added).upper().onLeave([this] { add(); })},
               Buttons{button("&Delete", rows.forCurrent([this](const Operative& row) {
                           deleteFromList(operatives, rows, Operative::byName(), row);
                       })),
                       pictureButton("print", "Print", [this] { prnTimesheets(app); }), quit()});
    }

private:
    // Runs on leaving the box, so a blank box must pass quietly. Otherwise the grid goes to the
    // row that enrolOperative returns.
    void add()
    {
        if (added.isBlank())
            return;
        rows.goTo(enrolOperative(operatives, added.trimmed()));
        focus(rows);
    }

    // Members are destroyed in reverse order, so the store must stand before the grid that reads
    // it.
    Store operatives = openOperatives(app);
    Grid<Operative> rows{*this, "List"};
    OperativeName added;
};

std::optional<Operative> pickOperative(App& app, const OperativeName& start)
{
    Store operatives = openOperatives(app);
    Picker<Operative> picker(app, "PICKOPERATIVE", "Operatives");
    picker.blankWhenEmpty = true;
    listOperatives(picker.rows, operatives);
    // Starts at the first name that begins with what was typed: "SM" goes to the first operative
    // whose name starts with SM.
    picker.rows.goTo(operatives.first(Operative::byName().beginningWith(start)));
    return picker.offer("&Select");
}

} // namespace

void editOperatives(App& app)
{
    OperativeList(app).run();
}

Form::Item operativeBox(Form& form, App& app, OperativeName& name, Action onLeave)
{
    // Quitting the picker keeps the name already typed. The lambda holds references, so the name
    // and the app must outlive the form's button.
    const auto pick = [&] {
        if (const auto picked = pickOperative(app, name))
            name = picked->operative;
        form.focus(name);
    };
    return Form::Row{form.text("Operative", name).upper().onLeave(std::move(onLeave)),
                     form.pictureButton("search", "Select Operative", pick)};
}

// The box edits app.initials directly, so the last initials are offered again until something
// clears them, as the progress form does when the operation changes.
Text<3> askInitials(App& app)
{
    AppForm form(app, "INITIALS", "Operatives Initials");
    const auto accept = [&] {
        // Blank initials stop here, before the form can finish.
        require(app.initials, {});
        form.finish();
    };
    form.layOut(Form::Fields{form.text("Operatives Initials", app.initials).upper()},
                Form::Buttons{form.primary("&Ok", accept).byDefault()});
    form.run();
    return app.initials;
}

} // namespace qv
