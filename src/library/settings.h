// A workshop's settings: the rows of designator "0" of its parameter table, each declared once.
#pragma once

#include "database/keys.h"
#include "platform/store/store.h"

namespace qv {

/// A caption in which each "^" stands for ten blanks.
struct SpacedCaption : Text<200> {
    using Text::Text;
    // Works on a copy, so the stored caption keeps its marks and can be saved again unchanged.
    // "Size^Qty" is shown as "Size", ten blanks and "Qty": 8 characters become 17. Two marks
    // together give twenty blanks.
    QString shown() const { return QString(str()).replace('^', QString(10, ' ')); }
};

// S(type, member, row, field, what a missing row or an empty text stands for)

/// What the settings editor saves, in its order.
#define EDITED_SETTINGS(S)                                                                                             \
    S(Text<30>, inhibitDays, "-2", descrip, "SAT,SUN,")                                                                \
    S(Text<2>, yearEndMonth, "SV", mappedTo, "09")                                                                     \
    S(Text<30>, alternateShiftDay, "AS", descrip, "N/A")                                                               \
    S(bool, backupWarning, "BK", flag, false)                                                                          \
    S(bool, printDeliveryComments, "PC", flag, false)                                                                  \
    S(bool, oldRouteLayout, "SP", paramBool2, false)                                                                   \
    S(ParameterAmount, approvalReqd, "-1", paramCurr1, 0)                                                              \
    S(bool, noInvCustCont, "CC", flag, false)                                                                          \
    S(bool, invAltLyt, "IL", flag, false)                                                                              \
    S(bool, invDetailed, "IL", paramBool1, false)                                                                      \
    S(bool, shortInvoiceItems, "IL", paramBool2, false)                                                                \
    S(bool, noOrderItemsOnPos, "NI", flag, false)                                                                      \
    S(bool, matchCarToNcr, "CA", flag, false)                                                                          \
    S(bool, noWorkscopeOnPos, "NW", flag, false)                                                                       \
    S(Date, earliestExport, "ES", descrip, {})                                                                         \
    S(Text<30>, labelDwgNo, "DN", descrip, "Drawing/Part No.")                                                         \
    S(Text<30>, labelPartNo, "PN", descrip, "Part/Drawing No.")                                                        \
    S(Text<30>, labelSerialNo, "SE", descrip, "Serial Numbers (Unique)")                                               \
    S(Text<30>, labelTraceNo, "TR", descrip, "Trace Numbers")                                                          \
    S(Text<30>, labelLogNo, "LG", descrip, "Log Numbers")                                                              \
    S(Text<30>, labelQaCerts, "QA", descrip, "QA Certification")                                                       \
    S(Text<30>, labelCustPoNo, "CP", descrip, "Cust. Ref. No.")                                                        \
    S(Text<30>, labelCustLine, "CL", descrip, "Cust. Line No.")                                                        \
    S(Text<30>, labelMatlDue, "MT", descrip, "Matl. Due")                                                              \
    S(bool, simplePlan, "SP", paramBool1, true)                                                                        \
    S(bool, hidePoItem, "PO", paramBool1, false)                                                                       \
    S(bool, hideDrwgNo, "DG", paramBool1, false)                                                                       \
    S(bool, hideMatlDue, "MD", paramBool1, false)                                                                      \
    S(SpacedCaption, labelMatlSpec, "MS", paramText1, "Material Spec.")                                                \
    S(SpacedCaption, labelSize, "SZ", paramText1, "Size")                                                              \
    S(SpacedCaption, labelStamping, "ST", paramText1, "Stamping")                                                      \
    S(Text<10>, labelTime, "TI", paramText1, "Time")                                                                   \
    S(bool, lockOrders, "LO", paramBool1, false)                                                                       \
    S(bool, hideRouteDetails, "-1", paramBool1, false)

/// What other forms save, one at a time.
#define OTHER_SETTINGS(S)                                                                                              \
    S(Text<30>, dateFormat, "DT", descrip, "UK")                                                                       \
    S(Date, lastBackup, "BK", descrip, {})                                                                             \
    S(int, sageVersion, "SV", descrip, 12)                                                                             \
    S(ParameterInteger, invoiceBase, "-1", paramInt1, 0)                                                               \
    S(ParameterInteger, creditNoteBase, "-1", paramInt2, 0)                                                            \
    S(Memo, milestoneResources, "SP", paramText1, {})                                                                  \
    S(Memo, orderReportResources, "SP", paramText2, {})                                                                \
    S(Memo, orderNotes, "PO", paramText1, {})                                                                          \
    S(Memo, quoteNotes, "QN", paramText1, {})                                                                          \
    S(Memo, invoiceNotes, "BN", paramText1, {})                                                                        \
    S(Memo, commercialInvoiceNotes, "BN", paramText2, {})                                                              \
    S(Memo, cocNotes, "CN", paramText1, {})                                                                            \
    S(Memo, cocConcessionNotes, "CN", paramText2, {})

// The members come from the two lists above, so a new setting is one new S line, which also gives
// it its binding, its loading and saving, and its entry in values(). Several settings may share a
// row, as three do in "IL", but each needs a row and field pair of its own. An edited setting kept
// in paramText1 also overwrites its row's descrip when saved, so no other setting may use descrip
// in that row. A Settings that has just been constructed holds the defaults and has read nothing
// from the store.
struct Settings {
// Uses only the type, the name and the default; the row and field matter to the bindings alone.
// The line for yearEndMonth becomes Text<2> yearEndMonth = "09"; and a default of {} leaves the
// member empty. A type written with a bare comma, such as a template with two arguments, would be
// split into two macro arguments.
#define QV_SETTING(Type, member, row, field, initial) Type member = initial;
    // Each expansion ends in its own semicolon, so the lists need no separators. This order is
    // only that of declaration: loading follows allBindings(), which takes the other list first so
    // that dateFormat is known before a date is read.
    EDITED_SETTINGS(QV_SETTING)
    OTHER_SETTINGS(QV_SETTING)
#undef QV_SETTING

