/*
 * Decides once whether a company entry is a whole reference, and tests the dates raised.
 */
#include "library/search.h"

namespace qv {

CompanyCriterion::CompanyCriterion(Store& store, const CompanyRef& entry)
    : entry_(entry), whole_(!entry.isBlank() && store.find<QrnNm>(entry))
{
}

bool isRaisedBetween(Date raised, Date from, Date to)
{
    return raised >= from && (to.isEmpty() || raised <= to);
}

} // namespace qv
