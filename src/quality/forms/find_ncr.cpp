// "Find Non-Conformance Report / Complaint", which stops at the first row that matches.
#include "library/finder.h"
#include "quality/forms/ncr_forms.h"
#include "quality/ncr_rules.h"

namespace qv {
namespace {

// The boxes fill the criteria, and both search buttons run the same find, one from the start and
// the other after the row that was current. A match ends the dialog with that row as its result.
class FindNcr : public Dialog<QrnNcr> {
public:
    FindNcr(App& running, const Range<QrnNcr>& registersOrder, const std::optional<QrnNcr>& current)
        : Dialog(running, "FINDNCR", "Find Non-Conformance Report / Complaint"), order(registersOrder)
    {
        const Choices types{{ncrType::report, "Non-Conformance Report"},
                            {ncrType::request, "Corrective Action Request"}};
        layOut(messageLine(*this, message),
               Fields{customerBox(*this, "For Customer", sought.nameRef),
                      choice("Type (N/C)", sought.ncrType, types).typable().upper(),
                      text("NCR / Corrective Action Request No.", sought.ncrNo).upper().rightAligned(),
                      text("Corrective Action No.", sought.cActionNo).upper().rightAligned(),
                      criterionBox(*this, "Has an Details with", details, 30),
                      criterionBox(*this, "Has a reference to Part / Drawing No.", drawing, 40),
                      text("Customer NCR No.", sought.custNcr).upper().maxLength(15).width(15)},
               Buttons{primary("Search From F&irst Record", [this] { find(std::nullopt); }),
                       button("Search From &Current Record", [this, current] { find(current); }), quit()});
    }

private:
    bool passes(const QrnNcr& row) const
    {
        // A blank criterion lets any row through. The customer is not tested here, because find
        // has to tell another customer's row from one that merely fails.
        const auto same = [](const TextValue& wanted, const TextValue& field) {
            return wanted.isBlank() || field == wanted;
        };
        return same(sought.ncrType, row.ncrType) && same(sought.ncrNo, row.ncrNo) &&
               same(sought.cActionNo, row.cActionNo) && row.custNcr.startsWith(sought.custNcr) &&
               details.passes(row.ncrDetls) && drawing.passes(row.clientDrg);
    }

    /// With a customer the walk is in customer order, and ends at the first row of another.
    void find(std::optional<QrnNcr> after)
    {
        constexpr int batchSize = 500;
        const CompanyCriterion customer(store(), sought.nameRef);
        // Chosen once, by where the search began; moving after along later does not change it. A
        // search from the current row runs over the whole customer index and so can meet another
        // customer's rows, which the loop stops at.
        const auto walk = sought.nameRef.isBlank() ? order
                          : after                  ? QrnNcr::byCustomer()
                                                   : customer.rowsBy(QrnNcr::byCustomer);
        message = "Searching...";
        for (qint64 tested = 0; carryOn();) {
            const auto batch = store().page(walk, {after ? &*after : nullptr}, batchSize);
            // Stops either at a match or at another customer's row; the test of the customer below
            // tells which.
            const auto stop = std::ranges::find_if(
                batch, [&](const QrnNcr& row) { return !customer.passes(row.nameRef) || passes(row); });
            // Counts the rows passed over, without the one stopped at: a match at index 37 of the
            // second batch shows 537.
            tested += stop - batch.begin();
            message = QString("Searching...%1").arg(tested, 8);
            if (stop != batch.end() && customer.passes(stop->nameRef))
                return finish(*stop);
            // A batch without a stop leads to another read, even when short: 620 rows without a
            // match take reads of 500, 120 and 0.
            if (stop != batch.end() || batch.empty())
                refuse("Cannot Locate Any NCRs ", "Error");
            after = batch.back();
        }
    }

    Range<QrnNcr> order;
    // A reference, so what is typed stays in app after the dialog closes.
    FindCriteria& sought = app.findCriteria;
    TextCriterion details{sought.desc};
    TextCriterion drawing{sought.clientDrg};
    QString message = "Enter Details to search for NCR";
};

} // namespace

std::optional<QrnNcr> findNcr(App& app, const Range<QrnNcr>& order, const std::optional<QrnNcr>& current)
{
    return FindNcr(app, order, current).run();
}

} // namespace qv
