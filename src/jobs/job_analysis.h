// What a job is worth and what it has cost: line by line for one job, or a row for each of many.
#pragma once

#include "database/tables.h"
#include "library/period.h"
#include "platform/store/store.h"

namespace qv {

// clang-format off
#define TMPJANAL_FIELDS(F) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(Text<1>, section) /* A the job, B an item, C an operation, D an order, E an order line */ \
    F(CompanyRef, nameRef) \
    F(Date, dateRaised) \
    F(Text<30>, raisedBy) \
    F(Text<30>, contact) \
    F(Text<30>, custPo) \
    F(Date, dateReqd) \
    F(DocumentNo, quoteNo) \
    F(Memo, notes) \
    F(Text<1>, status) \
    F(Text<1>, carrTerm) \
    F(ItemNo, itemNo) \
    F(Memo, history) \
    F(Quantity, qty) \
    F(Text<5>, uom) \
    F(Text<40>, clientDrg) \
    F(Text<2>, revNo) \
    F(Money, unitCost) \
    F(Money, totalCost) \
    F(bool, fixedPrice) \
    F(Quantity, delivered) \
    F(Quantity, invoiced) \
    F(Text<40>, matlSpec) \
    F(Text<40>, size) \
    F(ItemNo, opNo) \
    F(Quantity, actHours) \
    F(Money, rate) \
    F(Money, totalNet) \
    F(Money, totalVat) \
    F(Money, carriage) \
    F(Money, totalOrd) \
    F(DocumentNo, orderNo) \
    F(Memo, purchInv) \
    F(Quantity, received) \
    F(Percentage, discount) \
    F(bool, flag)
#define TMPJANAL_TAGS(T)
// clang-format on

/// A row of the analysis. It is never stored.
struct TmpJanal : JobRecord<TmpJanal> {
    DECLARE_TABLE(TmpJanal, TMPJANAL_FIELDS, TMPJANAL_TAGS)
};

struct JobAnalysis {
    std::vector<TmpJanal> rows;
    Decimal value;
    Decimal labourCost;
    /// Of the job's orders without their VAT, whatever jobs their lines name.
    Decimal purchaseCost;
};

/// The job that a report's boxes name. Refuses, at the box concerned, when one is blank or there is no such job.
QrnJob requireJobAskedFor(Store& store, const CompanyRef& customer, const JobKey& job);

JobAnalysis analyseJob(Store& store, const QrnJob& job);

/// The jobs' own rows, with the value in totalCost, the hours in actHours and the purchase cost in totalOrd.
/// A blank customer takes all, and a job without a number all of its prefix, if it has one.
std::vector<TmpJanal> summariseJobs(Store& store, const CompanyRef& customer, const JobKey& job, const Period& raised,
                                    const std::function<bool()>& between = {});

} // namespace qv
