/*
 * Decides what counts as late and words the selection for a heading.
 */
#include "library/lateness.h"

namespace qv {
namespace {

constexpr int daysOfFlexibility = 3;
constexpr int daysUndatedCount = 365;
constexpr size_t mostCompaniesNamed = 8;

Date dueDate(Date dateReqd, bool allowExtra)
{
    return dateReqd + (allowExtra ? daysOfFlexibility : 0);
}

} // namespace

bool LateSelection::isLate(Date dateReqd, Date moved) const
{
    // With flexibility, goods required on the 10th are late from the 14th, not on the 13th.
    return moved > (dateReqd.isEmpty() ? today - daysUndatedCount : dueDate(dateReqd, allowExtra));
}

bool LateSelection::isOverdue(Date dateReqd) const
{
    return today > dueDate(dateReqd, allowExtra);
}

QString LateSelection::shown() const
{
    QStringList parts{"Required: " + required.shown()};
    // Eight companies are still named one by one, while nine become "9 chosen companies".
    if (companies.size() > mostCompaniesNamed)
        parts << QString::number(companies.size()) + " chosen companies";
    else
        parts += QStringList(companies.begin(), companies.end());
    return parts.join(", ");
}

} // namespace qv
