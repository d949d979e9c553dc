/*
 * Answers questions about jobs and documents by number. The single-field look-ups fetch one row;
 * others go through a document's lines or jobs and count, compare or join them. Some answers chain
 * look-ups, such as job to company reference to name, and a missing row on the way passes on as a
 * blank, not as an error.
 */
#include "library/lookups/documents.h"

#include "library/lookups/companies.h"
#include "library/numbering.h"

namespace qv {

CompanyRef getNameRefByJobNo(Store& store, const JobKey& job)
{
    return store.get<QrnJob>(job).nameRef;
}

Text<50> getNameByJobNo(Store& store, const JobKey& job)
{
    return getNameByRef(store, getNameRefByJobNo(store, job));
}

Date getDateByJobNo(Store& store, const JobKey& job)
{
    return store.get<QrnJob>(job).dateRaised;
}

Text<30> getCustPoByJobNo(Store& store, const JobKey& job)
{
    return store.get<QrnJob>(job).custPo;
}

Text<10> getBrandByJobNo(Store& store, const JobKey& job)
{
    return store.get<QrnJob>(job).brand;
}

Text<1> getCarriageTermsByJobNo(Store& store, const JobKey& job)
{
    return store.get<QrnJob>(job).carriage;
}

CompanyRef getNameRefByDespNo(Store& store, const DocumentNo& despNo)
{
    return store.get<QrnDesp>(despNo).nameRef;
}

Date getDateByDespNo(Store& store, const DocumentNo& despNo)
{
    return store.get<QrnDesp>(despNo).dateRaised;
}

QString getJobItemsByDespNo(Store& store, const DocumentNo& despNo)
{
    QStringList items;
    // There is one entry for each line, without merging: an item on two lines is listed twice.
    for (const QrnDitem& line : store.rows(QrnDitem::byKey(despNo).reading(&QrnDitem::itemNo)))
        items << line.itemNo.padded();
    return items.join(',');
}

int getNoDespItems(Store& store, const DocumentNo& despNo)
{
    return int(store.count(QrnDitem::byKey(despNo)));
}

CompanyRef getNameRefByOrderNo(Store& store, const DocumentNo& orderNo)
{
    return store.get<QrnOrder>(orderNo).nameRef;
}

bool getMultiBill(Store& store, const DocumentNo& billNo)
{
    const auto lines = store.rows(QrnBitem::byKey(billNo));
    // Comparing with the first line is enough to find a second job. Without lines the test never
    // runs, so front() is not called on an empty list and the answer is false.
    return std::ranges::any_of(lines, [&](const QrnBitem& line) { return line.job() != lines.front().job(); });
}

Memo getCbItemDesc(Store& store, const DocumentNo& billNo, const ItemNo& package)
{
    return store.get<QrnCbitm>(billNo, package).descrip;
}

Memo getAllPosByCbillNo(Store& store, const QString& alreadyShown, const DocumentNo& billNo)
{
    // References are compared at full width, so "PO1" is not taken as found inside "PO12". What
    // was already shown is padded alike, to be recognised, and stays at the start of the result.
    Memo references = alreadyShown.isEmpty() ? Memo() : alreadyShown.leftJustified(decltype(QrnJob::custPo)::width);
    for (const QrnCblin& line : store.rows(QrnCblin::byKey(billNo))) {
        const QString reference = getCustPoByJobNo(store, line.job()).padded();
        // The line end goes in front of each later reference, so the result does not end with one.
        if (!references.contains(reference))
            references += references.isEmpty() ? reference : crlf + reference;
    }
    return references;
}

QString quoteJobs(Store& store, const DocumentNo& quoteNo)
{
    QStringList jobs;
    for (const QrnJob& job : store.rows(QrnJob::byQuote(quoteNo)))
        jobs << job.job().shown();
    return jobs.join(", ");
}

DocumentNo getNextCActionNo(Store& store)
{
    return nextNumber(store, QrnNcr::byAction(), &QrnNcr::cActionNo);
}

} // namespace qv
