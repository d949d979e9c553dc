// "Find Order".
#include "library/finder.h"
#include "library/lookups/documents.h"
#include "purchasing/forms/order_forms.h"
#include "purchasing/order_search.h"

namespace qv {
namespace {

// Ties the order search to the shared Finder form: the boxes write into `criteria`, search() turns
// them into a query, and the columns show the rows found.
class FindOrder : public Finder<QrnOrder> {
public:
    FindOrder(App& running, std::vector<QrnOrder>& found) : Finder(running, {"FINDORDER", "Find Order", "Order"}, found)
    {
        sortBy([](const QrnOrder& order) { return order.orderNo; });
        results.column("Brand", &QrnOrder::brand);
        results.column("Order No.", &QrnOrder::orderNo);
        results.column("Supplier", &QrnOrder::nameRef);
        results.column("Date Raised", &QrnOrder::dateRaised);
        results.column("Contact", &QrnOrder::contact);
        // An order row does not supply this name directly; it is looked up in the store through
        // the order's job.
        results.column("Customer", [this](const QrnOrder& order) { return getNameRefByJobNo(store(), order.job()); })
            .width(11);
        results.column("W.O.N.", [](const QrnOrder& order) { return order.job().shown(); }).width(11);

        // The boxes are bound to the fields of `criteria`, so what is typed is there when search()
        // next runs.
        layOutFinder(Row{supplierBox(*this, "From Supplier", criteria.sought.nameRef),
                         text("Purchase Order No.", criteria.sought.orderNo).rightAligned(), Stretch()},
                     Group({}, Fields{criterionBox(*this, "Has an Item Described", criteria.description, 30),
                                      criterionBox(*this, "Has a Workscope ", criteria.workscope, 40),
                                      criterionBox(*this, "Has an Item With Part No.", criteria.partNo, 40),
                                      criterionBox(*this, "Has an Item With Drawing No.", criteria.clientDrg, 40),
                                      criterionBox(*this, "Has an Item With Cast / Serial No.", criteria.serialNo, 30),
                                      criterionBox(*this, "Has an Item With Matl. Spec.", criteria.matlSpec, 20),
                                      criterionBox(*this, "Has an Item With Size", criteria.size, 20)}));
    }

private:
    // Built from the criteria as they stand at the call, so a changed box takes effect with the
    // next search.
    Search<QrnOrder> search(bool backwards) override { return orderSearch(store(), criteria, backwards); }

    // Starts from the application's find criteria. It is initialised before the constructor's body
    // runs, which the boxes laid out there depend on.
    OrderCriteria criteria{app.findCriteria};
};

} // namespace

std::optional<QrnOrder> findOrder(App& app, std::vector<QrnOrder>& found)
{
    // The form lives until run() has returned, so the references its columns and boxes hold stay
    // valid throughout.
    return FindOrder(app, found).run();
}

} // namespace qv
