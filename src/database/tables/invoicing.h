// Invoices and credit notes, and the work tables of the link with the accounts package.
#pragma once

#include "database/keys.h"

namespace qv {

// clang-format off

#define QRNBILL_FIELDS(F) \
    F(DocumentNo, billNo) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(CompanyRef, nameRef) \
    F(Date, dateRaised) \
    F(Text<30>, raisedBy) \
    F(Text<30>, contact) \
    F(Text<30>, custPo) \
    F(Memo, notes) \
    F(Money, totalNet) \
    F(Money, totalVat) \
    F(Money, carriage) \
    F(Money, totalInv) \
    F(CompanyRef, billTo) \
    F(Text<1>, billType) /* C for a credit note, blank for an invoice */ \
    F(DocumentNo, creditInv) /* the invoice credited */ \
    F(bool, flag) /* transferred, so its totals are fixed */ \
    F(Text<2>, vatBand, .since = 163) \
    F(Text<3>, currency, .since = 167)
#define QRNBILL_TAGS(T) \
    T(byKey, ("QRNBILL1"), &R::billNo, &R::prefix, &R::jobNo) \
    T(byJob, ("QRNBILL2"), &R::prefix, &R::jobNo, &R::billNo) \
    T(byCustomer, ("QRNBILL3"), &R::nameRef, &R::billNo, &R::prefix, &R::jobNo)

/// Invoices and credit notes, numbered in one series.
struct QrnBill : JobRecord<QrnBill> {
    DECLARE_TABLE(QrnBill, QRNBILL_FIELDS, QRNBILL_TAGS)
};

#define QRNBITEM_FIELDS(F) \
    F(DocumentNo, billNo) \
    F(ItemNo, billItem) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(ItemNo, itemNo) \
    F(Quantity, qty) \
    F(Quantity, qtyLeft) /* still to invoice after this line */ \
    F(Text<5>, uom) \
    F(Memo, notes) \
    F(Money, unitCost) \
    F(Money, totalCost) \
    F(bool, fixedPrice) \
    F(Quantity, despQty) /* delivered when the line was offered */ \
    F(Text<40>, clientDrg) \
    F(Text<2>, revNo) \
    F(bool, flag) \
    F(Text<40>, drawing, .since = 154) \
    F(Text<2>, drgRev, .since = 154)
#define QRNBITEM_TAGS(T) \
    T(byKey, ("QRNBITEM1"), &R::billNo, &R::billItem) \
    T(byItem, ("QRNBITEM2"), &R::prefix, &R::jobNo, &R::itemNo, &R::billNo, &R::billItem) \
    T(byPart, ("QRNBITEM3"), &R::clientDrg, &R::revNo, &R::billNo, &R::billItem) \
    T(byPartAndItem, ("QRNBITEM4"), &R::clientDrg, &R::revNo, &R::prefix, &R::jobNo, &R::itemNo, &R::billNo, \
      &R::billItem)

/// The lines of an invoice or credit note.
struct QrnBitem : ItemRecord<QrnBitem> {
    DECLARE_TABLE(QrnBitem, QRNBITEM_FIELDS, QRNBITEM_TAGS)
};

#define QRNBIDS_FIELDS(F) \
    F(DocumentNo, billNo) \
    F(ItemNo, billItem) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(ItemNo, jobItem) \
    F(Text<1>, idType) \
    F(Text<3>, idNo) /* see lineSerialNo() */ \
    F(Text<30>, idDesc, .widened = 153, .formerWidth = 20) \
    F(bool, flag)
#define QRNBIDS_TAGS(T) \
    T(byKey, ("QRNBIDS1"), &R::billNo, &R::billItem, &R::idType, &R::idNo) \
    T(byItem, ("QRNBIDS2"), &R::prefix, &R::jobNo, &R::jobItem, &R::idType, &R::idDesc)

/// The serial numbers on an invoice or credit note line.
struct QrnBids : ItemRecord<QrnBids> {
    DECLARE_TABLE(QrnBids, QRNBIDS_FIELDS, QRNBIDS_TAGS)
};

#define QRNSALES_FIELDS(F) \
    F(Text<8>, sageRef) \
    F(Text<30>, cusName) \
    F(Text<30>, address1) \
    F(Text<30>, address2) \
    F(Text<30>, address3) \
    F(Text<30>, address4) \
    F(Text<30>, address5) \
    F(Memo, notes) \
    F(bool, flag)
#define QRNSALES_TAGS(T) \
    T(byKey, ("SAGEREF"), &R::sageRef) \
    T(byName, ("CUSNAME"), &R::cusName)

/// The accounts package's customers, as last read.
struct QrnSales : Record {
    DECLARE_TABLE(QrnSales, QRNSALES_FIELDS, QRNSALES_TAGS)
};

#define QRNEXPT_FIELDS(F) \
    F(Text<2>, status) /* OK, or blank with the reason in notes */ \
    F(Text<2>, trnType) /* SI invoice, SC credit note */ \
    F(Text<8>, acctRef) \
    F(Text<8>, nominal) \
    F(Text<3>, deptNo) \
    F(Date, trnDate) \
    F(Text<8>, trnRef) \
    F(Text<60>, trnDetl) /* the customer's order number */ \
    F(AccountsMoney, netGds) \
    F(Text<2>, taxCd) \
    F(AccountsMoney, taxGds) \
    F(Text<8>, imptNom) /* the impt fields are as first prepared */ \
    F(CompanyRef, imptAcct) \
    F(Text<1>, imptTax) \
    F(Text<2>, imptDept) \
    F(Text<3>, imptCurr) \
    F(AccountsRate, exchRate) \
    F(AccountsMoney, exchNet) \
    F(AccountsMoney, exchTax) \
    F(bool, exclude) \
    F(Memo, notes)
#define QRNEXPT_TAGS(T) \
    T(byKey, ("QRNEXPT"), &R::status, &R::trnType, &R::acctRef, &R::trnRef) \
    T(byReference, ("QRNEXPT2"), &R::trnRef)

/// Documents prepared for the accounts export.
struct QrnExpt : Record {
    DECLARE_TABLE(QrnExpt, QRNEXPT_FIELDS, QRNEXPT_TAGS)
};

#define QRNHEAD_FIELDS(F) \
    F(Text<8>, trnAcc) \
    F(Text<8>, trnRef) \
    F(Text<8>, trnNom) \
    F(Text<60>, trnNar) /* its details */ \
    F(Text<1>, trnType)
#define QRNHEAD_TAGS(T) \
    T(byKey, ("QRNHEAD"), &R::trnRef, &R::trnType, &R::trnAcc, &R::trnNom)

/// Transactions that are already in the accounts package, as last read.
struct QrnHead : Record {
    DECLARE_TABLE(QrnHead, QRNHEAD_FIELDS, QRNHEAD_TAGS)
};

// clang-format on

} // namespace qv
