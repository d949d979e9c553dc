// The finders, once every box has been typed into and emptied again, find every record, blank texts and all.
#include "jobs/find_job.h"
#include "purchasing/forms/order_forms.h"
#include "quality/forms/ncr_forms.h"
#include "quality/ncr_rules.h"
#include "quotations/forms/quote_forms.h"
#include "shipping/forms/shipping_forms.h"
#include "support/form_test.h"

namespace qv {
namespace {

// Checks that an emptied search box puts no condition on the search. For six finders the test
// fills the store with two records, one with texts and one with blanks, then types into and clears
// the boxes under three ways of matching. listed() reads the results of the five finders that show
// a list, while steppedThrough() calls the NCR finder again and again from the record last found.
// Both go through typeAndEmpty(), and both return the keys found, so the test can count them
// alike.
struct Finders : FormTest {
    struct Finding {
        QString form;
        /// What each box is given before it is emptied.
        std::vector<std::pair<QString, Value>> boxes;
        /// Boxes with a Starts / Ends / Contains choice beside them.
        QStringList criteria;
        /// The results' column that tells the records apart; the NCR finder has no results.
        QString key;
        /// Opens the finder; none for the NCR finder.
        std::function<void()> opens;
    };

    /// Each box in turn, the criteria under the given choice.
    void typeAndEmpty(const Finding& finding, const QString& match)
    {
        // Makes sure the right finder is in front before its boxes are looked up by name.
        user.in(finding.form);
        // The second type() clears what the first one entered, so the box has been changed but
        // ends up empty.
        for (const auto& [box, entry] : finding.boxes)
            user.type(box, entry).type(box, "");
        // The choice is made before the text, so the condition is built and then emptied under
        // that way of matching. The choice itself stays set when the search runs.
        for (const QString& box : finding.criteria)
            user.choose("Match " + box, match).type(box, "X").type(box, "");
    }

    /// Those in the finder's list after a search forwards.
    QStringList listed(const Finding& finding, const QString& match)
    {
        // The finder is opened anew for each way of matching, so no choice is carried over from
        // the search before.
        finding.opens();
        typeAndEmpty(finding, match);
        user.press("Search From First");
        // The column has to be read before the escape, which closes the finder and its grid.
        const auto keys = user.grid().column(finding.key);
        user.escape();
        return {keys.begin(), keys.end()};
    }

    /// The NCR finder stops at the first that passes; searching on from it finds the next.
    QStringList steppedThrough(const Finding& finding, const QString& match)
    {
        QStringList found;
        std::optional<QrnNcr> current;
        // Two records need three rounds: two that find and a third that reports none. The limit of
        // five ends the loop if the finder keeps returning the same record, and the count is then
        // 5 instead of 2.
        for (int round = 0; round < 5; ++round) {
            std::optional<QrnNcr> chosen;
            // The finder's answer is put into this round's own variable, while current still holds
            // the record to search on from. In the first round current is empty.
            user.opens([&] { chosen = findNcr(app, QrnNcr::byKey(), current); });
            typeAndEmpty(finding, match);
            user.press(current ? "Search From Current Record" : "Search From First Record");
            // A finder that is still open has found nothing more. Its error is acknowledged and
            // the form escaped, and the loop ends before chosen is read.
            if (!user.isDone()) {
                user.sees("Cannot Locate Any NCRs", "Error").escape();
                break;
            }
            // value() throws if the finder closed without a record, so a false finish fails the
            // test and isn't counted.
            found << chosen.value().ncrNo.trimmed();
            // Moves the starting point on; without it the next round would search from the first
            // record again.
            current = chosen;
        }
        return found;
    }

