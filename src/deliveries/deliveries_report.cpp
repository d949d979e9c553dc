// The lines of the selected delivery notes, with the value of their job items.
#include "deliveries/delivery_reports.h"
#include "library/lookups/items.h"

namespace qv {
namespace {

// The selected customer is not tested here, because deliveriesPrintout already narrows its range
// by it. The P.O. matches by its beginning, and a note made out to `ownCompany` counts as a
// delivery to stock.
bool takes(const DeliverySelection& selection, const QrnDesp& note)
{
    return (selection.job.jobNo.isBlank() || note.jobNo == selection.job.jobNo) &&
           selection.raised.holds(note.dateRaised) && note.custPo.startsWith(selection.custPo) &&
           !(selection.exclStock && note.nameRef == ownCompany);
}

QString shown(const DeliverySelection& selection)
{
    QStringList parts{"Raised: " + selection.raised.shown()};
    if (!selection.customer.isBlank())
        parts << "customer " + selection.customer;
    if (!selection.job.jobNo.isBlank())
        parts << "work order " + selection.job.shown();
    if (!selection.custPo.isBlank())
        parts << "customer P.O. " + selection.custPo;
    if (selection.exclStock)
        parts << "without deliveries to stock";
    return parts.join(", ");
}

} // namespace

Printout deliveriesPrintout(Store& store, const DeliverySelection& selection, const std::function<bool()>& carryOn)
{
    ReportRows rows;
    // Remembers the job items already met during the run: an item delivered on two lines gets FLAG
    // true on the first and false on the second.
    std::set<ItemKey> met;
    Decimal totalValue;
    int noValue = 0;
    const auto addLines = [&](const QrnDesp& note) {
        if (!takes(selection, note))
            return;
        for (const QrnDitem& line : store.rows(QrnDitem::byKey(note.despNo))) {
            const bool isFirst = met.insert(line.item()).second;
            // The costing call is told whether this is the item's first line. A negative result
            // becomes 0, so it cannot reduce the total.
            const Decimal value = larger(getOrderInvoiceableCostByJobNo(store, line.item(), isFirst), 0);
            totalValue += value;
            // Counts items, not lines: the condition adds 1 or 0, and later lines of the same item
            // add 0. A negative cost was raised to 0 above, so it counts here too.
            noValue += isFirst && value.isZero();
            rows.push_back(valuesOf(line, {{"NAMEREF", note.nameRef},
                                           {"DATERAISED", note.dateRaised},
                                           {"CUSTPO", note.custPo},
                                           {"FLAG", isFirst},
                                           {"VALUE", value}}));
        }
    };
    store.each(selection.customer.isBlank() ? QrnDesp::byCustomer() : QrnDesp::byCustomer(selection.customer), addLines,
               carryOn);
    return {"PRNDELIVERIES",
            std::move(rows),
            {{"TOTALVALUE", totalValue},
             {"NOVALUE", noValue},
             {"INCLITEMDESCS", selection.inclItemDescs},
             {"SELECTION", shown(selection)}}};
}

} // namespace qv
