// Delivery notes, certificates of conformity and stock: what other areas open.
#pragma once

#include "jobs/jobs.h"

namespace qv {

/// The register. It starts on the given note, or on the last when there is no such note.
void showDeliveries(App& app, const DocumentNo& start = {});
/// Gives the job of the note last reviewed, if any was.
JobKey showJobDeliveries(App& app, const QrnJob& job);
void editCocNotes(App& app);

/// It leads on to the job register, which is given the links.
void showStock(App& app, const JobLinks& links);
/// Starts on that part, or on the first whose number begins so. Gives nothing when the user quits.
std::optional<QrnStock> pickStock(App& app, const PartKey& start);
void editStockLocations(App& app);

void deliveriesReport(App& app);
void lateDeliveriesReport(App& app);
void lateJobDeliveriesReport(App& app);

} // namespace qv
