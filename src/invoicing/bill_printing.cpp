/*
 * Gathers a bill's header, its lines and three looked-up values into one printout, in a layout
 * picked by two settings.
 */
#include "invoicing/bill_printing.h"

#include "invoicing/bill_rules.h"
#include "library/lookups.h"

namespace qv {

Printout billPrintout(App& app, const QrnBill& bill)
{
    // The first index is invAltLyt and the second invDetailed, so alternative on and detailed off
    // gives ALTPRNBILL.
    static const char* const layouts[2][2] = {{"PRNBILL", "PRNDETAILEDBILL"}, {"ALTPRNBILL", "ALTPRNDETAILEDBILL"}};
    Store& store = app.store();
    // A rate that is not above zero prints as empty text, not as 0.00.
    const Decimal rate = getVatRateByBand(store, bill.vatBand);
    return {.layout = layouts[app.settings.invAltLyt][app.settings.invDetailed],
            .rows = rowsOf(store.rows(QrnBitem::byKey(bill.billNo))),
            .values = valuesOf(bill, {{"BRAND", getBrandByJobNo(store, bill.job())},
                                      {"MULTIBILL", getMultiBill(store, bill.billNo)},
                                      {"VATBAND", rate > 0 ? rate.shown(2) : QString()}}),
            .name = kindOf(bill) + ' ' + bill.billNo.trimmed()};
}

} // namespace qv
