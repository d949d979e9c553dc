// What the reports of late deliveries and late receipts share: what they take, and what counts as late.
#pragma once

#include "database/keys.h"
#include "library/period.h"

#include <set>

namespace qv {

struct LateSelection {
    Date today;
    Period required = Period::latestMonth(today);
    /// None stands for all.
    std::set<CompanyRef> companies;
    bool allowExtra = true;

    bool takes(const CompanyRef& company) const { return companies.empty() || companies.contains(company); }
    /// Of goods that went, or came, on that day. Without a required date those of the last year are late.
    bool isLate(Date dateReqd, Date moved) const;
    /// Of goods that have not moved at all. Without a required date they are always overdue.
    bool isOverdue(Date dateReqd) const;

    /// For a page's heading.
    QString shown() const;
};

} // namespace qv
