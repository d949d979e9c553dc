/*
 * Works out the starting values of new NCRs and requests and copies details into them from the
 * customer, the job and its items. The functions read the store and change only the row in memory,
 * so saving is left to the caller. Values from the customer overwrite what the row holds, while
 * those from the job go only into blank fields.
 */
#include "quality/ncr_rules.h"

#include "library/lookups/parameters.h"
#include "library/numbering.h"

namespace qv {
namespace {

void fillIfBlank(auto& field, const TextValue& value)
{
    if (field.isBlank())
        field = value;
}

} // namespace

QrnNcr proposeNcr(Store& store, const QrnNcr& selected)
{
    return {.ncrNo = nextNumber(store, QrnNcr::byKey(ncrType::report), &QrnNcr::ncrNo),
            .nameRef = selected.nameRef,
            .ncrType = ncrType::report};
}

// Without `matchNumbers`, a highest request of 41 leads to 42, and an NCR whose action number is
// 42 then supplies the details. With it, a selected NCR gives its own number and the function
// returns early.
ProposedRequest proposeRequest(Store& store, const QrnNcr& selected, bool matchNumbers)
{
    QrnNcr request{.nameRef = selected.nameRef, .ncrType = ncrType::request};
    const QrnNcr before = matchNumbers ? selected : store.get(QrnNcr::byKey(ncrType::request).reversed());
    // Also true when the store has no request yet, which makes the first number 1.
    if (before.ncrType != ncrType::request) {
        request.ncrNo = matchNumbers ? selected.ncrNo : DocumentNo::of(1);
        return {request};
    }
    request.ncrNo = before.ncrNo.next();
    const auto ncr = store.first(QrnNcr::byAction(request.ncrNo));
    if (!ncr)
        return {request};
    request.contact = ncr->contact;
    request.custRefNo = ncr->custRefNo;
    request.setItem(ncr->item());
    request.clientDrg = ncr->clientDrg;
    request.revNo = ncr->revNo;
    request.ncrDetls = ncr->ncrDetls;
    return {request, true};
}

void fillFromCustomer(Store& store, QrnNcr& row)
{
    const QrnNm company = store.get(QrnNm::byKey().beginningWith(row.nameRef));
    row.prefix = company.prefix;
    row.contact = company.contact;
}

void fillFromJob(Store& store, QrnNcr& row)
{
    if (row.jobNo.isBlank())
        return;
    fillIfBlank(row.custRefNo, store.get<QrnJob>(row.job()).custPo);
    if (row.jobItem.isBlank())
        return;
    const auto item = store.get<QrnItem>(row.item());
    fillIfBlank(row.clientDrg, item.clientDrg);
    fillIfBlank(row.revNo, item.revNo);
    fillIfBlank(row.orderLine, item.poItem);
}

bool isNumberTaken(Store& store, const QrnNcr& row)
{
    // The type is part of the key, so an NCR and a request can share a number.
    return store.any(QrnNcr::byKey(row.ncrType, row.ncrNo));
}

Choices errorCodes(Store& store)
{
    Choices codes;
    for (const QrnPm& row : store.rows(QrnPm::byKey(designator::errorCodes)))
        if (!row.descrip.isBlank())
            codes.push_back({row.descrip});
    return codes;
}

} // namespace qv
