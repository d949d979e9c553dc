/*
 * Adds up the hours and days of the routes by machine, for the items that meet the criteria.
 * machineLoading walks the items, tests each with isInState and its job with the customer
 * criterion, and passes the operations of those that remain to addOperation.
 */
#include "scheduling/machine_loading.h"

#include "library/search.h"

namespace qv {
namespace {

// An item without a quantity passes whatever is wanted. Of 10 ordered, 4 delivered is outstanding
// and 10 delivered is not.
bool isInState(const QrnItem& item, LoadingCriteria::Delivery wanted)
{
    if (item.qty.isZero() || wanted == LoadingCriteria::All)
        return true;
    return wanted == LoadingCriteria::Outstanding ? item.delivered != item.qty : item.delivered >= item.qty;
}

void addOperation(std::vector<MachineLoad>& loads, const QrnRout& operation)
{
    auto load = std::ranges::find(loads, operation.machine, &MachineLoad::machine);
    // The search ended at the end, so the new machine is appended and the order of first meeting
    // is kept.
    if (load == loads.end())
        load = loads.insert(load, {operation.machine});
    load->actHours += operation.actHours;
    load->estDays += operation.leadDays;
    load->estHours += operation.leadHours;
}

} // namespace

std::vector<MachineLoad> machineLoading(Store& store, const LoadingCriteria& criteria)
{
    const CompanyCriterion customer(store, criteria.customer);
    std::vector<MachineLoad> loads;
    store.each(QrnItem::byKey().reading(&QrnItem::dateReqd, &QrnItem::qty, &QrnItem::delivered),
               [&](const QrnItem& item) {
                   // The item's own tests come first, to save looking up jobs for nothing.
                   if (!criteria.required.holds(item.dateReqd) || !isInState(item, criteria.delivery))
                       return;
                   const auto job = store.find<QrnJob>(item.job());
                   if (job && job->status != "S" && customer.passes(job->nameRef))
                       for (const QrnRout& operation : store.rows(QrnRout::byKey(item.item())))
                           addOperation(loads, operation);
               });
    return loads;
}

} // namespace qv