    DateOrder dateOrder() const
    {
        // Anything that does not begin with "US", a blank included, means day first. The same
        // answer is used for reading and for writing dates kept as text, so the two must agree: 3
        // then 4 is 4 March in a store written day first reversed to month first, that is, 3 April
        // becomes 4 March if the format differs.
        return dateFormat.startsWith("US") ? DateOrder::MonthFirst : DateOrder::DayFirst;
    }
    /// The end of the last financial year to have closed before this month.
    Date yearEnd(Date today) const;
    // Takes today's date from the caller instead of asking the clock, so the answer depends only
    // on the argument and the loaded settings.
    bool backupIsOverdue(Date today) const
    {
        // Exactly seven days is still in time: after a backup on the 1st, the 8th compares the 1st
        // with the 1st and gives false, and the 9th is the first day to give true. With
        // backupWarning off the date is not looked at.
        return backupWarning && lastBackup < today - 7;
    }
    /// For layouts: each setting under its member's name in capitals.
    NamedValues values() const;
};

/// As they stand now, whatever other workstations have saved.
Settings loadSettings(Store& store);
/// Writes the editor's fields and no others, adding the rows that are missing.
void saveEditedSettings(Store& store, Settings settings);
/// Writes the field of one of the members of `settings`.
void saveSetting(Store& store, Settings& settings, const FieldRef& member);

/// saveSetting(store, &Settings::quoteNotes, text)
template <class T> void saveSetting(Store& store, T Settings::*member, const std::type_identity_t<T>& value)
{
    // Loading, changing and saving happen within one write. T is deduced from the member pointer
    // alone, because type_identity_t keeps `value` out of deduction; a string literal can
    // therefore be passed for a Memo and is converted.
    store.write([&] {
        // A full load is needed even for one member, since a date can only be encoded once the
        // stored dateFormat is known.
        Settings settings = loadSettings(store);
        // Changes the local object only; a Settings that the caller already holds keeps its old
        // value until it is loaded again.
        settings.*member = value;
        // The argument must be the member of this local object, because the other overload finds
        // the binding by address. Just that member's field is put into the row, so the remaining
        // values loaded here are not written back over newer ones.
        saveSetting(store, settings, settings.*member);
    });
}

} // namespace qv
