// Quotations with their items and routes.
#pragma once

#include "database/keys.h"

namespace qv {

// clang-format off

#define QRNQUOTE_FIELDS(F) \
    F(DocumentNo, quoteNo) \
    F(CompanyRef, nameRef) \
    F(Date, dateRaised) \
    F(Text<30>, raisedBy) \
    F(Text<30>, contact) \
    F(Text<20>, custRefNo) /* the customer's order number */ \
    F(Text<20>, tfNo) \
    F(Text<20>, faxNo) \
    F(Text<50>, email) \
    F(Memo, descrip) /* the customer's enquiry reference */ \
    F(Memo, notes) \
    F(Quantity, qty) \
    F(Text<5>, uom) \
    F(Text<40>, clientDrg) \
    F(Text<2>, revNo) \
    F(Money, totalCost) \
    F(Money, unitSell) /* the sum of the items' totalSell */ \
    F(Money, totalSell) \
    F(bool, fixedPrice) \
    F(Money, carriage) \
    F(Text<20>, leadTime) \
    F(Text<30>, reviewer) \
    F(Text<30>, accepted) /* blank while open, "OK..." or a reason for rejection */ \
    F(Text<1>, quoteType) \
    F(bool, flag) \
    F(Text<10>, brand, .since = 144) \
    F(Text<40>, drawing, .since = 154) \
    F(Text<2>, drgRev, .since = 154) \
    F(Text<3>, currency, .since = 167)
#define QRNQUOTE_TAGS(T) \
    T(byKey, ("QRNQUOTE1"), &R::quoteNo) \
    T(byCustomer, ("QRNQUOTE2"), &R::nameRef, &R::quoteNo)

/// Quotations.
struct QrnQuote : Record {
    DECLARE_TABLE(QrnQuote, QRNQUOTE_FIELDS, QRNQUOTE_TAGS)
};

#define QRNQITEM_FIELDS(F) \
    F(DocumentNo, quoteNo) \
    F(ItemNo, quoteItem) \
    F(Text<2>, itemType) /* I quoted item, A additional item */ \
    F(Text<40>, descrip) \
    F(Text<30>, operation) \
    F(Text<30>, machine) \
    F(Quantity, qty) \
    F(Money, unitCost) \
    F(bool, fixedPrice) \
    F(Money, totalCost) \
    F(CompanyRef, supplier) \
    F(SmallInteger, leadTime) /* ours, in days */ \
    F(Text<5>, uom) \
    F(Text<40>, matlSpec) \
    F(Text<40>, size) \
    F(Money, unitSell) \
    F(Money, totalSell) \
    F(bool, fixedSell) \
    F(Text<40>, clientDrg) \
    F(Text<2>, revNo) \
    F(Memo, notes) \
    F(ItemNo, showItem) /* the number it is shown under */ \
    F(Text<20>, delivery) /* the lead time offered */ \
    F(bool, flag) \
    F(Memo, comments, .since = 130) /* the costing breakdown */ \
    F(Text<40>, drawing, .since = 154) \
    F(Text<2>, drgRev, .since = 154)
#define QRNQITEM_TAGS(T) \
    T(byKey, ("QRNQITEM1"), &R::quoteNo, &R::quoteItem) \
    T(byShowItem, ("QRNQITEM2"), &R::quoteNo, &R::showItem) \
    T(byPart, ("QRNQITEM3"), &R::clientDrg, &R::revNo, &R::quoteNo, &R::quoteItem) \
    T(byPartAndShowItem, ("QRNQITEM4"), &R::clientDrg, &R::revNo, &R::quoteNo, &R::showItem)

/// The items of a quotation.
struct QrnQitem : Record {
    DECLARE_TABLE(QrnQitem, QRNQITEM_FIELDS, QRNQITEM_TAGS)
};

#define QRNQROUT_FIELDS(F) \
    F(DocumentNo, quoteNo) \
    F(ItemNo, itemNo) \
    F(ItemNo, opNo) \
    F(Text<50>, desc) \
    F(bool, doubleHgt) \
    F(bool, extSupply) \
    F(Quantity, actHours) \
    F(Money, rate) \
    F(Quantity, leadDays) \
    F(Quantity, leadHours) \
    F(Text<30>, machine) \
    F(bool, flag)
#define QRNQROUT_TAGS(T) \
    T(byKey, ("QRNQROUT"), &R::quoteNo, &R::itemNo, &R::opNo)

/// The operations of a quotation item.
struct QrnQrout : Record {
    DECLARE_TABLE(QrnQrout, QRNQROUT_FIELDS, QRNQROUT_TAGS)
};

// clang-format on

} // namespace qv
