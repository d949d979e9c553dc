/*
 * Selects NCR rows by customer, period and a test of each analysis's own, sorts them for printing
 * and counts them by status. A status is worked out as one letter, and the counts travel as
 * made-up QrnNcr rows beside the real ones, so the same code can print or export both. The
 * corrective action register skips the counting.
 */
#include "quality/analyses.h"

#include "library/search.h"
#include "quality/ncr_rules.h"

namespace qv {
namespace {

/// The rows within the scope that pass, in the order of `rank` and then of their numbers.
std::vector<QrnNcr> select(Store& store, const NcrScope& scope, auto passes, auto rank)
{
    std::vector<QrnNcr> rows;
    store.each(CompanyCriterion(store, scope.customer).rowsBy(QrnNcr::byCustomer), [&](const QrnNcr& row) {
        if (scope.period.holds(row.dateRaised) && passes(row))
            rows.push_back(row);
    });
    std::ranges::stable_sort(rows, {}, [&](const QrnNcr& row) { return std::pair(rank(row), row.ncrNo); });
    return rows;
}

Analysis tallied(std::vector<QrnNcr> rows, char (*statusOf)(const QrnNcr&), Date approved = {})
{
    std::map<char, int> counts;
    for (const QrnNcr& row : rows)
        ++counts[statusOf(row)];
    std::vector<QrnNcr> tallies;
    // The map gives the letters in alphabetical order. Three accepted rows and one unreviewed make
    // ______A with 3 and 75 per cent, then ______U with 1 and 25. Without rows the loop does not
    // run, so nothing is divided by zero.
    for (const auto& [status, count] : counts)
        tallies.push_back({.ncrNo = QString("______") + status,
                           .raisedBy = (Decimal(count) * 100 / rows.size()).shown(12, 5),
                           .ncrCost = count,
                           .approvedDt = approved});
    return {std::move(rows), std::move(tallies)};
}

/// Accepted, rejected or unreviewed, which is also the order of printing.
char reviewOf(const QrnNcr& ncr)
{
    return ncr.accepted ? 'A' : ncr.acceptedBy.isBlank() ? 'U' : 'R';
}

bool hasStatus(const QrnNcr& ncr, NcrFilter::Status wanted)
{
    // The choices overlap: an unreviewed NCR passes all four, while a rejected one fails Accepted
    // and NotReviewed.
    switch (wanted) {
    case NcrFilter::Accepted:
        return reviewOf(ncr) != 'R';
    case NcrFilter::Unaccepted:
        return !ncr.accepted;
    case NcrFilter::NotReviewed:
        return ncr.acceptedBy.isBlank();
    default:
        return true;
    }
}

bool isClosed(const QrnNcr& request)
{
    return !request.approvedDt.isEmpty();
}

} // namespace

Date startOfReportingMonth(Date today)
{
    // On 7 May this steps back to 30 April and gives 1 April; on 8 May it reaches 1 May and gives
    // that.
    return firstDay(today - 7);
}

Analysis analyseNcrs(Store& store, const NcrScope& scope, const NcrFilter& filter)
{
    const CompanyCriterion supplier(store, filter.supplier);
    const auto passes = [&](const QrnNcr& row) {
        return isReport(row) && supplier.passes(row.supplier) && row.errorCode.startsWith(filter.errorCode) &&
               matches(row.ncrPerson, Match::Contains, filter.person.trimmed()) && hasStatus(row, filter.status);
    };
    return tallied(select(store, scope, passes, reviewOf), reviewOf);
}

Analysis analyseComplaints(Store& store, const NcrScope& scope, ComplaintStatus status, Date today)
{
    const auto passes = [status](const QrnNcr& row) {
        return row.ncrType == ncrType::request &&
               (status == ComplaintStatus::All || isClosed(row) == (status == ComplaintStatus::Closed));
    };
    // False sorts before true, so open complaints come before closed ones, though the tallies run
    // C, then O.
    return tallied(
        select(store, scope, passes, isClosed), [](const QrnNcr& row) { return isClosed(row) ? 'C' : 'O'; }, today);
}

Analysis correctiveActions(Store& store, const NcrScope& scope)
{
    const auto hasAction = [](const QrnNcr& row) { return !row.cActionNo.isBlank(); };
    // Takes NCRs and requests alike, grouped by type.
    return {select(store, scope, hasAction, [](const QrnNcr& row) { return std::pair(row.ncrType, row.cActionNo); })};
}

} // namespace qv
