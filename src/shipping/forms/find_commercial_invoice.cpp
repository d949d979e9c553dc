// "Find Commercial Invoice".
#include "library/finder.h"
#include "library/lookups/items.h"
#include "shipping/forms/shipping_forms.h"

namespace qv {
namespace {

// The boxes write straight into the application's find criteria, which outlive the dialog. What
// was typed for one search is therefore still there when the dialog is next built, unless
// something else changes it.
class FindCbill : public Finder<QrnCbill> {
public:
    FindCbill(App& running, std::vector<QrnCbill>& found)
        : Finder(running, {"FINDCBILL", "Find Commercial Invoice", "Invoice", "Commercial Invoice"}, found)
    {
        sortBy([](const QrnCbill& invoice) { return invoice.billNo; });
        results.column("C.Invoice No.", &QrnCbill::billNo);
        results.column("W.O.N.", [](const QrnCbill& invoice) { return invoice.job().shown(); }).width(11);
        results.column("Customer", &QrnCbill::nameRef);
        results.column("Date Raised", &QrnCbill::dateRaised);
        results.column("Contract", &QrnCbill::contract).width(20);
        results.column("Cust. P.O.", &QrnCbill::custPo).width(20);

        layOutFinder(Fields{soughtCustomerBox(*this, "To Customer"), workOrderBoxes(*this, sought.prefix, sought.jobNo),
                            text("Customer P.O.", sought.custPo),
                            periodBoxes(*this, "Date Raised:", sought.dateRaised, sought.toDateRaised),
                            criterionBox(*this, "Has an Item Described", description, 30),
                            criterionBox(*this, "Has an Item With Part / Dwg No.", partNo, 40),
                            criterionBox(*this, "Has an Item With Serial No.", serialNo, 20)});
    }

private:
    // Picks the narrowest walk it can: one customer's invoices if a customer is given, otherwise
    // the whole register. The header test stands first because it needs nothing but the row in
    // hand, and && then spares rejected invoices the lookups in contentsPass().
    Search<QrnCbill> search(bool backwards) override
    {
        const auto walk = sought.nameRef.isBlank()
                              ? QrnCbill::byKey()
                              : CompanyCriterion(store(), sought.nameRef).rowsBy(QrnCbill::byCustomer);
        return {backwards ? walk.reversed() : walk,
                [this](const QrnCbill& invoice) { return headerPasses(invoice) && contentsPass(invoice.billNo); }};
    }

    // A blank job number lets any invoice through. The customer's order number is matched from its
    // start, so "PO1" also finds "PO12".
    bool headerPasses(const QrnCbill& invoice) const
    {
        return (sought.jobNo.isBlank() || invoice.jobNo == sought.jobNo) && invoice.custPo.startsWith(sought.custPo) &&
               isRaisedBetween(invoice.dateRaised, sought.dateRaised, sought.toDateRaised);
    }

    /// One line must pass both line criteria; the serial number may be on any line.
    bool contentsPass(const DocumentNo& billNo)
    {
        // Each criterion that is given adds its condition to the same range, so one line has to
        // meet both. With neither given there are no conditions, and an invoice without lines can
        // still be found.
        const auto lines =
            partNo.narrow(description.narrow(QrnCblin::byKey(billNo), &QrnCblin::descrip), &QrnCblin::clientDrg);
        // Limited to identifiers of the serial kind, so that text in another kind of identifier
        // does not count as a serial number.
        const auto serials = QrnCids::byKey(billNo).where(&QrnCids::idType, idType::serial);
        return (lines.conditions.empty() || store().any(lines)) &&
               (!serialNo.isGiven() || store().any(serialNo.narrow(serials, &QrnCids::idDesc)));
    }

    // Must stay above the three criteria, whose initialisers refer to it; members are initialised
    // in the order in which they are declared.
    FindCriteria& sought = app.findCriteria;
    TextCriterion description{sought.desc};
    TextCriterion partNo{sought.clientDrg};
    TextCriterion serialNo{sought.idDesc};
};

} // namespace

std::optional<QrnCbill> findCbill(App& app, std::vector<QrnCbill>& found)
{
    return FindCbill(app, found).run();
}

} // namespace qv
