// Where a serial, tag or log number went.
#include "library/lookups/items.h"
#include "reports/listings.h"

namespace qv {
namespace {

// A kind is passed over when its tick is off; an identifier of some other kind is matched whatever
// the ticks say. Blanks round both texts are ignored.
bool takes(const IdentifierSelection& selection, const IdType& type, const Text<30>& identifier)
{
    const bool passedOver = (type == idType::serial && !selection.serials) ||
                            (type == idType::trace && !selection.tags) || (type == idType::log && !selection.logs);
    return !passedOver && worksOut(selection.where, selection.sought.trimmed(), identifier.trimmed());
}

// Gives references into the row, so the row must outlive the result. The search and the merge
// below both depend on this one order.
auto reportOrder(const QrnDids& id)
{
    return std::tie(id.prefix, id.jobNo, id.jobItem, id.idType, id.idDesc);
}

} // namespace

Printout logNumbersPrintout(Store& store, const IdentifierSelection& selection, const std::function<bool()>& carryOn)
{
    std::vector<QrnDids> delivered;
    const auto takeDelivered = [&](const QrnDids& id) {
        if (takes(selection, id.idType, id.idDesc))
            delivered.push_back(id);
    };
    store.each(QrnDids::byItem(), takeDelivered, carryOn);

    // Both tags are in the report's order.
    std::vector<QrnDids> undelivered;
    // Runs after the delivered ones are complete, since it searches them. An identifier already
    // delivered is not listed again.
    const auto takeUndelivered = [&](const QrnIds& id) {
        if (!takes(selection, id.idType, id.idDesc))
            return;
        const QrnDids row{
            .prefix = id.prefix, .jobNo = id.jobNo, .jobItem = id.itemNo, .idType = id.idType, .idDesc = id.idDesc};
        // Comparing with the last row is enough, because equal ones come next to each other in
        // this order.
        const bool repeated = !undelivered.empty() && reportOrder(undelivered.back()) == reportOrder(row);
        if (!repeated && !std::ranges::binary_search(delivered, reportOrder(row), {}, reportOrder))
            undelivered.push_back(row);
    };
    store.each(QrnIds::byText(), takeUndelivered, carryOn);

    std::vector<QrnDids> rows;
    // Both lists are sorted already, so merging keeps the order without another sort.
    std::ranges::merge(delivered, undelivered, std::back_inserter(rows), {}, reportOrder, reportOrder);
    return {.layout = "PRNLOGNUMBERS", .rows = rowsOf(rows), .values = {{"SOUGHT", selection.sought}}};
}

} // namespace qv
