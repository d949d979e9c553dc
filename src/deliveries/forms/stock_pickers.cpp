// The pickers of a stock part and of a sub-location.
#include "deliveries/deliveries.h"
#include "deliveries/forms/stock_forms.h"
#include "deliveries/stock.h"
#include "library/colours.h"
#include "library/dialogs.h"

namespace qv {

// All three quantity columns are added before `asQuantity` is first called, and are reached
// through pointers, so a column must stay in place while others are added. An empty `asQuantity`
// leaves them plain.
void stockColumns(Grid<QrnStock>& grid, const QString& partHeading,
                  const std::function<void(GridColumn<QrnStock>&)>& asQuantity)
{
    grid.column(partHeading, &QrnStock::clientDrg).width(54);
    grid.column("Rev.", &QrnStock::revNo);
    for (auto* quantity : {&grid.column("In Stock", &QrnStock::stock), &grid.column("On Order", &QrnStock::onOrder),
                           &grid.column("Allocated", &QrnStock::allocated)})
        if (asQuantity)
            asQuantity(*quantity);
}

std::optional<QrnStock> pickStock(App& app, const PartKey& start)
{
    Picker<QrnStock> picker(app, "PICKSTOCK", "Stock Items");
    picker.rows.over(app.store(), QrnStock::byKey());
    stockColumns(picker.rows);
    picker.rows.lines(14);
    picker.rows.goTo(nearestPart(app.store(), start));
    // Only a real choice changes the remembered part; cancelling leaves `app.lastStockPart` as it
    // was.
    const auto picked = picker.offer("&Select");
    if (picked)
        app.lastStockPart = {picked->clientDrg, picked->revNo};
    return picked;
}

std::optional<QrnSubloc> pickSubLoc(App& app, const Text<10>& location, const Text<10>& subLoc)
{
    Picker<QrnSubloc> picker(app, "PICKSUBLOC", "Stock Sub-Locations");
    // Every sub-location is listed, but only those of the given location can be chosen, and with a
    // blank location none can. The colouring below asks this same rule, so what is grey and what
    // is refused cannot differ.
    picker.selectable = [&](const QrnSubloc& row) { return !location.isBlank() && row.location == location; };
    auto& rows = picker.rows;
    rows.over(app.store(), QrnSubloc::byKey());
    rows.column("Location", &QrnSubloc::location).width(16);
    rows.column("Sub-Location", &QrnSubloc::subLoc).width(16);
    rows.colouredBy(
        [&](const QrnSubloc& row) { return picker.selectable(row) ? colour::white : colour::rejectedGrey; });
    // If the present sub-location is blank or not in the list, the cursor goes by the location
    // alone, to bring the user near the rows that can be chosen.
    if (!rows.goTo(app.store().find<QrnSubloc>(location, subLoc)))
        rows.goTo(app.store().find<QrnSubloc>(location));
    return picker.offer("&Select");
}

} // namespace qv
