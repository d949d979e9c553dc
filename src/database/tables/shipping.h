// Consignment notes and commercial invoices.
#pragma once

#include "database/keys.h"

namespace qv {

// clang-format off

#define QRNCONS_FIELDS(F) \
    F(DocumentNo, consignNo) \
    F(DocumentNo, orderNo) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(Date, dateRaised) \
    F(Text<30>, raisedBy) \
    F(Text<30>, carrier) \
    F(Memo, destined) /* the address */ \
    F(Memo, comments) /* not printed */ \
    F(Memo, notes) \
    F(bool, flag)
// Each further tag ends with consignNo, so the notes of one order, job or carrier come out in
// number order.
#define QRNCONS_TAGS(T) \
    T(byKey, ("QRNCONS1"), &R::consignNo) \
    T(byOrder, ("QRNCONS2"), &R::orderNo, &R::consignNo) \
    T(byJob, ("QRNCONS3"), &R::prefix, &R::jobNo, &R::consignNo) \
    T(byCarrier, ("QRNCONS4"), &R::carrier, &R::consignNo)

/// Consignment notes.
struct QrnCons : JobRecord<QrnCons> {
    DECLARE_TABLE(QrnCons, QRNCONS_FIELDS, QRNCONS_TAGS)
};

// consignNo ties the line to its QrnCons row. The last two columns date from 1.54, so the
// upgrade's step to that version conforms this table.
#define QRNCDET_FIELDS(F) \
    F(DocumentNo, consignNo) \
    F(ItemNo, itemNo) \
    F(Quantity, qty) \
    F(Text<5>, uom) \
    F(Text<40>, clientDrg) \
    F(Text<2>, revNo) \
    F(Memo, comments) \
    F(Memo, notes) \
    F(bool, flag) \
    F(Text<40>, drawing, .since = 154) \
    F(Text<2>, drgRev, .since = 154)
// byPart puts the part before the note, so that every consignment of one drawing and revision lies
// together, and the revisions of a drawing lie side by side.
#define QRNCDET_TAGS(T) \
    T(byKey, ("QRNCDET1"), &R::consignNo, &R::itemNo) \
    T(byPart, ("QRNCDET2"), &R::clientDrg, &R::revNo, &R::consignNo, &R::itemNo)

/// The lines of a consignment note.
struct QrnCdet : Record {
    DECLARE_TABLE(QrnCdet, QRNCDET_FIELDS, QRNCDET_TAGS)
};

// The step to 1.64 conforms this table for the currency column.
#define QRNCBILL_FIELDS(F) \
    F(DocumentNo, billNo) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(CompanyRef, nameRef) \
    F(Date, dateRaised) \
    F(Text<30>, raisedBy) \
    F(Text<30>, contract) \
    F(Text<30>, custPo) \
    F(Memo, delAddr) \
    F(Memo, notes) \
    F(Money, totalNet) \
    F(Money, totalVat) \
    F(Money, totalInv) \
    F(bool, flag) \
    F(Text<3>, currency, .since = 164)
// The job belongs to the key here, behind billNo. QrnCbitm rows have no job columns and tie back
// to the invoice by billNo alone.
#define QRNCBILL_TAGS(T) \
    T(byKey, ("QRNCBILL1"), &R::billNo, &R::prefix, &R::jobNo) \
    T(byJob, ("QRNCBILL2"), &R::prefix, &R::jobNo, &R::billNo) \
    T(byCustomer, ("QRNCBILL3"), &R::nameRef, &R::billNo, &R::prefix, &R::jobNo)

/// Commercial invoices, which are shipping papers with a series of their own.
struct QrnCbill : JobRecord<QrnCbill> {
    DECLARE_TABLE(QrnCbill, QRNCBILL_FIELDS, QRNCBILL_TAGS)
};

#define QRNCBITM_FIELDS(F) \
    F(DocumentNo, billNo) \
    F(ItemNo, itemNo) \
    F(LargeQuantity, qty) \
    F(Memo, descrip) \
    F(bool, flag)
// itemNo tells packages apart within one invoice only: package 1 of bill 7 and package 1 of bill 8
// are two rows.
#define QRNCBITM_TAGS(T) \
    T(byKey, ("QRNCBITM1"), &R::billNo, &R::itemNo)

/// The packages of a commercial invoice.
struct QrnCbitm : Record {
    DECLARE_TABLE(QrnCbitm, QRNCBITM_FIELDS, QRNCBITM_TAGS)
};

#define QRNCBLIN_FIELDS(F) \
    F(DocumentNo, billNo) \
    F(ItemNo, itemNo) /* the package */ \
    F(ItemNo, lineNo) \
    F(LargeQuantity, qty) \
    F(CompanyRef, nameRef) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(ItemNo, jobItem) \
    F(Memo, descrip) \
    F(Text<40>, clientDrg) \
    F(Text<2>, revNo) \
    F(Text<40>, drawingNo) \
    F(Text<2>, drgRev) \
    F(Date, imptDate) /* when an item for repair was imported */ \
    F(Text<30>, imptNo) \
    F(Text<30>, reason) \
    F(Money, unitCost) \
    F(Money, totalCost) \
    F(Money, repairCost) \
    F(bool, flag)
// The one tag leads with the invoice, so its lines come package by package. The job columns are
// not indexed.
#define QRNCBLIN_TAGS(T) \
    T(byKey, ("QRNCBLIN1"), &R::billNo, &R::itemNo, &R::lineNo)

/// The contents of a package.
struct QrnCblin : ItemRecord<QrnCblin> {
    DECLARE_TABLE(QrnCblin, QRNCBLIN_FIELDS, QRNCBLIN_TAGS)
};

// The job columns repeat those of the package line, which lets byItem find an item's numbers
// without reading QrnCblin. A change of job on the line has to be made here too.
#define QRNCIDS_FIELDS(F) \
    F(DocumentNo, billNo) \
    F(ItemNo, billItem) /* the package */ \
    F(ItemNo, lineNo) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(ItemNo, jobItem) \
    F(Text<1>, idType) \
    F(Text<3>, idNo) /* see runningNo() */ \
    F(Text<30>, idDesc) \
    F(bool, flag)
// idType stands before idNo in the key, so each type on a line can have its own run of numbers.
// byItem ends with the text instead, which sorts by character: "10" comes before "9".
#define QRNCIDS_TAGS(T) \
    T(byKey, ("QRNCIDS1"), &R::billNo, &R::billItem, &R::lineNo, &R::idType, &R::idNo) \
    T(byItem, ("QRNCIDS2"), &R::prefix, &R::jobNo, &R::jobItem, &R::idType, &R::idDesc)

/// The serial, trace and log numbers on a package line.
struct QrnCids : ItemRecord<QrnCids> {
    DECLARE_TABLE(QrnCids, QRNCIDS_FIELDS, QRNCIDS_TAGS)
};

// clang-format on

} // namespace qv
