// Invents the sample's jobs, and takes each as far as its age allows.
#include "sample/documents.h"
#include "sample/sample.h"

#include <algorithm>
#include <map>
#include <random>

namespace qv::sample {
namespace {

const QStringList estimators{"Alan Sykes", "Maria Costa", "Ruth Hartley"};
const QStringList partNames{"Drive shaft",  "Bearing housing", "Gland follower",   "Valve stem", "End cap",
                            "Impeller nut", "Pivot pin",       "Mounting bracket", "Wear ring",  "Manifold block"};
const QStringList materials{"EN8", "EN24T", "316L stainless", "6082-T6 aluminium", "PB1 bronze", "17-4PH"};

/// Brings the quantities and statuses to where they stand after that many days of work.
void advance(Job& job, int days, bool lastItemIsShort)
{
    const bool isForStock = job.row.nameRef == ownCompany;
    // The quantities are settled first because the status is worked out from them. Nothing is
    // delivered or invoiced before its day, and a stock job is never invoiced.
    for (Item& item : job.items) {
        QrnItem& row = item.row;
        // Compares addresses, so only the last item itself can be short, not one that merely looks
        // the same.
        const bool isShort = lastItemIsShort && &item == &job.items.back();
        if (days >= Delivered)
            row.delivered = row.qty - int(isShort);
        if (days >= Invoiced && !isForStock)
            row.invoiced = row.delivered;
        // After 40 days an item of 6 has 6 delivered and invoiced and becomes I. One piece short,
        // it has 5 of each and stays P. A stock item ends at C.
        row.status = days < Made || isShort ? "P" : row.invoiced == row.qty ? "I" : "C";
    }
    // Only the last item can be short, so its status speaks for the whole job. If it is C, the job
    // becomes D from day 28, as at 30 days, but is still C at 26.
    const QrnItem& last = job.items.back().row;
    job.row.status = last.status == "C" && days >= Delivered ? "D" : last.status.str();
}

// Copies the standard's details only; addRoute adds the item, the number and the times.
QrnRout routed(const QrnOps& standard)
{
    return {.desc = standard.desc,
            .doubleHgt = standard.doubleHgt,
            .rate = standard.rate,
            .extSupply = standard.extSupply,
            .leadDays = standard.leadDays,
            .leadHours = standard.leadHours,
            .machine = standard.machine};
}

// Invents jobs one at a time and writes each with its items, routes and documents. It keeps the
// running numbers and the random engine between calls, so jobs must be added oldest first for the
// series to follow the dates.
class Shop {
public:
    Shop(Store& store, Date today) : store_(store), today_(today), documents_(store) {}

    void addJob(int age)
    {
        if (oneIn(8))
            addQuotationNotWon(age);
        Job job = invent(oneIn(25) ? store_.require<QrnNm>(ownCompany) : pick(customers_), age);
        // Each prefix has its own series. The items are given the job only after this, since its
        // number is part of what they refer to.
        job.row.jobNo = lastJobNo_[job.row.prefix] = lastJobNo_[job.row.prefix].next();
        for (Item& item : job.items)
            item.row.setJob(job.row.job());

        const bool isRecent = age < 90;
        // One recent job in eight is held up at day 20, before its items are made. An age of 60
        // then counts as 20, while an age of 10 stays 10.
        const int days = isRecent && oneIn(8) ? std::min<int>(age, Inspected) : age;
        advance(job, days, isRecent && oneIn(6));
        // The quotation comes before the job is stored, so that the job's row can hold its number.
        if (job.row.nameRef != ownCompany && oneIn(2))
            job.row.quoteNo = documents_.quote(job, "OK");
        store_.insert(job.row);
        for (const Item& item : job.items)
            addItem(job, item, days);
        addDocuments(job, days);
    }

private:
    // The standard's distributions differ between libraries; its engines do not.
    int between(int least, int most) { return least + int(random_() % (most - least + 1)); }
    bool oneIn(int chances) { return between(1, chances) == 1; }
    // The list must not be empty, or between would divide by zero.
    template <class List> const typename List::value_type& pick(const List& list)
    {
        return list[between(0, int(list.size()) - 1)];
    }

