// What each conversion does. A workshop that has lost its version goes through them all again, so none of
// them may overwrite what a user has entered.
#include "database/conversions.h"

#include "database/tables.h"

namespace qv {
namespace {

/// Unlike Store::updateAll, holds only a batch of rows at a time.
template <class R> void changeEach(Store& store, const Range<R>& range, auto change)
{
    store.each(range, [&](const R& row) {
        R edited = row;
        change(edited);
        store.save(row, edited);
    });
}

void completeOperationsOfFinishedJobs(Store& store, const Clock& clock)
{
    // Jobs with any status but "P" count as finished. Operations without a completion time are
    // given yesterday at noon; those with one are not selected, so a second run finds nothing to
    // change.
    store.each(allOf<QrnJob>().where(&QrnJob::status, Is::NotEqual, "P"), [&](const QrnJob& job) {
        store.updateAll(QrnRout::byKey(job.job()).where(&QrnRout::complTime, ""), [&](QrnRout& operation) {
            operation.complDate = clock.today() - 1;
            operation.complTime = "12:00";
        });
    });
}

void markDefaultBrand(Store& store, const Clock&)
{
    // Without any brand there is nothing to mark.
    if (const auto first = store.first(allOf<QrnPj>()))
        store.update(*first, [](QrnPj& brand) { brand.default_ = true; });
}

template <class Document> void giveDefaultBrand(Store& store, const Clock&)
{
    // Relies on markDefaultBrand() having run earlier, and falls back on the first brand if none
    // is marked.
    const auto marked = store.first(allOf<QrnPj>().where(&QrnPj::default_, true));
    const auto code = marked.value_or(store.get(allOf<QrnPj>())).projectNo;
    changeEach(store, allOf<Document>(), [&](Document& document) { document.brand = code; });
}

void markReportsAsNcrs(Store& store, const Clock&)
{
    changeEach(store, allOf<QrnNcr>(), [](QrnNcr& report) { report.ncrType = "N"; });
}

// Tries a close match before a coarse one. Net 10.30 with VAT 1.80 gives 17.476: to one decimal
// that is 17.5 and matches at once, but to two it is 17.48 and fails. The second pass adds 0.1,
// and 17.576 rounds to 18, as 17.5 does. Where several bands fit, the first wins.
Text<2> bandOfRate(const std::vector<QrnPm>& bands, const Decimal& rate, int decimals)
{
    for (const auto& band : bands)
        if (band.paramCurr1.rounded(decimals) == rate.rounded(decimals))
            return band.code;
    // VAT rounded to pennies gives a rate just short of 17.5, which must still round to 18 as its band does.
    for (const auto& band : bands)
        if (band.paramCurr1.rounded(0) == (rate + 0.1_d).rounded(0))
            return band.code;
    // The band stays blank, so the document is selected again if the conversion is repeated.
    return {};
}

// Documents that already have a band are not selected. The rate is worked out on net plus
// carriage: 90 and 10 with VAT of 17.50 give 17.5. A zero total is passed over, as it cannot be
// divided by.
template <class Document, int decimals> void deriveVatBands(Store& store, const Clock&)
{
    const auto bands = store.rows(allOf<QrnPm>().where(&QrnPm::designator, "V"));
    changeEach(store, allOf<Document>().where(&Document::vatBand, ""), [&](Document& document) {
        if (const Decimal taxed = document.totalNet + document.carriage; !taxed.isZero())
            document.vatBand = bandOfRate(bands, document.totalVat * 100 / taxed, decimals);
    });
}

void markOrdersPrinted(Store& store, const Clock&)
{
    changeEach(store, allOf<QrnOrder>(), [](QrnOrder& order) { order.printed = true; });
}

void moveStandardOperations(Store& store, const Clock&)
{
    // rows() has collected the whole list before the loop starts, so erasing does not disturb the
    // reading.
    for (const QrnPm& row : store.rows(QrnPm::byKey("O"))) {
        store.insert(asStandardOperation(row));
        store.erase(row);
    }
}

void approveOrders(Store& store, const Clock& clock)
{
    // Date and time are taken once, so all the orders carry the same approval moment.
    changeEach(store, allOf<QrnOrder>(), [today = clock.today(), time = clock.timeToSecond()](QrnOrder& order) {
        order.approvedBy = "SYSTEM";
        order.approvedDt = today;
        order.approvedTm = time;
    });
}

} // namespace

QrnOps asStandardOperation(const QrnPm& row)
{
    // Code "5" becomes operation "005". Of the two texts just the first line is carried over.
    return {.opNo = padLeft(row.code.trimmed(), ItemNo::width, '0'),
            .desc = linesOf(row.paramText1).value(0),
            .doubleHgt = row.paramBool1,
            .rate = row.paramCurr1,
            .extSupply = row.paramBool2,
            .leadDays = row.paramCurr2,
            .leadHours = row.paramCurr3,
            .machine = linesOf(row.paramText2).value(0)};
}

void addShiftSlots(Store& store)
{
    // Gives 96 rows, from "00:00" to "23:45".
    constexpr int minutesInSlot = 15;
    for (int minute = 0; minute < 24 * 60; minute += minutesInSlot)
        store.insert(QrnSpat{.schedTime = QTime(minute / 60, minute % 60).toString("HH:mm")});
}

const std::vector<Conversion>& conversions()
{
    // The brand must be marked before documents are given it. Entries that name a field may
    // overwrite it freely, since they run only as it is added. The others run on every pass and so
    // must select only what is still unfilled or unmoved.
    static const std::vector<Conversion> all{
        {141, [](Store& store, const Clock&) { addShiftSlots(store); }, "QRNSPAT", "SCHEDTIME"},
        {141, completeOperationsOfFinishedJobs},
        {144, markDefaultBrand, "QRNPJ", "DEFAULT"},
        {144, giveDefaultBrand<QrnJob>, "QRNJOB", "BRAND"},
        {144, giveDefaultBrand<QrnQuote>, "QRNQUOTE", "BRAND"},
        {144, giveDefaultBrand<QrnOrder>, "QRNORDER", "BRAND"},
        {146, markReportsAsNcrs, "QRNNCR", "NCRTYPE"},
        {163, deriveVatBands<QrnOrder, 2>},
        {163, deriveVatBands<QrnBill, 1>},
        {165, markOrdersPrinted, "QRNORDER", "PRINTED"},
        {170, moveStandardOperations, "QRNOPS", "OPNO"},
        {171, approveOrders, "QRNORDER", "APPROVEDBY"},
    };
    return all;
}

} // namespace qv
