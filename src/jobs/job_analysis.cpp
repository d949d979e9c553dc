/*
 * Turns a job's stored records into TmpJanal rows, in detail for one job or condensed to a row for
 * each of many. In the detailed form the job's row comes first, then each item followed by its
 * operations, then each order followed by its lines, while the totals in JobAnalysis build up
 * alongside. The condensed form folds those same items, operations and orders into the job's row.
 * Both begin with jobRow, and rowFrom copies the fields that go by the same name in both tables.
 */
#include "jobs/job_analysis.h"

#include "platform/values/checks.h"

namespace qv {

DEFINE_TABLE(TmpJanal, "TMPJANAL", TMPJANAL_FIELDS, TMPJANAL_TAGS)

namespace {

/// A row of that section, with the source's fields of the same names.
template <class R> TmpJanal rowFrom(const JobKey& job, const char* section, const R& source, const QStringList& fields)
{
    TmpJanal row;
    row.setJob(job);
    row.section = section;
    // Each name is looked up in both tables, so a name added to a caller's list must be a field of
    // TmpJanal and of R alike.
    for (const QString& name : fields)
        TmpJanal::table().field(name)->in(row).set(R::table().field(name)->of(source));
    return row;
}

TmpJanal jobRow(const QrnJob& job)
{
    static const QStringList fields{"NAMEREF",  "DATERAISED", "RAISEDBY", "CONTACT", "CUSTPO",
                                    "DATEREQD", "QUOTENO",    "NOTES",    "STATUS"};
    TmpJanal row = rowFrom(job.job(), "A", job, fields);
    // Set by hand because the names differ: CARRIAGE in an analysis row is an order's amount of
    // money, not the job's term.
    row.carrTerm = job.carriage;
    return row;
}

void addItem(Store& store, JobAnalysis& analysis, const QrnItem& item)
{
    analysis.rows.push_back(rowFrom(item.job(), "B", item,
                                    {"NOTES", "ITEMNO", "QTY", "UOM", "CLIENTDRG", "REVNO", "UNITCOST", "TOTALCOST",
                                     "FIXEDPRICE", "DELIVERED", "INVOICED", "MATLSPEC", "SIZE"}));
    analysis.value += item.totalCost;
    for (const QrnRout& operation : store.rows(QrnRout::byKey(item.item()))) {
        analysis.rows.push_back(rowFrom(item.job(), "C", operation, {"ITEMNO", "OPNO", "ACTHOURS", "RATE", "HISTORY"}));
        // The operation's text is called desc, so it cannot go through the list of names.
        analysis.rows.back().notes = operation.desc;
        // 2.5 hours at a rate of 40 add 100.
        analysis.labourCost += operation.actHours * operation.rate;
    }
}

void addOrder(Store& store, JobAnalysis& analysis, const QrnOrder& order)
{
    analysis.rows.push_back(rowFrom(order.job(), "D", order,
                                    {"ORDERNO", "NAMEREF", "DATERAISED", "RAISEDBY", "CONTACT", "NOTES", "PURCHINV",
                                     "TOTALNET", "TOTALVAT", "CARRIAGE", "TOTALORD"}));
    // Cost is taken from the order's own totals, so the lines below add rows but no money. An
    // order of 120 that includes 20 VAT adds 100.
    analysis.purchaseCost += order.totalOrd - order.totalVat;
    for (const QrnOitem& line : store.rows(QrnOitem::byKey(order.orderNo))) {
        analysis.rows.push_back(rowFrom(order.job(), "E", line,
                                        {"ORDERNO", "QTY", "UOM", "CLIENTDRG", "REVNO", "UNITCOST", "TOTALCOST",
                                         "FIXEDPRICE", "DATEREQD", "RECEIVED", "NOTES", "DISCOUNT"}));
        analysis.rows.back().itemNo = line.orderItem;
    }
}

TmpJanal summaryOf(Store& store, const QrnJob& job)
{
    TmpJanal row = jobRow(job);
    for (const QrnItem& item : store.rows(QrnItem::byKey(job.job()).reading(&QrnItem::totalCost))) {
        row.totalCost += item.totalCost;
        for (const QrnRout& operation : store.rows(QrnRout::byKey(item.item()).reading(&QrnRout::actHours)))
            row.actHours += operation.actHours;
    }
    // Here totalOrd is without VAT, unlike in the "D" rows of analyseJob, which carry the order's
    // total as stored.
    for (const QrnOrder& order : store.rows(QrnOrder::byJob(job.job())))
        row.totalOrd += order.totalOrd - order.totalVat;
    return row;
}

} // namespace

QrnJob requireJobAskedFor(Store& store, const CompanyRef& customer, const JobKey& job)
{
    require(customer, "You must complete a Customer Reference");
    require(job.jobNo, "You must complete a Job Number");
    const auto found = store.find<QrnJob>(job);
    if (!found)
        refuseAt(job.jobNo, "No Details Of Specified Job Found");
    return *found;
}

JobAnalysis analyseJob(Store& store, const QrnJob& job)
{
    JobAnalysis analysis{{jobRow(job)}};
    store.read([&] {
        for (const QrnItem& item : store.rows(QrnItem::byKey(job.job())))
            addItem(store, analysis, item);
        for (const QrnOrder& order : store.rows(QrnOrder::byJob(job.job())))
            addOrder(store, analysis, order);
    });
    // The job's row was put in first, so front() is that row. Its value is known only once every
    // item has been added.
    analysis.rows.front().totalCost = analysis.value;
    return analysis;
}

std::vector<TmpJanal> summariseJobs(Store& store, const CompanyRef& customer, const JobKey& job, const Period& raised,
                                    const std::function<bool()>& between)
{
    Range<QrnJob> jobs = customer.isBlank() ? QrnJob::byKey() : QrnJob::byCustomer(customer);
    // A job number narrows the range to that one key, and the prefix alone counts only when the
    // number is blank.
    if (!job.jobNo.isBlank())
        jobs = jobs.startingAt(job).endingAt(job);
    else if (!job.prefix.isBlank())
        jobs = jobs.startingAt(job.prefix).endingAt(job.prefix);
    std::vector<TmpJanal> rows;
    const auto consider = [&](const QrnJob& each) {
        // The date is tested first, so that items, operations and orders are not read for jobs
        // outside the period.
        if (raised.holds(each.dateRaised))
            rows.push_back(summaryOf(store, each));
    };
    store.each(jobs, consider, between);
    return rows;
}

} // namespace qv
