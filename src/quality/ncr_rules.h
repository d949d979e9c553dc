// What a new NCR or corrective action request starts with, and what it takes from its customer and job.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"
#include "platform/values/choices.h"

namespace qv {

namespace ncrType {
inline constexpr const char* report = "N";
inline constexpr const char* request = "C";
} // namespace ncrType

inline bool isReport(const QrnNcr& row)
{
    return row.ncrType == ncrType::report;
}

/// `selected` is the row that the list stands on, or a blank one.
QrnNcr proposeNcr(Store& store, const QrnNcr& selected);

struct ProposedRequest {
    QrnNcr request;
    bool isFromNcr = false; ///< it has the details of the NCR that carries its number
};
/// With `matchNumbers` the number follows from the selected row instead of from the highest request.
ProposedRequest proposeRequest(Store& store, const QrnNcr& selected, bool matchNumbers);

/// The job prefix and the contact of the first company whose reference begins with the row's.
void fillFromCustomer(Store& store, QrnNcr& row);
/// Only into the fields that are still empty.
void fillFromJob(Store& store, QrnNcr& row);

bool isNumberTaken(Store& store, const QrnNcr& row);

/// An NCR stores the description of its error code, so that the list can be reordered freely.
Choices errorCodes(Store& store);

} // namespace qv
