// The list of machines and processes, and its two pickers.
#include "library/colours.h"
#include "library/dialogs.h"
#include "library/forms/ordered_list_form.h"
#include "library/lookups/parameters.h"
#include "library/printing.h"
#include "shopfloor/forms/shopfloor_forms.h"
#include "shopfloor/machines.h"
#include "shopfloor/shopfloor.h"

namespace qv {
namespace {

// Lists the machines with their processes and rates, and lets the user choose one. editMachines
// opens the list for editing, while pickMachine offers all machines and pickMachineOf only those
// of one process. Both pickers share MachinePicker, which sets up the columns and buttons but has
// no rows until its caller supplies them, before run. An entry that has no process is shown as
// "Process" in that column.
QString processShown(const QrnPm& row)
{
    return processOf(row).isBlank() ? "Process" : processOf(row).str();
}

class MachinePicker : public Picker<QrnPm> {
public:
    MachinePicker(App& running, const QString& name, const QString& title) : Picker(running, name, "Machine List")
    {
        blankWhenEmpty = true;
        rows.column("Machine / Type", &QrnPm::descrip).width(32);
        rows.colouredBy([this](const QrnPm& row) { return mtypeColour(store(), row); });
        layOut(heading(title), rows,
               Buttons{endButtons(*this, rows), Stretch(), selectButton("&Select Machine"), quit()});
    }
};

} // namespace

void editMachines(App& app)
{
    OrderedListForm form(app, "MCODES", "Machines", orderedCodes(designator::machines, "Machines"));
    form.rows.column("Machine / Type", machineNameOf).width(32);
    form.rows.column("Type / Process", processShown).width(32);
    form.rows.column("Rate", &QrnPm::paramCurr1).editable().mask("999.99").tinted(colour::cyan);
    form.rows.colouredBy([&](const QrnPm& row) { return mtypeColour(app.store(), row); });

    const auto rename = [](QrnPm& row, const Text<30>& name) { describe(row, name.padded()); };
    const auto setProcess = [](QrnPm& row, const Text<30>& process) { row.paramText2 = process.padded(); };
    const auto print = [&](const std::vector<QrnPm>& listed) { preview(app, "MCODES", rowsOf(listed)); };
    // The limit of 30 characters matches the Text<30> that both setters take.
    form.edit("Machines",
              Form::Fields{form.box("Machine / Type", machineNameOf, rename).upper().maxLength(30),
                           form.box("Type / Process", processOf, setProcess).upper().maxLength(30)},
              print);
}

std::optional<QrnPm> pickMachine(App& app, const QString& start)
{
    MachinePicker picker(app, "MACHINEPICKER", "Machine List");
    picker.rows.over(app.store(), QrnPm::byKey(designator::machines));
    // pickMachineOf needs no such column, since its rows belong to one process.
    picker.rows.column("Process / Type", processShown).width(32);
    picker.rows.goTo(findMachine(app.store(), start));
    return picker.run();
}

std::optional<QrnPm> pickMachineOf(App& app, const Text<30>& process, const Text<30>& current)
{
    // Declared before the picker, so the rows outlive the grid that shows them.
    auto machines = machinesOfProcess(app.store(), process);
    MachinePicker picker(app, "MACHINEONLY", process);
    picker.rows.over(machines);
    // Starts the cursor on the current machine, compared by name; a machine outside this process
    // leaves the cursor where the picker puts it.
    if (const auto found = std::ranges::find(machines, current, machineNameOf); found != machines.end())
        picker.rows.goToIndex(int(found - machines.begin()));
    return picker.run();
}

Control& machineButton(Form& form, App& app, Text<30>& machine)
{
    // Quitting the picker blanks the machine, because an empty QrnPm stands in for the missing
    // choice. The lambda holds references, so the form, the app and the machine field must outlive
    // the button.
    return form.pictureButton("search", "Select Machine", [&] {
        machine = pickMachine(app, machine).value_or(QrnPm()).descrip;
        form.focus(machine);
    });
}

} // namespace qv
