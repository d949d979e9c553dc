// Raising a delivery note, and making, deleting and moving its lines with all that follows from them.
#pragma once

#include "library/offers.h"

namespace qv {

void checkJobExists(Store& store, const QrnDesp& note);
/// The job's NCRs and complaints that have no results yet, by number.
std::vector<QrnNcr> openNcrs(Store& store, const JobKey& job);
QrnDesp addNewDelivery(Store& store, const QrnDesp& note);

/// Writes the line, under the note's first free number, with all of its serials; books the quantity on the job item
/// and moves the stock.
void deliver(Store& store, DeliveryOffer taken);
/// Undoes all of that. What has been invoiced stays invoiced.
void deleteDeliveryLine(Store& store, const QrnDitem& line);

enum class Towards { Top, Bottom };
/// Exchanges numbers with the neighbouring line, if there is one. The serials go with their lines.
void moveDeliveryLine(Store& store, const QrnDitem& line, Towards end);

} // namespace qv
