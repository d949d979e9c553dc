// The route of a job item: where a new one comes from, and the editor with its stamps and history.
#include "library/colours.h"
#include "library/dates.h"
#include "shopfloor/forms/route_editor.h"
#include "shopfloor/forms/shopfloor_forms.h"
#include "shopfloor/machines.h"

namespace qv {
namespace {

// Builds, edits and stores the route of one job item. editItemRoute reads the stored route and,
// when there is none, fills one from another item or from the standard operations. ShowRout then
// edits a copy in memory, with buttons for the workshop, start and completion stamps, and
// saveItemRoute writes the result when the user saves. operationCopiedTo supplies both the copied
// operations and the blank one, so neither brings in another item's progress.
class ShowRout : public RouteEditor<QrnRout> {
public:
    ShowRout(App& running, const QrnRout& blank, std::vector<QrnRout> operations)
        : RouteEditor(running, "SHOWROUT", blank, std::move(operations))
    {
        // With each stamp's time beneath its date, all the columns fit a small screen.
        rows.rowLines(2);
        // The completion time alone decides a row's colour.
        rows.colouredBy([](const QrnRout& operation) { return ritemColor(operation.complTime); });
        rows.column("2nd Line", &QrnRout::desc2).editableWhen(&QrnRout::doubleHgt).width(10).lookBy(secondLineLook);
        entry("Act. Hrs", &QrnRout::actHours).mask("99999.99").width(5);
        entry("Rate", &QrnRout::rate).mask("999.99").width(5);
        // Columns appear in the order of these calls, so the estimates stand before the stamps.
        // The call also adds the machine's search button, whose choice goes to takeMachineAndRate.
        addEstimateColumns("99999.99", takeMachineAndRate);
        stampColumn("With Workshop", &QrnRout::wshopTime, &QrnRout::wshopDate);
        stampColumn("Started", &QrnRout::startTime, &QrnRout::startDate);
        stampColumn("Completed", &QrnRout::complTime, &QrnRout::complDate);
        // Under simplePlan the planned times are only hidden; their values stay in the operation.
        stampColumn("Scheduled Start", &QrnRout::schedTime, &QrnRout::schedDate).shown(!settings().simplePlan);
        stampColumn("Scheduled End", &QrnRout::sendTime, &QrnRout::sendDate).shown(!settings().simplePlan);
        entry("Cont. Review", &QrnRout::contRevw).upper();
        entry("Revw. Prog. Rev.", &QrnRout::progRevw).upper();
        entry("Download Prog", &QrnRout::download).upper();
        fillScreen();
    }

    Item details()
    {
        // The text that comes back replaces the history in the editor's copy, so it is stored only
        // if the user then saves the route.
        const auto editHistory = [this](QrnRout& operation) {
            operation.history = showHistory(app, operation.history, true);
        };
        return Row{Column{display({}, rows.shows(&QrnRout::desc)).named("Description").width(50),
                          Row{button("History", forOperation(editHistory)), Stretch()}},
                   Stretch(), buttonsFor(workshopStamp), buttonsFor(startStamp), buttonsFor(completionStamp)};
    }

private:
    static Look secondLineLook(const QrnRout& operation)
    {
        return operation.doubleHgt ? Look() : Look{.ink = Rgb{128, 128, 128}};
    }

    // std::exchange stores the new name and returns the old one, so the rate changes only with the
    // machine. With a rate of 45.00 typed by hand, picking the same machine again keeps 45.00,
    // while another machine brings its own rate.
    static void takeMachineAndRate(QrnRout& operation, const QrnPm& picked)
    {
        if (std::exchange(operation.machine, picked.descrip) != picked.descrip)
            operation.rate = picked.paramCurr1;
    }

    // The lambda outlives this call, so it takes the two member pointers by value. The cell is
    // computed from both fields and has no field of its own to edit.
    GridColumn<QrnRout>& stampColumn(const QString& heading, Text<5> QrnRout::*time, Date QrnRout::*date)
    {
        return rows.column(heading, [=](const QrnRout& row) { return timeStamp(row.*time, row.*date); }).width(9);
    }

    // The stamp is held by reference and recognised by its address. Pass the shared stamp objects
    // themselves: a temporary would dangle, and a copy of startStamp would skip recordStart.
    Item buttonsFor(const OperationStamp& stamp)
    {
        const auto set = [this, &stamp](QrnRout& operation) {
            // Read the caption before the stamp is set, because it depends on the operation's
            // state and the history must record the action that the user clicked.
            const QString action = stamp.caption(operation);
            stamp.set(operation, app.today(), app.clock.time());
            if (&stamp == &startStamp)
                recordStart(operation, action);
        };
        const auto clear = [&stamp](QrnRout& operation) { stamp.clear(operation); };
        return stampButtons(
            *this, stamp, [this] { return rows.row(); }, forOperation(set), forOperation(clear));
    }

