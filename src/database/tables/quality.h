// Quality reports, and the register of attached files.
#pragma once

#include "database/keys.h"

namespace qv {

// clang-format off

#define QRNNCR_FIELDS(F) \
    F(DocumentNo, ncrNo) \
    F(CompanyRef, nameRef) \
    F(Date, dateRaised) \
    F(Text<30>, raisedBy) \
    F(Text<30>, contact) \
    F(Text<20>, custRefNo) /* the customer's order number */ \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(CompanyRef, supplier) \
    F(Text<40>, clientDrg) \
    F(Text<2>, revNo) \
    F(bool, inProcess) \
    F(bool, receiving) /* on a request: it is for an improvement */ \
    F(bool, subContract) \
    F(bool, finalInsp) /* on a request: raised by the customer */ \
    F(Memo, ncrDetls) \
    F(Text<30>, ncrPerson) \
    F(Memo, ncrAction, .widened = 133, .formerWidth = 30) \
    F(Text<30>, actionBy) \
    F(Text<30>, approvedBy) \
    F(Memo, results) /* on a request: the root cause */ \
    F(Text<30>, acceptedBy) \
    F(Date, acceptedDt) \
    F(bool, accepted) \
    F(Text<50>, errorCode, .widened = 132, .formerWidth = 8) \
    F(Money, ncrCost) \
    F(bool, flag) \
    F(Text<1>, ncrType, .since = 146) /* N report, C corrective action request */ \
    F(Memo, team, .since = 146) \
    F(Memo, invest, .since = 146) /* the investigation */ \
    F(Memo, verify, .since = 146) \
    F(DocumentNo, cActionNo, .since = 146) /* the corrective action raised */ \
    F(Memo, pAction, .since = 146) \
    F(Date, approvedDt, .since = 146) /* when a request was closed */ \
    F(bool, custIssue, .since = 149) \
    F(ItemNo, jobItem, .since = 152) \
    F(Text<40>, drawing, .since = 154) \
    F(Text<2>, drgRev, .since = 154) \
    F(Text<15>, custNcr, .since = 155) \
    F(Text<3>, orderLine, .since = 160)
#define QRNNCR_TAGS(T) \
    T(byKey, ("QRNNCR5", 147), &R::ncrType, &R::ncrNo) \
    T(byNumber, ("QRNNCR1"), &R::ncrNo) \
    T(byCustomer, ("QRNNCR2"), &R::nameRef, &R::ncrNo) \
    T(byJob, ("QRNNCR3", 134), &R::prefix, &R::jobNo, &R::ncrNo) \
    T(byAction, ("QRNNCR4", 146), &R::cActionNo, &R::ncrNo)

/// Non-conformance reports and corrective action requests, each numbered in a series of its own.
struct QrnNcr : ItemRecord<QrnNcr> {
    DECLARE_TABLE(QrnNcr, QRNNCR_FIELDS, QRNNCR_TAGS)
};

#define QRNATT_FIELDS(F) \
    F(Text<1>, category) /* J job, Q quotation, N report, O order, C company */ \
    F(JobPrefix, prefix) \
    F(Text<8>, idNo) /* the owner's key */ \
    F(Text<8>, attNo) /* eight digits, zero-filled */ \
    F(Memo, origName) \
    F(Memo, comments) \
    F(Text<3>, attExt) /* the file's extension */ \
    F(bool, flag)
#define QRNATT_TAGS(T) \
    T(byKey, ("QRNATT1"), &R::category, &R::prefix, &R::idNo, &R::attNo)

/// Attached files.
struct QrnAtt : Record {
    DECLARE_TABLE(QrnAtt, QRNATT_FIELDS, QRNATT_TAGS)
};

// clang-format on

} // namespace qv
