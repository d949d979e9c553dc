// Standard operations, shift patterns, the machine schedule and timesheets.
#pragma once

#include "database/keys.h"

namespace qv {

// clang-format off

#define QRNOPS_FIELDS(F) \
    F(ItemNo, opNo) \
    F(Text<50>, desc) \
    F(bool, doubleHgt) \
    F(StandardRate, rate) \
    F(bool, extSupply) \
    F(Quantity, leadDays) \
    F(Quantity, leadHours) \
    F(Text<30>, machine) \
    F(bool, flag)
#define QRNOPS_TAGS(T) \
    T(byKey, ("QRNOPS1"), &R::opNo)

/// The standard operations from which routes are built.
struct QrnOps : Record {
    DECLARE_TABLE(QrnOps, QRNOPS_FIELDS, QRNOPS_TAGS)
};

#define QRNSPAT_FIELDS(F) \
    F(Text<5>, schedTime) \
    F(Text<1>, shiftType) /* D day, N night, blank off shift */ \
    F(bool, flag) /* belongs to the alternate pattern */
#define QRNSPAT_TAGS(T) \
    T(byKey, ("QRNSPAT"), &R::schedTime)

/// The shift patterns: a row for each quarter of an hour and pattern.
struct QrnSpat : Record {
    DECLARE_TABLE(QrnSpat, QRNSPAT_FIELDS, QRNSPAT_TAGS)
};

#define QRNSCHED_FIELDS(F) \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(ItemNo, itemNo) \
    F(ItemNo, opNo) \
    F(Text<50>, desc) \
    F(bool, flag) \
    F(bool, doubleHgt) \
    F(bool, extSupply) \
    F(Quantity, leadDays) \
    F(Quantity, leadHours) \
    F(Text<5>, schedTime) \
    F(Date, schedDate) \
    F(Text<5>, sendTime) \
    F(Date, sendDate) \
    F(Text<5>, complTime) \
    F(Date, complDate) \
    F(Text<3>, priority) \
    F(Text<1>, shiftType) \
    F(Text<30>, machine)
#define QRNSCHED_TAGS(T) \
    T(byKey, ("QRNSCHED1"), &R::machine, &R::schedDate, &R::schedTime, &R::prefix, &R::jobNo, &R::itemNo, &R::opNo) \
    T(byItem, ("QRNSCHED2"), &R::prefix, &R::jobNo, &R::itemNo, &R::opNo)

/// The schedule: a row for each machine and quarter of an hour on shift. A free slot has no job.
struct QrnSched : ItemRecord<QrnSched> {
    DECLARE_TABLE(QrnSched, QRNSCHED_FIELDS, QRNSCHED_TAGS)
};

#define QRNTSHTS_FIELDS(F) \
    F(Date, tDate) \
    F(Text<30>, operative) \
    F(Text<3>, itemNo) /* the line of the day; see runningNo() */ \
    F(JobPrefix, prefix) \
    F(DocumentNo, jobNo) \
    F(ItemNo, jobItem) \
    F(Text<5>, activity) \
    F(Quantity, actHours) \
    F(bool, flag)
#define QRNTSHTS_TAGS(T) \
    T(byKey, ("QRNTSHTS1"), &R::tDate, &R::operative, &R::itemNo, &R::prefix, &R::jobNo, &R::jobItem) \
    T(byItem, ("QRNTSHTS2", 173), &R::prefix, &R::jobNo, &R::jobItem, &R::tDate, &R::operative, &R::itemNo)

/// Timesheet lines, ten for an operative and day.
struct QrnTshts : ItemRecord<QrnTshts> {
    DECLARE_TABLE(QrnTshts, QRNTSHTS_FIELDS, QRNTSHTS_TAGS)
};

// clang-format on

} // namespace qv
