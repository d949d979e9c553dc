// Numbering, raising, changing, moving and deleting a job.
#pragma once

#include "library/app.h"

namespace qv {

/// Gives the job the next number of its customer's prefix, and stamps it as raised today by this user.
void proposeNumber(App& app, QrnJob& job);
void checkNumberIsFree(Store& store, const QrnJob& job);
/// Whether it only stands in for a P.O. number, as "TBA" does.
bool isPlaceholder(const Text<30>& custPo);
/// The first few jobs whose P.O. number begins with this one.
std::vector<QrnJob> jobsUsingPo(Store& store, const Text<30>& custPo);

/// Both mark the quotation that the job names as accepted.
QrnJob addNewJob(Store& store, const QrnJob& job);
/// A new date required passes to the items that had the old one, or none. Gives the items that kept their own.
std::vector<QrnItem> saveJob(Store& store, const QrnJob& original, const QrnJob& edited);

/// Moves the date required of the job and of each item, each from its own.
void redateJob(Store& store, const QrnJob& job, const std::function<Date(Date)>& moved);

/// Handing a job over to another customer. A refusal puts the cursor in the box bound to the member at fault.
struct JobMove {
    JobKey job;
    CompanyRef to;

    void requireCustomer(Store& store) const;
    QrnJob requireJob(Store& store) const;
    /// The job's invoices, credit notes and delivery notes go with it.
    void carryOut(Store& store) const;
};

/// Whether any delivery note, invoice, order, NCR or consignment note is filed under the job.
bool hasDocuments(Store& store, const JobKey& job);
void checkJobCanBeDeleted(Store& store, const QrnJob& job);
void deleteJob(Store& store, const QrnJob& job);

} // namespace qv
