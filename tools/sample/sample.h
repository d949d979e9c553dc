// A believable, self-consistent job shop for benchmarks, pictures and tests. The same arguments give the same shop.
#pragma once

#include "database/workshop.h"

namespace qv {

/// The day on which the sample stands, unless another is asked for.
inline const Date sampleToday(2026, 12, 14);

/// The workshop record "QV" and the own company: what a new user has on first reaching the main menu.
void addSampleRecord(Store& store);
/// Code lists, machines, standard operations, shifts, days off, currencies, stock parts, customers and suppliers.
void addSampleLists(Store& store, Date today = sampleToday);
/// Jobs over the time up to `today`, with their quotations, routes, serial numbers, orders, receipts, deliveries,
/// invoices and NCRs. The store must hold the sample's lists and no documents.
void addSampleJobs(Store& store, int count, Date today = sampleToday);

/// All three in a new workshop; with no jobs, only the record.
Workshop makeSampleWorkshop(const QString& folder, int jobs, Date today = sampleToday);

} // namespace qv
