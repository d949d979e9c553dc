// The editor of a job item's or a quotation item's route. It works on a copy, which only Save stores.
//
//     RouteEditor<QrnQrout> editor(app, "SHOWQROUT", blank, routeFrom(numberStandardOperations(app, "PICKQROUT"),
//     blank)); editor.addEstimateColumns("99.99", [](QrnQrout& operation, const QrnPm& picked) { ... });
//     editor.edit([&](const auto& read, const auto& edited) { saveRoute(store, routeOf(item), read, edited); });
#pragma once

#include "library/app_form.h"
#include "shopfloor/routes.h"
#include "shopfloor/shopfloor.h"

namespace qv {

inline constexpr const char* typeOverAdvice =
    "You can modify an operation's description by simply typing over the existing entry.";

/// The standard operations with the numbers that the user gave them, for routeFrom(); none when the user quits.
std::vector<QrnOps> numberStandardOperations(App& app, const QString& formName);

template <class Op> class RouteEditor : public AppForm {
public:
    /// A new operation starts as `blank`, which holds the item's key. The list has the first three columns so far.
    RouteEditor(App& running, const QString& name, const Op& blank, std::vector<Op> operations)
        : AppForm(running, name, title), read(operations), route(std::move(operations)), newOperation(blank)
    {
        rows.over(route);
        rows.column("Op No.", &Op::opNo);
        entry("Operation", &Op::desc).width(24);
        entry("D.Hgt.", &Op::doubleHgt);
        keepCursorIn(rows);
    }

    GridColumn<Op>& entry(const QString& heading, auto field) { return rows.column(heading, field).editable().plain(); }

    /// From "Ext. Supply" to the machine's search button, whose choice goes to `takeMachine`.
    void addEstimateColumns(const QString& hoursMask, std::function<void(Op&, const QrnPm&)> takeMachine)
    {
        entry("Ext. Supply", &Op::extSupply).afterEdit([this] { rows.goToNextColumn(); });
        entry("Est. Days", &Op::leadDays).mask("99.99");
        entry("Est. Hrs", &Op::leadHours).mask(hoursMask).width(5);
        entry("Machine", &Op::machine).upper().width(14);
        rows.buttons("search", "Select Machine", [this, takeMachine](Op& operation) {
            if (const auto picked = pickMachine(app, operation.machine); picked && !picked->descrip.isBlank())
                takeMachine(operation, *picked);
        });
    }

    /// For a button: acts on the current operation, when there is one.
    Action forOperation(std::function<void(Op&)> act)
    {
        return [this, act] {
            if (!rows.isEmpty())
                act(route[rows.index()]);
        };
    }

    /// `save` is given the route as the editor read it, and as it is now. `details` stand beneath the list. When
    /// `save` refuses, the form stays open.
    void edit(const std::function<void(const std::vector<Op>&, const std::vector<Op>&)>& save, Item details = {})
    {
        const auto saveAndReturn = [this, save] {
            save(read, route);
            finish();
        };
        const auto abandon = [this] {
            if (confirm("Are you Sure you don't want any changes saved?", "Exit without Saving"))
                close();
        };
        layOut(heading(title), rows, details,
               label(QStringList{"Above you will see a list of the selected WorkShop operations. To remove an "
                                 "operation, click on the 'Delete Operation' button.",
                                 typeOverAdvice,
                                 "To move an operations' position in the list, click on the Up & Down buttons.",
                                 "When you are ready, click on the 'Save & Return' button."}
                         .join('\n')),
               Buttons{pictureButton("up", "Move Up", [this] { move(-1); }),
                       pictureButton("down", "Move Down", [this] { move(1); }),
                       button("&Insert Operation", [this] { insert(); }),
                       button("&Delete Operation", [this] { erase(); }), Stretch(),
                       primary("&Save && Return", saveAndReturn), quit(abandon)});
        run();
    }

    Grid<Op> rows{*this, "Route"};

private:
    static constexpr const char* title = "WorkShop Route Details";

    void insert()
    {
        if (std::ssize(route) >= mostOperations)
            refuse("Sorry there are already 999 operations - and you can't add more", "Only 999 allowed");
        const int at = std::max(rows.index(), 0);
        route.insert(route.begin() + at, newOperation);
        renumberAndGoTo(at);
    }

    void erase()
    {
        if (rows.isEmpty() || !confirm("Delete Operation"))
            return;
        route.erase(route.begin() + rows.index());
        renumberAndGoTo(0);
    }

    void renumberAndGoTo(int at)
    {
        constexpr int descriptionColumn = 1;
        renumberRoute(route);
        rows.goToIndex(at);
        rows.goToColumn(descriptionColumn);
    }

    void move(int step)
    {
        const int from = rows.index();
        const int to = from + step;
        if (from < 0 || to < 0 || to >= std::ssize(route))
            return;
        std::swap(route[from].opNo, route[to].opNo);
        std::swap(route[from], route[to]);
        rows.goToIndex(to);
    }

    const std::vector<Op> read;
    std::vector<Op> route;
    Op newOperation;
};

} // namespace qv