    // Members are made in the order they are declared, so the companies have to stand before the
    // jobs that are raised for them.
    QrnNm acme = addCompany("ACME");
    QrnNm bolt = addCompany("BOLT");
    QrnNm steel = addCompany("STEEL", "S");
    /// The first record of each kind has texts where the second has none.
    QrnJob filled = addJob(acme, [](QrnJob& job) { job.quoteNo = no(5); });
    // Its order number is cleared as well, so the Customer P.O. box has a blank text to deal with.
    QrnJob bare = addJob(bolt, [](QrnJob& job) { job.custPo = {}; });
    // These lists are handed to the finders as the place for their answer. The test doesn't look
    // at them, but reads the finder's grid.
    std::vector<QrnJob> jobs;
    std::vector<QrnQuote> quotes;
    std::vector<QrnOrder> orders;
    std::vector<QrnCbill> invoices;
};

TEST_F(Finders, ABoxTypedIntoAndEmptiedAgainLeavesNoRecordOut)
{
    // The first job's item has the texts and the serial that the criteria ask about; the bare
    // job's item is added without them.
    addIds(addItem(filled, 1, 1, [](QrnItem& item) { item.notes = "Bolt", item.matlSpec = "EN8", item.size = "M8"; }),
           {"S-1"});
    addItem(bare, 1, 1, [](QrnItem& item) { item.clientDrg = {}; });
    addQuote(acme, [](QrnQuote& quote) { quote.descrip = "ENQ-1"; });
    addQuote(bolt);
    addOrder(steel, filled);
    addOrder(steel, bare);
    for (const QrnJob& job : {filled, bare}) {
        // The number is worked out from the invoices already in the store, so each invoice must be
        // inserted before the next is numbered. The customer's order number is copied from the
        // job, which leaves the second invoice's blank.
        QrnCbill invoice{.billNo = nextNumber(store(), &QrnCbill::billNo),
                         .nameRef = job.nameRef,
                         .dateRaised = today,
                         .custPo = job.custPo};
        invoice.setJob(job.job());
        store().insert(invoice);
    }
    store().insert(QrnNcr{.ncrNo = no(1),
                          .nameRef = acme.nameRef,
                          .clientDrg = "PART-1",
                          .ncrDetls = "Oversize",
                          .ncrType = ncrType::report,
                          .cActionNo = no(3),
                          .custNcr = "C-1"});
    // Has neither customer, drawing, details nor corrective action, so a condition left behind by
    // any of those boxes could drop it.
    store().insert(QrnNcr{.ncrNo = no(2), .ncrType = ncrType::report});

    // Shared by the two finders that look for jobs. The entries need not match both records, since
    // they are gone before the search starts.
    const std::vector<std::pair<QString, Value>> onTheJob{{"From Customer", "ACME"}, {"Work Order No.", "1"},
                                                          {"Customer P.O.", "PO"},   {"Quote No.", "5"},
                                                          {"From", today},           {"To", today}};
    const QStringList onTheItem{"Has an Item Described", "Has an Item With Part / Dwg No.", "Has an Item With Matl.",
                                "Has an Item With Size"};
    // Each entry gives the form, its boxes, its criteria, the column to read and the way to open
    // it. A new finder with a results list needs all five; a criterion must be named exactly as
    // its box, as the name of its choice is made from it.
    const Finding findings[] = {
        {"FINDJOB", onTheJob,
         onTheItem + QStringList{"Has an Item with Serial", "Has an Item with Trace", "Has an Item with Log"}, "W.O.N.",
         [this] { user.opens([this] { findJob(app, jobs); }); }},
        {"FINDQUOTEPOSS", onTheJob, onTheItem + QStringList{"Has an Item With Serial No."}, "W.O.N.",
         [this] { user.opens([this] { findQuotePoss(app, jobs); }); }},
        {"FINDQUOTE",
         {{"For Customer", "ACME"}, {"Quote No.", "1"}},
         {"Has a Cust. Enquiry Ref.", "Has an Item With Part / Drawing No.", "Has an Item Described"},
         "Quote No.",
         [this] { user.opens([this] { findQuote(app, quotes); }); }},
        {"FINDORDER",
         {{"From Supplier", "STEEL"}, {"Purchase Order No.", "1"}},
         {"Has an Item Described", "Has a Workscope", "Has an Item With Part No.", "Has an Item With Drawing No.",
          "Has an Item With Cast / Serial No.", "Has an Item With Matl. Spec.", "Has an Item With Size"},
         "Order No.",
         [this] { user.opens([this] { findOrder(app, orders); }); }},
        {"FINDCBILL",
         {{"To Customer", "ACME"}, {"Work Order No.", "1"}, {"Customer P.O.", "PO"}, {"From", today}, {"To", today}},
         {"Has an Item Described", "Has an Item With Part / Dwg No.", "Has an Item With Serial No."},
         "C.Invoice No.",
         [this] { user.opens([this] { findCbill(app, invoices); }); }},
        {"FINDNCR",
         {{"For Customer", "ACME"},
          {"Type (N/C)", "N"},
          {"NCR / Corrective Action Request No.", "1"},
          {"Corrective Action No.", "3"},
          {"Customer NCR No.", "C"}},
         {"Has an Details with", "Has a reference to Part / Drawing No."},
         {},
         {}},
    };
    // Six finders under three choices make eighteen searches, each of which must find both
    // records. A condition that blank texts fail would bring a count down to 1.
    for (const Finding& finding : findings)
        for (const QString match : {"Starts", "Ends", "Contains"}) {
            // An empty opens marks the finder without a list, which has to be stepped through.
            const QStringList found = finding.opens ? listed(finding, match) : steppedThrough(finding, match);
            // The message names the form, the choice and the keys found, which shows which of the
            // two was lost.
            EXPECT_EQ(found.size(), 2) << (finding.form + " " + match + ": " + found.join(", ")).toStdString();
        }
}

} // namespace
} // namespace qv
