// Delivery notes, and the stock with its locations.
#pragma once

#include "database/keys.h"

namespace qv {

// clang-format off

#define QRNDESP_FIELDS(F) \
    F(DocumentNo, despNo) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(CompanyRef, nameRef) \
    F(Date, dateRaised) \
    F(Text<30>, raisedBy) \
    F(Text<30>, contact) \
    F(Text<30>, custPo) \
    F(Memo, notes) \
    F(Text<25>, qaManager) \
    F(Memo, cocNotes) /* for the certificate of conformity */ \
    F(bool, flag) \
    F(CompanyRef, despTo, .since = 158)
// R is not defined here: it is looked up where DECLARE_TABLE expands the list. The order of the
// parts is the sort order, so byCustomer gives one customer's notes by number.
#define QRNDESP_TAGS(T) \
    T(byKey, ("QRNDESP1"), &R::despNo, &R::prefix, &R::jobNo) \
    T(byJob, ("QRNDESP2"), &R::prefix, &R::jobNo, &R::despNo) \
    T(byCustomer, ("QRNDESP3"), &R::nameRef, &R::despNo, &R::prefix, &R::jobNo)

/// Delivery notes.
struct QrnDesp : JobRecord<QrnDesp> {
    DECLARE_TABLE(QrnDesp, QRNDESP_FIELDS, QRNDESP_TAGS)
};

// qtyLeft is stored, not computed on reading: of 10 pieces, a line for 4 leaves 6 and a next one
// for 6 leaves 0. The columns marked 143 and 154 do not exist in a database of version 1.42.
#define QRNDITEM_FIELDS(F) \
    F(DocumentNo, despNo) \
    F(ItemNo, despItem) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(ItemNo, itemNo) \
    F(Quantity, qty) \
    F(Quantity, qtyLeft) /* still to deliver after this line */ \
    F(Text<5>, uom) \
    F(Text<40>, clientDrg) \
    F(Text<2>, revNo) \
    F(Memo, notes) \
    F(bool, flag) \
    F(Text<25>, qaManager, .since = 143) \
    F(Memo, cocNotes, .since = 143) \
    F(Text<40>, drawing, .since = 154) \
    F(Text<2>, drgRev, .since = 154)
// purge() passes byKey the note number alone to reach all lines of a note, so despNo has to stay
// the first part.
#define QRNDITEM_TAGS(T) \
    T(byKey, ("QRNDITEM1"), &R::despNo, &R::despItem) \
    T(byItem, ("QRNDITEM2"), &R::prefix, &R::jobNo, &R::itemNo, &R::despNo, &R::despItem) \
    T(byPart, ("QRNDITEM3"), &R::clientDrg, &R::revNo, &R::despNo, &R::despItem) \
    T(byPartAndItem, ("QRNDITEM4"), &R::clientDrg, &R::revNo, &R::prefix, &R::jobNo, &R::itemNo, &R::despNo, \
      &R::despItem)

/// The lines of a delivery note.
struct QrnDitem : ItemRecord<QrnDitem> {
    DECLARE_TABLE(QrnDitem, QRNDITEM_FIELDS, QRNDITEM_TAGS)
};

// idDesc holds 30 characters from version 1.53 and 20 before it, so longer identifiers do not fit
// an older structure.
#define QRNDIDS_FIELDS(F) \
    F(DocumentNo, despNo) \
    F(ItemNo, despItem) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(ItemNo, jobItem) \
    F(Text<1>, idType) \
    F(Text<3>, idNo) /* see lineSerialNo() */ \
    F(Text<30>, idDesc, .widened = 153, .formerWidth = 20) \
    F(bool, flag)
// Here too despNo comes first, because purge() erases the identifiers of a whole note by its
// number.
#define QRNDIDS_TAGS(T) \
    T(byKey, ("QRNDIDS1"), &R::despNo, &R::despItem, &R::idType, &R::idNo) \
    T(byItem, ("QRNDIDS2"), &R::prefix, &R::jobNo, &R::jobItem, &R::idType, &R::idDesc)

/// The serial numbers on a delivery line.
struct QrnDids : ItemRecord<QrnDids> {
    DECLARE_TABLE(QrnDids, QRNDIDS_FIELDS, QRNDIDS_TAGS)
};

// The three quantities are separate columns, so a change to one does not carry over to the others.
// A row has room for a single location and subLoc.
#define QRNSTOCK_FIELDS(F) \
    F(Text<40>, clientDrg) \
    F(Text<2>, revNo) \
    F(LargeQuantity, stock) \
    F(LargeQuantity, onOrder) /* being made for stock */ \
    F(LargeQuantity, allocated) /* promised to customers' items */ \
    F(Text<10>, location) \
    F(Text<10>, subLoc) \
    F(Memo, notes) \
    F(bool, flag)
#define QRNSTOCK_TAGS(T) \
    T(byKey, ("QRNSTOCK1"), &R::clientDrg, &R::revNo) \
    T(byLocation, ("QRNSTOCK2"), &R::location, &R::subLoc)

/// Stock parts.
struct QrnStock : Record {
    // A plain Record, since a stock row has no job fields. The table is not in baseTables, so the
    // pass in making.cpp does not create it.
    DECLARE_TABLE(QrnStock, QRNSTOCK_FIELDS, QRNSTOCK_TAGS)
};

#define QRNLOCATION_FIELDS(F) \
    F(Text<10>, location) \
    F(Memo, comments) \
    F(bool, flag)
#define QRNLOCATION_TAGS(T) \
    T(byKey, ("QRNLOC1"), &R::location)

/// Stock locations.
struct QrnLocation : Record {
    DECLARE_TABLE(QrnLocation, QRNLOCATION_FIELDS, QRNLOCATION_TAGS)
};

// Both codes have the width of the same columns in QRNSTOCK; widen them together, or a stock row
// could not hold every place.
#define QRNSUBLOC_FIELDS(F) \
    F(Text<10>, location) \
    F(Text<10>, subLoc) \
    F(Memo, comments) \
    F(bool, flag)
// The location is part of the key, so the same subLoc code can occur under two locations.
#define QRNSUBLOC_TAGS(T) \
    T(byKey, ("QRNSLOC1"), &R::location, &R::subLoc)

/// The places within a location.
struct QrnSubloc : Record {
    DECLARE_TABLE(QrnSubloc, QRNSUBLOC_FIELDS, QRNSUBLOC_TAGS)
};

// clang-format on

} // namespace qv
