// Jobs and their items: what other areas open.
#pragma once

#include "library/app.h"

namespace qv {

/// What the register and its dialogs need of the areas above them.
struct JobLinks {
    /// Lists a job's documents. It gives the job of the document last reviewed, to which the register then goes,
    /// or a blank key to leave the register where it is.
    using Documents = std::function<JobKey(const QrnJob&)>;

    Documents deliveries;
    Documents invoices; ///< of invoicesOfJob()
    Documents orders;
    Documents consignments;
    Documents ncrs;
    /// Of ordersOfItem(). The number is blank when the job has no items.
    std::function<JobKey(const QrnJob&, const ItemNo&)> itemOrders;
    /// Starts on the given part; nothing when the user quits.
    std::function<std::optional<QrnStock>(const Text<40>& clientDrg, const Text<2>& revNo)> pickStock;
};

/// The job register. It starts on the given job, or on the last when there is no such job.
void showJobs(App& app, const JobLinks& links, const JobKey& start = {});

/// The job's invoices and credit notes, with those of other jobs that have a line for one of its items. By number.
std::vector<QrnBill> invoicesOfJob(Store& store, const JobKey& job);
/// The purchase orders that name the item, or have a line for it. By number.
std::vector<QrnOrder> ordersOfItem(Store& store, const ItemKey& item);

} // namespace qv
