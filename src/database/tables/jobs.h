// Jobs with their items, identifiers and routes.
#pragma once

#include "database/keys.h"

namespace qv {

// clang-format off

#define QRNJOB_FIELDS(F) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(CompanyRef, nameRef) \
    F(Date, dateRaised) \
    F(Text<30>, raisedBy) \
    F(Text<30>, contact) \
    F(Text<30>, custPo) \
    F(Date, dateReqd) \
    F(DocumentNo, quoteNo) \
    F(Memo, notes) \
    F(Text<1>, status) /* P pending, C completed, D delivered, I invoiced, S stopped */ \
    F(Text<1>, carriage) /* N none, A at cost, T to be confirmed */ \
    F(bool, flag) \
    F(Text<10>, brand, .since = 144) \
    F(Memo, comments, .since = 147) \
    F(Text<3>, currency, .since = 167)
#define QRNJOB_TAGS(T) \
    T(byKey, ("QRNJOB1"), &R::prefix, &R::jobNo) \
    T(byCustomer, ("QRNJOB2"), &R::nameRef, &R::prefix, &R::jobNo) \
    T(byQuote, ("QRNJOB3"), &R::quoteNo, &R::prefix, &R::jobNo)

/// Jobs (work orders), numbered within their prefix.
struct QrnJob : JobRecord<QrnJob> {
    DECLARE_TABLE(QrnJob, QRNJOB_FIELDS, QRNJOB_TAGS)
};

#define QRNITEM_FIELDS(F) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(ItemNo, itemNo) \
    F(Quantity, qty) \
    F(Text<5>, uom) \
    F(Text<40>, clientDrg) /* the part number */ \
    F(Text<2>, revNo) \
    F(Money, unitCost) /* the price */ \
    F(Money, totalCost) \
    F(bool, fixedPrice) /* the price is for the whole quantity */ \
    F(Memo, notes) \
    F(Text<1>, status) /* P pending, C completed, I invoiced, S stopped */ \
    F(Quantity, delivered) \
    F(Quantity, invoiced) \
    F(Date, dateReqd) \
    F(Text<40>, matlSpec) \
    F(Text<40>, size) \
    F(bool, flag) /* the user's mark */ \
    F(bool, stock, .since = 136) /* supplied from stock */ \
    F(Text<5>, schedTime, .since = 141) \
    F(Date, schedDate, .since = 141) \
    F(Text<5>, sendTime, .since = 141) /* scheduled end */ \
    F(Date, sendDate, .since = 141) \
    F(Text<3>, priority, .since = 141) \
    F(Text<40>, drawingNo, .since = 154) \
    F(Text<2>, drgRev, .since = 154) \
    F(Text<3>, poItem, .since = 154) /* the line on the customer's order */ \
    F(Date, matlDue, .since = 154) \
    F(Memo, comments, .since = 156) /* scheduling notes */ \
    F(Text<30>, machine, .since = 168)
#define QRNITEM_TAGS(T) \
    T(byKey, ("QRNITEM"), &R::prefix, &R::jobNo, &R::itemNo) \
    T(byPart, ("QRNITEM3"), &R::clientDrg, &R::revNo, &R::prefix, &R::jobNo, &R::itemNo) \
    T(byPoItem, ("QRNITEM2", 154), &R::prefix, &R::jobNo, &R::poItem)

/// The items of a job.
struct QrnItem : ItemRecord<QrnItem> {
    DECLARE_TABLE(QrnItem, QRNITEM_FIELDS, QRNITEM_TAGS)
};

#define QRNIDS_FIELDS(F) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(ItemNo, itemNo) \
    F(Text<1>, idType) /* S serial, T trace, L log */ \
    F(Text<3>, idNo) /* see runningNo() */ \
    F(Text<30>, idDesc, .widened = 153, .formerWidth = 20) /* the identifier itself */ \
    F(bool, flag)
#define QRNIDS_TAGS(T) \
    T(byKey, ("QRNIDS"), &R::prefix, &R::jobNo, &R::itemNo, &R::idType, &R::idNo) \
    T(byText, ("QRNIDS2"), &R::prefix, &R::jobNo, &R::itemNo, &R::idType, &R::idDesc)

/// The serial, trace and log numbers of a job item.
struct QrnIds : ItemRecord<QrnIds> {
    DECLARE_TABLE(QrnIds, QRNIDS_FIELDS, QRNIDS_TAGS)
};

#define QRNROUT_FIELDS(F) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(ItemNo, itemNo) \
    F(ItemNo, opNo) \
    F(Text<50>, desc) \
    F(bool, doubleHgt) \
    F(Quantity, actHours) \
    F(Money, rate) \
    F(bool, flag) \
    F(bool, extSupply, .since = 141) \
    F(Quantity, leadDays, .since = 141) /* estimated, for outside supply */ \
    F(Quantity, leadHours, .since = 141) /* estimated, for one piece */ \
    F(Text<5>, schedTime, .since = 141) \
    F(Date, schedDate, .since = 141) \
    F(Text<5>, sendTime, .since = 141) /* scheduled end */ \
    F(Date, sendDate, .since = 141) \
    F(Text<5>, wshopTime, .since = 141) /* put with the workshop */ \
    F(Date, wshopDate, .since = 141) \
    F(Text<5>, startTime, .since = 141) \
    F(Date, startDate, .since = 141) \
    F(Text<5>, complTime, .since = 141) /* while blank, the operation is open: byOpen("Y") */ \
    F(Date, complDate, .since = 141) \
    F(Text<3>, priority, .since = 141) \
    F(Text<30>, machine, .since = 141) \
    F(Memo, history, .since = 142) \
    F(Text<50>, desc2, .since = 159) \
    F(Text<3>, contRevw, .since = 169) /* contract review */ \
    F(Text<3>, progRevw, .since = 169) /* program review */ \
    F(Text<3>, download, .since = 169)
#define QRNROUT_TAGS(T) \
    T(byKey, ("QRNROUT"), &R::prefix, &R::jobNo, &R::itemNo, &R::opNo) \
    T(byOpen, ("QRNROUT2", 141), {&R::complTime, TagPart::YesWhenBlank}, &R::prefix, &R::jobNo, &R::itemNo, \
      &R::opNo)

/// The operations of a job item. For outside supply the three stamps mean ordered, confirmed and received.
struct QrnRout : ItemRecord<QrnRout> {
    DECLARE_TABLE(QrnRout, QRNROUT_FIELDS, QRNROUT_TAGS)
};

// clang-format on

} // namespace qv
