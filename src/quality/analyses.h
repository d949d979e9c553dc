// The NCR analysis, the complaint analysis and the corrective action register: which rows each takes, and its tallies.
#pragma once

#include "database/tables.h"
#include "library/period.h"
#include "platform/store/store.h"

namespace qv {

/// What all three select by.
struct NcrScope {
    CompanyRef customer;
    Period period;
};

/// In its first week, a month is still the time for reporting on the last.
Date startOfReportingMonth(Date today);

struct NcrFilter {
    enum Status { Accepted, Unaccepted, All, NotReviewed };

    CompanyRef supplier;
    Status status = Accepted;
    Text<30> errorCode;
    Text<30> person;
};

enum class ComplaintStatus { Closed, Open, All };

struct Analysis {
    std::vector<QrnNcr> rows; ///< in printing order
    /// One for each status met: its letter ends NCRNO, its count is in NCRCOST and its percentage in RAISEDBY.
    std::vector<QrnNcr> tallies;
};

Analysis analyseNcrs(Store& store, const NcrScope& scope, const NcrFilter& filter);
Analysis analyseComplaints(Store& store, const NcrScope& scope, ComplaintStatus status, Date today);
Analysis correctiveActions(Store& store, const NcrScope& scope);

} // namespace qv
