// The stock locations beside their sub-locations, the two add dialogs, and the stock held at a sub-location.
#include "deliveries/deliveries.h"
#include "deliveries/forms/stock_forms.h"
#include "deliveries/stock.h"
#include "library/document_register.h"
#include "library/lookups/items.h"

namespace qv {
namespace {

/// `noun` is "Location" or "Sub-Location", and `code` the field of `place` that is typed.
template <class R>
std::optional<R> askForPlace(App& app, const QString& name, const QString& title, const QString& noun, R place,
                             Text<10> R::*code)
{
    // `place` is this function's own copy: the field types into it and the save button hands it to
    // addPlace, whose result becomes the form's. Quitting gives no place, so callers must accept
    // an empty result.
    Dialog<R> form(app, name, title);
    form.layOut(form.heading("Add " + noun), Form::Fields{form.text(noun, place.*code).upper()},
                Form::Buttons{form.primary("&Save New " + noun, [&] { form.finish(addPlace(app.store(), place)); }),
                              form.quit()});
    return form.run();
}

void showStockAt(App& app, const QrnSubloc& place)
{
    // Read before the form exists, so an empty place is refused without opening a window.
    auto held = stockAt(app.store(), place);
    if (held.empty())
        refuse("Sorry - There is no stock at this location");
    AppForm form(app, "STOCKLOC", "Stock Level");
    Grid<QrnStock> parts(form, "Parts");
    parts.over(held);
    stockColumns(parts, "Part / Drawing No.");
    form.layOut(form.heading("Stock at :" + place.location.padded() + " - " + place.subLoc.padded()), parts,
                Form::Buttons{form.quit()});
    form.run();
}

// Two grids side by side, where the right one follows the left: the sub-locations shown are those
// of the current location. Both sides add through askForPlace and delete through remove().
class LCodes : public AppForm {
public:
    explicit LCodes(App& app) : AppForm(app, "LCODES", "Stock Locations")
    {
        locations.over(store(), QrnLocation::byKey());
        locations.column("Location", &QrnLocation::location).width(22);
        // The picture tells which locations have sub-locations before the user moves to them; the
        // other grid does the same for stock.
        locations.pictures("Sub", [this](const QrnLocation& row) {
            return QString(isSubLoc(store(), row.location) ? "sublocs" : "");
        });
        // A function rather than a fixed range, because the range depends on which location is
        // current when it is asked for.
        subLocs.over(store(), [this] { return subLocations(); });
        subLocs.column("Sub-Location", &QrnSubloc::subLoc).width(22);
        subLocs.pictures("Stk", [this](const QrnSubloc& row) {
            return QString(isStkLoc(store(), row.location, row.subLoc) ? "stock" : "");
        });
        keepCursorIn(locations);
        // The lambda writes `this->app` because the constructor's parameter `app` hides the member
        // and is not captured.
        layOut(heading("Stock Locations"), Tiles(2, {locationSide(), subLocationSide()}),
               Buttons{button("Show Stock",
                              subLocs.forCurrent([this](const QrnSubloc& row) { showStockAt(this->app, row); })),
                       quit()});
    }

private:
    Range<QrnSubloc> subLocations() { return QrnSubloc::byKey(locations.row().location); }

    Item locationSide()
    {
        // The current location's code is the starting text, and goTo receives the new place, or
        // nothing when the dialog was quit.
        const auto add = [this] {
            locations.goTo(askForPlace(app, "ADDLCODE", "Add Location", "Location",
                                       QrnLocation{.location = locations.row().location}, &QrnLocation::location));
        };
        const auto erase = [this](const QrnLocation& row) {
            remove(locations, QrnLocation::byKey(), row, "Location [" + row.location.padded() + "]");
        };
        return Column{locations, Tiles(2, {button("&Add Location", add),
                                           button("&Delete Location", locations.forCurrent(erase))})};
    }

    Item subLocationSide()
    {
        // The parent's code goes into the new record without being typed; the field holds the
        // sub-location, starting from the current one.
        const auto add = [this](const QrnLocation& parent) {
            subLocs.goTo(askForPlace(app, "ADDSUBLCODE", "Add Sub Location", "Sub-Location",
                                     QrnSubloc{.location = parent.location, .subLoc = subLocs.row().subLoc},
                                     &QrnSubloc::subLoc));
        };
        const auto erase = [this](const QrnSubloc& row) {
            remove(subLocs, subLocations(), row, "Sub-Location [" + row.subLoc.padded() + "]");
        };
        return Column{subLocs, Tiles(2, {button("Add Sub-Location", locations.forCurrent(add)),
                                         button("Delete Sub-Location", subLocs.forCurrent(erase))})};
    }

    // The check is made twice: first so that the user is not asked about a place that cannot go,
    // then again inside the write, because the place may have been put to use while the question
    // was open. `range` has to be the one that `grid` shows.
    template <class R> void remove(Grid<R>& grid, const Range<R>& range, const R& place, const QString& named)
    {
        checkCanBeDeleted(store(), place);
        if (!confirm("Delete " + named))
            return;
        store().write([&] {
            checkCanBeDeleted(store(), place);
            store().erase(place);
        });
        stepBackFrom(grid, store(), range, place);
    }

    Grid<QrnLocation> locations{*this, "Locations"};
    Grid<QrnSubloc> subLocs{*this, "Sub-Locations"};
};

} // namespace

void editStockLocations(App& app)
{
    LCodes(app).run();
}

} // namespace qv