    // Gives a job without a number, due 24 to 42 days after it was raised, with one to seven
    // items. Braced initialisers are evaluated from left to right, so the random draws come in a
    // fixed order.
    Job invent(const QrnNm& customer, int age)
    {
        Job job{{.prefix = customer.prefix,
                 .nameRef = customer.nameRef,
                 .dateRaised = today_ - age,
                 .raisedBy = pick(estimators),
                 .contact = customer.contact,
                 .custPo = "PO-" + QString::number(between(40'000, 99'999)),
                 .dateReqd = today_ - age + between(Made, Invoiced + 7),
                 .carriage = oneIn(3) ? "A" : "N",
                 .brand = brand_,
                 .currency = customer.currency},
                customer};
        for (int number = 1, count = between(1, 7); number <= count; ++number)
            job.items.push_back(inventItem(job.row, number));
        return job;
    }

    Item inventItem(const QrnJob& job, int number)
    {
        // A customer comes back for the same parts, so all about a part follows from its number.
        const int part = between(1000, 1399);
        // Items with serials are kept to 2 to 4 pieces; others get an even number up to 24. At
        // least 2 means that an item left one short still has something delivered.
        const bool hasSerials = oneIn(10);
        // Part 1000 is revision B, a drive shaft in PB1 bronze, 30 dia x 220. Its price is 1800 +
        // 200 * 45 = 10800 hundredths, or 108.00.
        Item item{{.itemNo = ItemNo::of(number),
                   .qty = hasSerials ? between(2, 4) : 2 * between(1, 12),
                   .uom = "EACH",
                   .clientDrg = job.prefix + "-" + QString::number(part),
                   .revNo = QString(QChar('A' + part % 3)),
                   .unitCost = Decimal::fromUnits(1800 + part * 37 % 400 * 45, 2),
                   .notes = partNames[part % partNames.size()],
                   .dateReqd = job.dateReqd,
                   .matlSpec = materials[part % materials.size()],
                   .size = QString("%1 dia x %2").arg(20 + part % 9 * 10).arg(40 + part % 13 * 15),
                   .poItem = QString::number(number)}};
        item.row.totalCost = item.row.unitCost * item.row.qty;
        // A job for stock must name a part that is already in stock records, because addItem looks
        // that part up to change its quantities.
        if (job.nameRef == ownCompany) {
            const QrnStock& stocked = pick(stockParts_);
            item.row.clientDrg = stocked.clientDrg;
            item.row.revNo = stocked.revNo;
            item.row.notes = stocked.notes;
        }
        // Each operation has one chance in three of being left out, except the last. The route is
        // thus never empty, and addRoute can divide by its length.
        for (const QrnOps& operation : operations_)
            if (&operation == &operations_.back() || !oneIn(3))
                item.route.push_back(operation);
        // The counter runs on through all jobs, so no serial is given twice.
        while (hasSerials && item.row.qty > item.serials.size())
            item.serials << "SN" + QString::number(++lastSerial_);
        return item;
    }

    // The invented job serves only to fill the quotation and is neither numbered nor stored. Under
    // 40 days old it has no answer yet; after that it gets a reason for refusal.
    void addQuotationNotWon(int age)
    {
        const QrnPm& reason = pick(rejections_);
        documents_.quote(invent(pick(customers_), age), age < 40 ? QString() : reason.code + ": " + reason.descrip);
    }

    void addItem(const Job& job, const Item& item, int days)
    {
        store_.insert(item.row);
        // An unfinished item is held at day 23, so its last operation, which ends on day 24, stays
        // open however old the job is.
        addRoute(item, job.row.dateRaised, item.row.status == "P" ? std::min(days, Made - 1) : days);
        for (int number = 0; const QString& serial : item.serials) {
            QrnIds identifier{.idType = "S", .idNo = runningNo(++number), .idDesc = serial};
            identifier.setItem(item.row.item());
            store_.insert(identifier);
        }
        // What was made for stock raises the stock, and the rest counts as on order: 5 delivered
        // of 6 adds 5 and 1.
        if (job.row.nameRef == ownCompany) {
            store_.update(store_.require<QrnStock>(item.row.clientDrg, item.row.revNo), [&](QrnStock& part) {
                part.stock += item.row.delivered;
                part.onOrder += item.row.qty - item.row.delivered;
            });
        }
    }

