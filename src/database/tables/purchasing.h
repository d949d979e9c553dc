// Purchase orders and goods receipt notes.
#pragma once

#include "database/keys.h"

namespace qv {

// clang-format off

#define QRNORDER_FIELDS(F) \
    F(DocumentNo, orderNo) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(CompanyRef, nameRef) \
    F(Date, dateRaised) \
    F(Text<30>, raisedBy) \
    F(Text<30>, contact) \
    F(Memo, notes) \
    F(Money, totalNet) \
    F(Money, totalVat) \
    F(Money, carriage) \
    F(Money, totalOrd) \
    F(bool, qaCert) \
    F(bool, coConform) /* a certificate of conformity is required */ \
    F(bool, matlCert) \
    F(Memo, purchInv) /* the supplier's invoices received */ \
    F(bool, flag) \
    F(Text<10>, brand, .since = 144) \
    F(Memo, comments, .since = 147) \
    F(ItemNo, itemNo, .since = 150) \
    F(Text<2>, vatBand, .since = 163) \
    F(Text<30>, updateBy, .since = 165) \
    F(Text<14>, updateTime, .since = 165) /* yyyymmdd-hh:mm */ \
    F(bool, printed, .since = 165) \
    F(Text<3>, currency, .since = 167) \
    F(Text<10>, approvedBy, .since = 171) \
    F(Date, approvedDt, .since = 171) \
    F(Text<10>, approvedTm, .since = 171)
// itemNo joined the table at 1.50 and stands in all three tags, so a change to that column touches
// each of these indexes. purge() passes no order through these tags: it selects by dateRaised.
#define QRNORDER_TAGS(T) \
    T(byKey, ("QRNORDER1"), &R::orderNo, &R::prefix, &R::jobNo, &R::itemNo) \
    T(byJob, ("QRNORDER2"), &R::prefix, &R::jobNo, &R::itemNo, &R::orderNo) \
    T(bySupplier, ("QRNORDER3"), &R::nameRef, &R::orderNo, &R::prefix, &R::jobNo, &R::itemNo)

/// Purchase orders.
struct QrnOrder : ItemRecord<QrnOrder> {
    // An ItemRecord although it is a document header, because an order can name one job item;
    // receipts below carry only the job and use JobRecord.
    DECLARE_TABLE(QrnOrder, QRNORDER_FIELDS, QRNORDER_TAGS)
};

// received is kept on the order line itself, apart from the receipt lines that record each
// delivery. size holds 40 characters from version 1.57 and 20 before it. partNo and drawing are
// different columns, added at 1.50 and 1.54.
#define QRNOITEM_FIELDS(F) \
    F(DocumentNo, orderNo) \
    F(ItemNo, orderItem) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(ItemNo, itemNo) \
    F(Quantity, qty) \
    F(Text<5>, uom) \
    F(Text<40>, clientDrg) \
    F(Text<2>, revNo) \
    F(Money, unitCost) \
    F(Money, totalCost) \
    F(bool, fixedPrice) \
    F(Date, dateReqd) \
    F(Quantity, received) \
    F(Memo, notes) \
    F(Text<40>, matlSpec) \
    F(Text<40>, size, .widened = 157, .formerWidth = 20) \
    F(Percentage, discount) \
    F(bool, flag) \
    F(Text<40>, partNo, .since = 150) /* the job item's drawingNo */ \
    F(Memo, workscope, .since = 150) \
    F(Text<40>, drawing, .since = 154) \
    F(Text<2>, drgRev, .since = 154) \
    F(Memo, comments, .since = 159) /* schedule notes */
// Take one part at one revision, on order 5 for job 3 and on order 7 for job 2, with the same
// prefix. byPart gives order 5 first, byPartAndItem gives order 7 first, because there the job
// comes before the order number.
#define QRNOITEM_TAGS(T) \
    T(byKey, ("QRNOITEM1"), &R::orderNo, &R::orderItem) \
    T(byItem, ("QRNOITEM2"), &R::prefix, &R::jobNo, &R::itemNo, &R::orderNo, &R::orderItem) \
    T(byPart, ("QRNOITEM3"), &R::clientDrg, &R::revNo, &R::orderNo, &R::orderItem) \
    T(byPartAndItem, ("QRNOITEM4"), &R::clientDrg, &R::revNo, &R::prefix, &R::jobNo, &R::itemNo, &R::orderNo, \
      &R::orderItem)

/// The lines of a purchase order.
struct QrnOitem : ItemRecord<QrnOitem> {
    DECLARE_TABLE(QrnOitem, QRNOITEM_FIELDS, QRNOITEM_TAGS)
};

// The job's item is called jobItem here and itemNo in QRNOITEM; orderItem is the line on the
// order. The table is not in baseTables, so the pass in making.cpp does not create it.
#define QRNOIDS_FIELDS(F) \
    F(DocumentNo, orderNo) \
    F(ItemNo, orderItem) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(ItemNo, jobItem) \
    F(Text<1>, idType) \
    F(Text<3>, idNo) /* see runningNo() */ \
    F(Text<30>, idDesc, .widened = 153, .formerWidth = 20) \
    F(bool, flag)
// purge() erases by orderNo alone, for which it has to be the first part of byKey. byItem ends in
// the identifier's text, so a job item's numbers sort by idDesc rather than by idNo.
#define QRNOIDS_TAGS(T) \
    T(byKey, ("QRNOIDS1"), &R::orderNo, &R::orderItem, &R::idType, &R::idNo) \
    T(byItem, ("QRNOIDS2"), &R::prefix, &R::jobNo, &R::jobItem, &R::idType, &R::idDesc)

/// The serial numbers on an order line.
struct QrnOids : ItemRecord<QrnOids> {
    DECLARE_TABLE(QrnOids, QRNOIDS_FIELDS, QRNOIDS_TAGS)
};

// Has its own dateRaised, and purge() goes by that: an old order can be erased while a later
// receipt that names it stays.
#define QRNRECEIPT_FIELDS(F) \
    F(DocumentNo, receiptNo) \
    F(DocumentNo, orderNo) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(CompanyRef, nameRef) \
    F(Date, dateRaised) \
    F(Text<30>, raisedBy) \
    F(Text<30>, contact) \
    F(Memo, notes) \
    F(bool, flag)
// byJob puts the order before the receipt number, so a job's receipts come grouped by order. With
// receipts 1 and 3 for order 5 and receipt 2 for order 6, the sequence is 1, 3, 2.
#define QRNRECEIPT_TAGS(T) \
    T(byKey, ("QRNRECPT1"), &R::receiptNo, &R::orderNo) \
    T(byOrder, ("QRNRECPT2"), &R::orderNo, &R::receiptNo) \
    T(bySupplier, ("QRNRECPT3"), &R::nameRef, &R::receiptNo, &R::orderNo) \
    T(byJob, ("QRNRECPT4"), &R::prefix, &R::jobNo, &R::orderNo, &R::receiptNo)

/// Goods receipt notes.
struct QrnReceipt : JobRecord<QrnReceipt> {
    DECLARE_TABLE(QrnReceipt, QRNRECEIPT_FIELDS, QRNRECEIPT_TAGS)
};

// orderNo with orderItem leads back to the line ordered. qtyLeft is the balance stored with each
// line: of 10 ordered, a receipt of 4 leaves 6 and a next one of 6 leaves 0.
#define QRNRITEM_FIELDS(F) \
    F(DocumentNo, receiptNo) \
    F(ItemNo, receiptItem) \
    F(DocumentNo, orderNo) \
    F(ItemNo, orderItem) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(ItemNo, itemNo) \
    F(Quantity, qty) \
    F(Quantity, qtyLeft) /* still to receive after this line */ \
    F(Text<5>, uom) \
    F(Text<40>, clientDrg) \
    F(Text<2>, revNo) \
    F(Memo, notes) \
    F(Quantity, actHours) \
    F(Money, rate) \
    F(bool, flag) \
    F(Text<40>, drawing, .since = 154) \
    F(Text<2>, drgRev, .since = 154)
// byOrder gathers the receipts of one order line, in order of receipt number. byItem ends at
// itemNo, so it does not settle the sequence among the receipts of one item; byJob does sort by
// receipt, but across all items of the job.
#define QRNRITEM_TAGS(T) \
    T(byKey, ("QRNRITEM1"), &R::receiptNo, &R::receiptItem) \
    T(byJob, ("QRNRITEM2"), &R::prefix, &R::jobNo, &R::receiptNo, &R::receiptItem) \
    T(byPart, ("QRNRITEM3"), &R::clientDrg, &R::revNo, &R::receiptNo, &R::receiptItem) \
    T(byPartAndJob, ("QRNRITEM4"), &R::clientDrg, &R::revNo, &R::prefix, &R::jobNo, &R::receiptNo, &R::receiptItem) \
    T(byOrder, ("QRNRITEM5"), &R::orderNo, &R::orderItem, &R::receiptNo, &R::receiptItem) \
    T(byItem, ("QRNRITEM6"), &R::prefix, &R::jobNo, &R::itemNo)

/// The lines of a receipt note.
struct QrnRitem : ItemRecord<QrnRitem> {
    DECLARE_TABLE(QrnRitem, QRNRITEM_FIELDS, QRNRITEM_TAGS)
};

// clang-format on

} // namespace qv
