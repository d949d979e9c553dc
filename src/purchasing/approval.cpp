/*
 * Decides which orders need approval, writes or clears the approval on the order's row, and keeps
 * the pass code's digest in a settings row. approve and unApprove only write, so the code is to be
 * checked through isApprovalPassCode before either is called.
 */
#include "purchasing/approval.h"

#include "library/digest.h"
#include "library/lookups/parameters.h"

namespace qv {
namespace {

constexpr const char* passCodeRow = "OA";

QString storedPassCode(Store& store)
{
    return getParamText1ByRef(store, designator::settings, passCodeRow);
}

} // namespace

bool isSubjectToApproval(const Settings& settings, const QrnOrder& order)
{
    // A threshold of zero turns approval off. At 500, a total of 500.00 is not subject to it and
    // 500.01 is.
    return settings.approvalReqd > 0 && order.totalNet > settings.approvalReqd;
}

void approve(App& app, const QrnOrder& order, const QString& name)
{
    app.store().update(order, [&](QrnOrder& row) {
        row.approvedBy = name;
        row.approvedDt = app.today();
        row.approvedTm = app.clock.timeToSecond();
    });
}

void unApprove(Store& store, const QrnOrder& order, const QString& name)
{
    store.update(order, [&](QrnOrder& row) {
        row.approvedBy = {};
        row.approvedDt = {};
        row.approvedTm = name;
    });
}

bool hasApprovalPassCode(Store& store)
{
    return !isBlank(storedPassCode(store));
}

bool isApprovalPassCode(Store& store, const QString& entry)
{
    return digestMatches(storedPassCode(store), entry.toUpper());
}

void setApprovalPassCode(Store& store, const QString& passCode)
{
    // Must change case just as isApprovalPassCode does, or no entry would match.
    const QString digest = saltedDigest(passCode.toUpper());
    changeParameter(store, designator::settings, passCodeRow, [&](QrnPm& row) { row.paramText1 = digest; });
}

} // namespace qv
