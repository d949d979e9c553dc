/*
 * Finds stock parts by key or by place, and guards the lists of locations and sub-locations.
 * Adding a place checks that its code is filled in, then tests for a duplicate and inserts within
 * one write. For a deletion only the check is made here, and the caller does the erasing once it
 * has passed. A location is held by its sub-locations, and a sub-location by the stock that lies
 * there.
 */
#include "deliveries/stock.h"

#include "library/lookups/items.h"
#include "platform/values/checks.h"

namespace qv {

std::optional<QrnStock> nearestPart(Store& store, const PartKey& wanted)
{
    // Every part number begins with a blank one, so without this a blank request would find the
    // first part in the table.
    if (wanted.clientDrg.isBlank())
        return std::nullopt;
    // For part AB1 at revision C, the revisions of AB1 that begin with C are tried first. Failing
    // that, the first part beginning with AB1 is taken, which may be another revision or AB10.
    const auto part = store.first(QrnStock::byKey(wanted.clientDrg).beginningWith(wanted.revNo));
    return part ? part : store.first(QrnStock::byKey().beginningWith(wanted.clientDrg));
}

std::vector<QrnDitem> deliveriesOfPart(Store& store, const PartKey& part)
{
    auto lines = store.rows(QrnDitem::byPart(part));
    // Sorted by the number and not as text, so that note 1000 comes before note 999.
    std::ranges::stable_sort(lines, std::greater(), [](const QrnDitem& line) { return line.despNo.number(); });
    return lines;
}

std::vector<QrnStock> stockAt(Store& store, const QrnSubloc& place)
{
    auto parts = store.rows(QrnStock::byLocation(place.location, place.subLoc));
    std::ranges::stable_sort(parts, {}, [](const QrnStock& part) { return std::tie(part.clientDrg, part.revNo); });
    return parts;
}

QrnLocation addPlace(Store& store, const QrnLocation& location)
{
    require(location.location, "You Must Complete the Location");
    return store.write([&] {
        if (store.any(QrnLocation::byKey(location.location)))
            refuseAt(location.location, "Sorry - Location Already exists", "Error");
        return store.insert(location);
    });
}

QrnSubloc addPlace(Store& store, const QrnSubloc& subLocation)
{
    require(subLocation.subLoc, "You Must Complete the Sub-Location");
    return store.write([&] {
        // The location must be on file already; a sub-location does not create it.
        store.require<QrnLocation>(subLocation.location);
        if (store.any(QrnSubloc::byKey(subLocation.location, subLocation.subLoc)))
            refuseAt(subLocation.subLoc, "Sorry - Sub-Location Already exists", "Error");
        return store.insert(subLocation);
    });
}

void checkCanBeDeleted(Store& store, const QrnLocation& location)
{
    if (isSubLoc(store, location.location))
        refuse("Sorry - you must delete the sub-locations first");
}

void checkCanBeDeleted(Store& store, const QrnSubloc& subLocation)
{
    if (isStkLoc(store, subLocation.location, subLocation.subLoc))
        refuse("Sorry - There is stock at this location");
}

} // namespace qv
