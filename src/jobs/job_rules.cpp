/*
 * Raises, changes, redates, hands over and deletes jobs, and carries each change to the
 * quotations, items and documents that depend on it. A new job gets its number from proposeNumber
 * and is stored by addNewJob. Where a change has conditions, they are tested inside the same
 * store.write as the change and ahead of it, so a refusal comes before any row is altered.
 */
#include "jobs/job_rules.h"

#include "attachments/attachments.h"
#include "library/numbering.h"

namespace qv {
namespace {

constexpr int mostJobsListed = 19;

void acceptQuotation(Store& store, const QrnJob& job)
{
    if (job.quoteNo.isBlank())
        return;
    // The P.O. number is copied at each save, so a later change to it on the job reaches the
    // quotation too.
    store.updateAll(QrnQuote::byKey(DocumentNo::typed(job.quoteNo)), [&](QrnQuote& quote) {
        quote.custRefNo = job.custPo;
        quote.accepted = "OK";
    });
}

} // namespace

void proposeNumber(App& app, QrnJob& job)
{
    // The prefix has to be set first, because the next number is sought among the jobs of that
    // prefix.
    job.prefix = app.store().get<QrnNm>(job.nameRef).prefix;
    job.jobNo = nextNumber(app.store(), QrnJob::byKey(job.prefix), &QrnJob::jobNo);
    job.dateRaised = app.today();
    job.raisedBy = app.userName();
}

// The cursor goes to the customer, since leaving that box proposes a fresh number.
void checkNumberIsFree(Store& store, const QrnJob& job)
{
    if (store.any(QrnJob::byKey(job.job())))
        refuseAt(job.nameRef, "Sorry - That Job Number Already Exists, Try Again");
}

bool isPlaceholder(const Text<30>& custPo)
{
    // The trimmed text is looked for within the list in any case, so " tba " counts, and so does a
    // blank.
    return QString("N/A,N.A.,TBA").contains(custPo.trimmed(), Qt::CaseInsensitive);
}

std::vector<QrnJob> jobsUsingPo(Store& store, const Text<30>& custPo)
{
    return store.rows(QrnJob::byKey().where(&QrnJob::custPo, Match::Starts, custPo.trimmed()), mostJobsListed);
}

QrnJob addNewJob(Store& store, const QrnJob& job)
{
    return store.write([&] {
        // Checked again here, since the proposed number may have been taken while the job was
        // being filled in.
        checkNumberIsFree(store, job);
        acceptQuotation(store, job);
        return store.insert(job);
    });
}

std::vector<QrnItem> saveJob(Store& store, const QrnJob& original, const QrnJob& edited)
{
    std::vector<QrnItem> kept;
    store.write([&] {
        // The dates are compared with the row as stored just before the save, not with `original`,
        // which may be older.
        const auto before = store.reread(original);
        if (!before)
            throw Vanished();
        store.save(original, edited);
        const QrnJob saved = store.reread(original).value();
        acceptQuotation(store, saved);
        // With the date unchanged no item is looked at, so the result is empty even if some items
        // have dates of their own.
        if (saved.dateReqd == before->dateReqd)
            return;
        store.updateAll(QrnItem::byKey(saved.job()), [&](QrnItem& item) {
            // If the job goes from 1 May to 8 May, items dated 1 May or undated become 8 May,
            // while one dated 20 May stays and is returned.
            if (item.dateReqd.isEmpty() || item.dateReqd == before->dateReqd)
                item.dateReqd = saved.dateReqd;
            else
                kept.push_back(item);
        });
    });
    return kept;
}

void redateJob(Store& store, const QrnJob& job, const std::function<Date(Date)>& moved)
{
    // `moved` is also called for rows without a date, so it must accept an empty one.
    const auto move = [&](auto& row) { row.dateReqd = moved(row.dateReqd); };
    store.write([&] {
        store.update(job, move);
        store.updateAll(QrnItem::byKey(job.job()), move);
    });
}

void JobMove::requireCustomer(Store& store) const
{
    // A blank reference is not looked up, and its empty type then fails the test below.
    const auto type = to.isBlank() ? Text<1>() : store.get<QrnNm>(to).compType;
    if (type != "C" && type != "B")
        refuseAt(to, "You must complete a new Customer Reference");
}

QrnJob JobMove::requireJob(Store& store) const
{
    const auto found = store.find<QrnJob>(job);
    if (!found)
        refuseAt(job.jobNo, "The specified job does not exist : " + job.jobNo);
    return *found;
}

void JobMove::carryOut(Store& store) const
{
    const auto handOver = [this](auto& row) { row.nameRef = to; };
    store.write([&] {
        requireCustomer(store);
        store.update(requireJob(store), handOver);
        // Only nameRef changes, so the job's key still finds its documents after the job itself
        // has been updated.
        store.updateAll(QrnBill::byJob(job), handOver);
        store.updateAll(QrnDesp::byJob(job), handOver);
    });
}

bool hasDocuments(Store& store, const JobKey& job)
{
    return store.any(QrnDesp::byJob(job)) || store.any(QrnBill::byJob(job)) || store.any(QrnOrder::byJob(job)) ||
           store.any(QrnNcr::byJob(job)) || store.any(QrnCons::byJob(job));
}

void checkJobCanBeDeleted(Store& store, const QrnJob& job)
{
    if (store.any(QrnItem::byKey(job.job())))
        refuse("Items Exist - Cannot Delete");
    if (hasAttachments(store, AttachmentOwner::of(job)))
        refuse("Attachments Exist - Cannot Delete");
}

void deleteJob(Store& store, const QrnJob& job)
{
    store.write([&] {
        // Tested within the write, so that items or attachments added since the caller last looked
        // still stop the deletion.
        checkJobCanBeDeleted(store, job);
        store.erase(job);
    });
}

} // namespace qv