    /// The operations share evenly the days between the material's coming and the item's being made.
    void addRoute(const Item& item, Date raised, int days)
    {
        // Multiplies before dividing, so the last end falls exactly on day 24. Four operations
        // have their limits on days 7, 11, 15, 19 and 24.
        const auto dayAfter = [&](int done) { return Received + (Made - Received) * done / int(item.route.size()); };
        for (int done = 0; const QrnOps& standard : item.route) {
            QrnRout operation = routed(standard);
            operation.setItem(item.row.item());
            operation.opNo = ItemNo::of(done + 1);
            if (const int start = dayAfter(done); days >= start) {
                operation.wshopDate = operation.startDate = raised + start;
                operation.wshopTime = operation.startTime = "11:00";
            }
            // Moves done on to the next operation, so the number and the start must be worked out
            // above. One operation ends at 10:30 on the day the next starts at 11:00.
            if (const int end = dayAfter(++done); days >= end) {
                operation.complDate = raised + end;
                operation.complTime = "10:30";
                // The time taken varies from 85% to 125% of the standard hours for the whole
                // quantity.
                operation.actHours = standard.leadHours * item.row.qty * Decimal::fromUnits(between(85, 125), 2);
            }
            store_.insert(operation);
        }
    }

    void addDocuments(const Job& job, int days)
    {
        if (days >= Ordered && oneIn(2))
            documents_.orderMaterial(job, pick(suppliers_), days >= Received);
        if (days >= Inspected && job.row.nameRef != ownCompany && oneIn(12))
            documents_.reportFault(job, pick(errors_).descrip, days >= Made);
        // The first item can stand for all: from day 28 on even a short item has something
        // delivered. A stock job has nothing invoiced and so gets no invoice.
        if (job.items.front().row.delivered > 0)
            documents_.deliver(job);
        if (job.items.front().row.invoiced > 0)
            documents_.invoice(job);
    }

    Store& store_;
    const Date today_;
    Documents documents_;
    // Default constructed, so each run draws the same sequence. Adding or removing a draw anywhere
    // changes everything invented after it.
    std::mt19937 random_;
    std::map<JobPrefix, DocumentNo> lastJobNo_;
    int lastSerial_ = 10'000;

    // This and the lists below are read once, as the Shop is made, so the store must hold them by
    // then. They stand after store_ because their initialisers use it.
    const Text<10> brand_ = store_.require(allOf<QrnPj>()).projectNo;
    const std::vector<QrnNm> customers_ = store_.rows(QrnNm::byKey().where(&QrnNm::compType, "C"));
    const std::vector<QrnNm> suppliers_ = store_.rows(QrnNm::byKey().where(&QrnNm::compType, "S"));
    const std::vector<QrnOps> operations_ = store_.rows(QrnOps::byKey());
    const std::vector<QrnStock> stockParts_ = store_.rows(QrnStock::byKey());
    const std::vector<QrnPm> rejections_ = store_.rows(QrnPm::byKey("R"));
    const std::vector<QrnPm> errors_ = store_.rows(QrnPm::byKey("E"));
};

/// Fills the store with its empty tables' tags taken off, since sorting once is quicker than filing row by row.
void loadInBulk(Store& store, const std::function<void()>& fill)
{
    std::vector<const TableDef*> untagged;
    for (const TableDef* table : allTables()) {
        // Only a table without rows is dropped and made again, so nothing stored is lost.
        if (!store.any({table})) {
            store.drop(table->name);
            store.conform({.name = table->name, .fields = table->fields});
            untagged.push_back(table);
        }
    }
    fill();
    // Conforming to the full definition puts the tags back, now that the rows are in.
    for (const TableDef* table : untagged)
        store.conform(*table);
}

} // namespace
} // namespace qv::sample

namespace qv {

void addSampleJobs(Store& store, int count, Date today)
{
    // Allows two days a job, between 90 days and ten years: 20 jobs cover 90 days, 200 cover 400
    // and 5000 cover 3650.
    const qint64 daysCovered = std::clamp<qint64>(count * 2LL, 90, 3650);
    sample::Shop shop(store, today);
    const auto addJobs = [&] {
        // Runs from the oldest job to one raised today. With 200 jobs the ages go from 398 down to
        // 0. A count of 0 never enters the loop, so it never divides by zero.
        for (int left = count - 1; left >= 0; --left)
            shop.addJob(int(daysCovered * left / count));
    };
    constexpr int manyJobs = 1000;
    // From 1000 jobs on, the tables are filled in bulk; either way it all happens within one
    // write.
    store.write([&] { count < manyJobs ? addJobs() : sample::loadInBulk(store, addJobs); });
}

} // namespace qv