    // Work supplied from outside keeps its machine as it is; otherwise the user chooses the
    // machine before the history line is written, so that the line names the one really used.
    void recordStart(QrnRout& operation, const QString& action)
    {
        const Text<3> initials = askInitials(app);
        if (!operation.extSupply)
            operation.machine = machineToStartOn(operation.machine);
        addHistory(operation.history, startLine(initials, app.clock, action, operation.machine));
    }

    // Asks again until a named machine is picked, so quitting the picker is no way out. The loop
    // is entered only if the process has a named machine; without that test it could never end,
    // and the planned name stands instead.
    Text<30> machineToStartOn(const Text<30>& planned)
    {
        const Text<30> process = processNamedBy(store(), planned);
        const auto isNamed = [](const QrnPm& machine) { return !machine.descrip.isBlank(); };
        while (std::ranges::any_of(machinesOfProcess(store(), process), isNamed)) {
            if (const auto picked = pickMachineOf(app, process, planned); picked && isNamed(*picked))
                return picked->descrip;
            warn("You Must Select A Machine to start an Operation");
        }
        return planned;
    }
};

// No chosen item gives an empty route without a warning; a chosen item with no operations gives
// the warning too. The editor opens in either case.
std::vector<QrnRout> copiedRoute(Store& store, const std::optional<QrnItem>& source, const ItemKey& item)
{
    if (!source)
        return {};
    auto route = store.rows(QrnRout::byKey(source->item()));
    for (QrnRout& operation : route)
        operation = operationCopiedTo(item, operation);
    if (route.empty())
        warn("Sorry No Routing Items Found");
    return route;
}

/// By the item's row, not its number: another workstation may have moved it while the editor was open.
void saveItemRoute(Store& store, const QrnItem& owner, const std::vector<QrnRout>& read, std::vector<QrnRout> route)
{
    store.write([&] {
        const auto stored = store.reread(owner);
        // Throwing here, before saveRoute, leaves the route unwritten when its item is gone.
        if (!stored)
            throw Vanished();
        // If item 2 has become item 3 meanwhile, its operations are stored under 3. The route was
        // passed by value, so the editor's own copy keeps its keys if the save fails and the form
        // stays open.
        for (QrnRout& operation : route)
            operation.setItem(stored->item());
        saveRoute(store, QrnRout::byKey(stored->item()), read, std::move(route));
    });
}

} // namespace

// Keeps what plans the work, such as the operation number, descriptions, machine, rate and
// estimates, and drops what belongs to one item's progress. A recNo of 0 marks an operation that
// is not yet a stored row.
QrnRout operationCopiedTo(const ItemKey& item, QrnRout operation)
{
    operation.recNo = 0;
    operation.setItem(item);
    operation.actHours = 0;
    // Uses the same clear as the editor's buttons, so a copied operation looks like one whose
    // stamps were withdrawn.
    for (const OperationStamp& stamp : {workshopStamp, startStamp, completionStamp})
        stamp.clear(operation);
    operation.schedTime = operation.sendTime = {};
    operation.schedDate = operation.sendDate = {};
    operation.priority = {};
    operation.history.clear();
    return operation;
}

void editItemRoute(App& app, const ItemKey& item, const std::function<std::optional<QrnItem>()>& pickItemToCopy)
{
    Store& store = app.store();
    // Read before the editor opens, because saveItemRoute later finds the item again through this
    // row.
    const auto owner = store.require<QrnItem>(item);
    const QrnRout blank = operationCopiedTo(item, {});
    auto route = store.rows(QrnRout::byKey(item));
    // An item that already has a route goes straight to the editor. Quitting the numbering of
    // standard operations leaves the route empty, and the user can still insert operations.
    if (route.empty())
        route = confirm("Copy Routing from a previous Job/Item?", "Copy Existing Routing")
                    ? copiedRoute(store, pickItemToCopy(), item)
                    : routeFrom(numberStandardOperations(app, "PICKROUT"), blank);

    ShowRout editor(app, blank, std::move(route));
    editor.edit([&](const std::vector<QrnRout>& read,
                    const std::vector<QrnRout>& edited) { saveItemRoute(store, owner, read, edited); },
                editor.details());
}

} // namespace qv
