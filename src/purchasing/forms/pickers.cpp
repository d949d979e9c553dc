// The order picker, and the picker of an order line's serial numbers.
#include "library/colours.h"
#include "library/dialogs.h"
#include "purchasing/forms/order_forms.h"
#include "purchasing/line_rules.h"

namespace qv {
namespace {

// Shows the orders of all suppliers even when one is given. The others appear in grey and cannot
// be selected, so the user sees the wanted orders among their neighbours.
class OrdPicker : public Picker<QrnOrder> {
public:
    OrdPicker(App& running, const CompanyRef& only) : Picker(running, "ORDPICKER", "Order List"), supplier(only)
    {
        constexpr Rgb grey{192, 192, 192};
        // The orders that First and Last move between: every order if the supplier is blank,
        // otherwise that supplier's alone.
        const auto offered = supplier.isBlank() ? QrnOrder::bySupplier() : QrnOrder::bySupplier(supplier);
        // Takes its own copy of the range, because the button is pressed long after the
        // constructor's locals are gone. For Last, the range is reversed, so its first order is
        // the last one.
        const auto startOf = [this](const Range<QrnOrder>& orders) {
            return [this, orders] { rows.goTo(store().first(orders)); };
        };
        selectable = [this](const QrnOrder& order) { return supplier.isBlank() || order.nameRef == supplier; };
        rows.over(store(), QrnOrder::bySupplier());
        rows.colouredBy([this, grey](const QrnOrder& order) { return selectable(order) ? colour::white : grey; });
        rows.column("Supplier", &QrnOrder::nameRef).width(16);
        rows.column("Order No", &QrnOrder::orderNo).width(16);
        keepCursorIn(rows);
        layOut(heading("Order List"), display("Supplier", supplier), rows.lines(14),
               Buttons{pictureButton("first", "First", startOf(offered)),
                       pictureButton("last", "Last", startOf(offered.reversed())), Stretch(),
                       selectButton("&Select Order"), quit()});
        // Opens on the supplier's last order. With a blank supplier the cursor is not moved here.
        if (!supplier.isBlank())
            rows.goTo(store().last(offered));
    }

private:
    CompanyRef supplier;
};

// Works directly on the caller's two lists, so each move takes effect at once. A serial number is
// taken out of one list as it enters the other.
class PickOrderItemSerials : public AppForm {
public:
    PickOrderItemSerials(App& app, SerialRows& offered, SerialRows& chosen)
        : AppForm(app, "PICKORDERITEMSERIALS", "Pick Serial Numbers"), available(offered), selected(chosen)
    {
        const Action add = [this] { select(availableList.index()); };
        const Action remove = [this] { giveBack(selectedList.index()); };
        const auto addAll = [this] {
            // Always takes the first row. `select` removes it from `available`, so the loop ends,
            // and the numbers are moved in their existing order.
            while (!available.empty())
                select(0);
            selectedList.goToFirst();
        };
        const auto removeAll = [this] {
            // Counts down because `giveBack` erases the row it returns: with three rows it handles
            // 2, 1, 0 and no waiting row shifts. The index is signed so that the loop can end at
            // -1. Blank rows are passed over by `giveBack` and removed by the `clear()` that
            // follows.
            for (int at = int(selected.size()) - 1; at >= 0; --at)
                giveBack(at);
            selected.clear();
        };
        layOut(Row{listOf(availableList, available, add),
                   Column{Stretch(), button("Add >", add), button("Add All >>", addAll), button("< Delete", remove),
                          button("<< Delete All", removeAll), Stretch()},
                   listOf(selectedList, selected, remove)},
               Buttons{quit()});
    }

private:
    Control& listOf(Grid<QrnOids>& grid, SerialRows& rows, const Action& move)
    {
        grid.over(rows);
        grid.column(grid.traits.name + ' ' + settings().labelSerialNo, &QrnOids::idDesc);
        grid.onChoose(move);
        return grid.lines(14);
    }

    void select(int at)
    {
        if (at < 0)
            return;
        // A blank row is a place still to be filled, so the first one is used before the list is
        // made longer. With "S1", blank, blank selected, picking "S2" gives "S1", "S2", blank.
        const auto blank = std::ranges::find_if(selected, [](const QrnOids& row) { return row.idDesc.isBlank(); });
        (blank == selected.end() ? selected.emplace_back() : *blank) = available[at];
        // Only after the row has been copied, as erasing it first would put another row, or none,
        // at `at`.
        available.erase(available.begin() + at);
    }

    void giveBack(int at)
    {
        if (at < 0 || selected[at].idDesc.isBlank())
            return;
        // Puts the number back in its sorted place: 102 goes between 101 and 103. This relies on
        // `available` being in order of `idDesc`.
        available.insert(std::ranges::upper_bound(available, selected[at].idDesc, std::less(), &QrnOids::idDesc),
                         selected[at]);
        selected.erase(selected.begin() + at);
    }

    SerialRows& available;
    SerialRows& selected;
    Grid<QrnOids> availableList{*this, "Available"};
    Grid<QrnOids> selectedList{*this, "Selected"};
};

} // namespace

std::optional<QrnOrder> ordPicker(App& app, const CompanyRef& supplier)
{
    // With a named supplier that has no orders, the picker is not opened: the user gets a warning
    // and the caller gets an empty result.
    if (supplier.isBlank() || app.store().any(QrnOrder::bySupplier(supplier)))
        return OrdPicker(app, supplier).run();
    warn("No Orders For:" + supplier.trimmed() + " currently on system", "No Jobs");
    return std::nullopt;
}

void pickOrderItemSerials(App& app, SerialRows& available, SerialRows& selected)
{
    PickOrderItemSerials(app, available, selected).run();
}

} // namespace qv
