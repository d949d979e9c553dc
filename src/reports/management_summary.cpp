/*
 * Adds up the quotations, jobs and purchase orders into one ManagementSummary, and sets that out
 * as plain text or as a sheet. summariseForManagement walks the three tables one after the other
 * and hands the jobs to countJob and the orders to countOrder. These test two spans separately,
 * the period asked for and the year up to today, so a row can count in one, in both or in neither.
 * The watcher is asked before each table and between its batches, and the summary is returned with
 * whatever had been added by then.
 */
#include "reports/management_summary.h"

#include "library/colours.h"
#include "reports/listings.h"

namespace qv {
namespace {

QString titleOf(const Period& period)
{
    return "Management Summary for Period " + period.from.shown() + " to " + period.to.shown();
}

// The year's jobs include those of status "I", which go into neither the delivered nor the pending
// figure, so those two need not add up to yearsJobs.
void countJob(Store& store, const QrnJob& job, const Period& year, ManagementSummary& summary)
{
    const bool inPeriod = summary.period.holds(job.dateRaised);
    const bool inYear = year.holds(job.dateRaised);
    // Rows that cannot count leave here, before valueOfJob has to go to the store for the job's
    // items.
    if ((job.status != "I" && job.status != "D" && job.status != "P") || (!inPeriod && !inYear))
        return;
    const Decimal value = valueOfJob(store, job.job());
    if (inPeriod)
        summary.jobs.add(value);
    if (!inYear)
        return;
    summary.yearsJobs.add(value);
    if (job.status == "D")
        summary.deliveredJobs.add(value);
    if (job.status == "P")
        summary.pendingJobs.add(value);
}

void countOrder(Store& store, const QrnOrder& order, const Period& year, ManagementSummary& summary)
{
    if (summary.period.holds(order.dateRaised))
        summary.orders.add(order.totalNet);
    if (!year.holds(order.dateRaised))
        return;
    summary.yearsOrders.add(order.totalNet);
    // The invoice test needs only the order itself, so it comes first and spares fully invoiced
    // orders the call of orderColour, which takes the store.
    if (orderInvoice(order.purchInv) != Extent::Full && orderColour(store, order.orderNo) != colour::white)
        summary.deliveredOrders.add(order.totalNet);
}

} // namespace

QString ManagementSummary::text() const
{
    const auto line = [](const QString& label, const Figure& figure, int width) {
        return label + padLeft(QString::number(figure.count), 10) + "     Net Value :£ " +
               padLeft(figure.value.grouped(2), width);
    };
    const QStringList lines{titleOf(period),
                            {},
                            line("No. of Quotations Raised :", quotes, 12),
                            line("No. of Jobs Raised :", jobs, 12),
                            line("No. of Orders Raised :", orders, 12),
                            {},
                            line("Total Orders FOR YEAR:", yearsJobs, 14),
                            line("Delivered Orders FOR YEAR (not Invoiced):", deliveredJobs, 14),
                            line("Pending Orders FOR YEAR (not Delivered & Invoiced):", pendingJobs, 14),
                            {},
                            line("Total P.Orders FOR YEAR:", yearsOrders, 14),
                            line("Delivered P.Orders FOR YEAR (not Invoiced):", deliveredOrders, 14)};
    // The join puts line ends between the lines only, so the last line gets its own here.
    return lines.join(crlf) + crlf;
}

Sheet ManagementSummary::sheet() const
{
    Sheet sheet;
    const auto line = [&sheet](const QString& label, const Figure& figure) {
        sheet.add({label, figure.count, figure.value});
    };
    sheet.add({titleOf(period)});
    sheet.add({"", "No.", "Net Value"});
    line("Quotations Raised", quotes);
    line("Jobs Raised", jobs);
    line("Purchase Orders Raised", orders);
    sheet.add({});
    sheet.add({});
    line("Total Orders FOR YEAR", yearsJobs);
    line("Delivered Orders FOR YEAR (not Invoiced)", deliveredJobs);
    line("Pending Orders FOR YEAR (not Delivered & Invoiced)", pendingJobs);
    sheet.add({});
    line("Total Purchase Orders FOR YEAR", yearsOrders);
    line("Delivered Purchase Orders FOR YEAR (Not Invoiced)", deliveredOrders);
    return sheet;
}

ManagementSummary summariseForManagement(Store& store, const Period& period, Date today, const ReportWatcher& watcher)
{
    ManagementSummary summary{period};
    // The year hangs on today and not on the period, so a period of long ago fills only the
    // period's figures. With today 10 March 2023 it starts on 10 March 2022.
    const Period year{today - 365, today};
    // Each table in the order stored, since a walk by a tag looks up each of its rows in the table, which costs more
    // the larger the table. The totals do not depend on the order.
    const auto scan = [&](const QString& doing, const auto& range, const auto& count) {
        // Asking once before the walk shows the caption even if the table is short, and a false
        // answer skips the table.
        if (watcher(doing))
            store.each(range, count, [&] { return watcher(doing); });
    };
    scan("Scanning Quotations...", allOf<QrnQuote>().reading(&QrnQuote::dateRaised, &QrnQuote::unitSell),
         [&](const QrnQuote& quote) {
             if (period.holds(quote.dateRaised))
                 summary.quotes.add(quote.unitSell);
         });
    // The fields named are those countJob uses: dateRaised and status for its tests, prefix and
    // jobNo for the job's key. Another field used there has to be named here too.
    scan("Scanning Jobs...",
         allOf<QrnJob>().reading(&QrnJob::prefix, &QrnJob::jobNo, &QrnJob::dateRaised, &QrnJob::status),
         [&](const QrnJob& job) { countJob(store, job, year, summary); });
    scan("Scanning Orders...",
         allOf<QrnOrder>().reading(&QrnOrder::orderNo, &QrnOrder::dateRaised, &QrnOrder::totalNet, &QrnOrder::purchInv),
         [&](const QrnOrder& order) { countOrder(store, order, year, summary); });
    watcher("Done");
    return summary;
}

} // namespace qv
