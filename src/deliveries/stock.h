// Finding stock parts and their deliveries, and keeping the lists of locations and sub-locations.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

/// The part itself, or else the first whose number begins with the one given.
std::optional<QrnStock> nearestPart(Store& store, const PartKey& wanted);
/// The latest note first, and each note's lines in their order.
std::vector<QrnDitem> deliveriesOfPart(Store& store, const PartKey& part);
/// By part number.
std::vector<QrnStock> stockAt(Store& store, const QrnSubloc& place);

QrnLocation addPlace(Store& store, const QrnLocation& location);
QrnSubloc addPlace(Store& store, const QrnSubloc& subLocation);
void checkCanBeDeleted(Store& store, const QrnLocation& location);
void checkCanBeDeleted(Store& store, const QrnSubloc& subLocation);

} // namespace qv
