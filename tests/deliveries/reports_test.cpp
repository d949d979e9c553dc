// What the deliveries report and the late reports take and count.
#include "deliveries/deliveries.h"
#include "deliveries/delivery_reports.h"
#include "support/form_test.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Checks which deliveries and items the reports take, and how they add up values, quantities and
// jobs. Items are made with itemDue, and each call of send puts a quantity on a new note of its
// own, so note numbers follow the order of the calls. Most checks read the rows and totals of a
// printout directly through listed, and the rest go through the forms and their previews. All
// dates are set relative to today, which is 15 May 2024 here, with due ten days earlier.
struct DeliveryReports : FormTest {
    QrnItem itemDue(const QrnJob& job, Date required, const Decimal& qty)
    {
        return addItem(job, qty, 10, [&](QrnItem& item) {
            item.dateReqd = required;
            item.notes = "Spacer ring";
        });
    }
    void send(const QrnItem& item, const Decimal& qty, Date on)
    {
        const auto job = store().get<QrnJob>(item.job());
        auto line = addDeliveryLine(addDelivery(job, [&](QrnDesp& note) { note.dateRaised = on; }), item, qty);
        change(line, [&](QrnDitem& row) { row.notes = item.notes; });
        // The item's delivered quantity has to be raised separately, because the reports compare
        // it with the quantity ordered.
        store().update(item, [&](QrnItem& row) { row.delivered += qty; });
    }
    /// The named values of each row, with "/" between them.
    static QStringList listed(const ReportRows& rows, const QStringList& names)
    {
        QStringList lines;
        for (const NamedValues& row : rows) {
            QStringList cells;
            // Values are trimmed, as numbers may be padded. A value that a row lacks leaves its
            // place empty, as in "ACME/001/" for an item without a delivery.
            for (const QString& name : names)
                cells << row.value(name).shown().trimmed();
            lines << cells.join('/');
        }
        return lines;
    }

    QrnNm acme = addCompany("ACME");
    QrnNm borg = addCompany("BORG");
    Date due = today - 10;
};

TEST_F(DeliveryReports, AnItemsValueCountsOnceWhenItIsAllDelivered)
{
    const QrnItem whole = itemDue(addJob(borg), due, 4);
    // The item of 4 goes out in two parts, the second on a note without a date. Such a note is
    // still taken by a report for a period.
    send(whole, 1, today);
    send(whole, 3, Date());
    send(itemDue(addJob(acme), due, 4), 1, today);
    send(itemDue(addJob(acme), due, 1), 1, today - 30);
    send(itemDue(addJob(store().get<QrnNm>(ownCompany)), due, 2), 2, today);
    const auto found = [this](DeliverySelection selection) {
        selection.raised = Period::latestMonth(today);
        const Printout printout = deliveriesPrintout(store(), selection, {});
        // The totals are passed as a list of one row, so first() is the whole result.
        return listed(printout.rows, {"DESPNO"}).join(',') + ' ' +
               listed({printout.values}, {"TOTALVALUE", "NOVALUE"}).first();
    };
    // Note 4 lies before 1 May and note 5 is for the own company, so both are left out. The item
    // of 4 at 10 counts once, as 40, although two notes carry it. Note 3 delivers 1 of 4, so it
    // adds no value and is counted in NOVALUE.
    EXPECT_EQ(found({}), "3,1,2 40.0000/1");
    // With stock notes let in, note 5 adds 2 at 10, which makes 60.
    EXPECT_EQ(found({.exclStock = false}), "3,1,2,5 60.0000/1");
    // Once a customer is given, the job's prefix does not matter: XXX still finds BORG's job 1.
    // The order number matches by a part of it, but capitals count, so "po" finds nothing.
    EXPECT_EQ(found({.customer = "BORG", .job = {"XXX", no(1)}, .custPo = "PO"}), "1,2 40.0000/0");
    EXPECT_EQ(found({.custPo = "po"}), " 0/0");

    user.opens([this] { deliveriesReport(app); });
    EXPECT_THAT(user.press("Preview").readsPreview(), AllOf(HasSubstr("40.00"), Not(HasSubstr("Spacer"))));
    EXPECT_THAT(user.tick("Include Item descriptions").press("Preview").readsPreview(), HasSubstr("Spacer"));
    user.type("Work Order No.", "9").press("Preview").sees("Nothing To Report", "Nothing Extracted");
}

TEST_F(DeliveryReports, TheRulesOfLateness)
{
    // Up to the 9th the latest month is the whole month before, and from the 10th it is the
    // current month so far.
    EXPECT_EQ(Period::latestMonth({2024, 3, 9}).shown(), "01/02/2024 to 29/02/2024");
    EXPECT_EQ(Period::latestMonth({2024, 3, 10}).shown(), "01/03/2024 to 10/03/2024");
    const struct {
        bool allowExtra;
        Date required, lastOnTime;
    } cases[] = {{true, due, due + 3}, {false, due, due}, {true, Date(), today - 365}};
    // Each date is tested on its last day in time and on the day after. The allowance is 3 days,
    // and an item without a required date becomes late when sent less than 365 days ago.
    for (const auto& each : cases) {
        const LateSelection selection{.today = today, .allowExtra = each.allowExtra};
        EXPECT_FALSE(selection.isLate(each.required, each.lastOnTime));
        EXPECT_TRUE(selection.isLate(each.required, each.lastOnTime + 1));
    }
    // The allowance applies by default: 3 days past the date is not yet overdue, 4 days is. A
    // missing date counts as overdue.
    EXPECT_FALSE(LateSelection{today}.isOverdue(today - 3));
    EXPECT_TRUE(LateSelection{today}.isOverdue(today - 4));
    EXPECT_TRUE(LateSelection{today}.isOverdue(Date()));
}

TEST_F(DeliveryReports, QuantitiesAndJobsAreCountedDifferently)
{
    const QrnItem twiceLate = itemDue(addJob(borg), due, 5);
    // The notes are made against their order in time, so the rows for BORG show sorting by date:
    // note 2 comes before note 1.
    send(twiceLate, 2, due + 8);
    send(twiceLate, 3, due + 5);
    const QrnJob mixed = addJob(acme);
    itemDue(mixed, due + 1, 7);
    send(itemDue(mixed, due, 1), 1, today);
    send(itemDue(addJob(acme), due, 10), 4, due);
    // Neither this job, with status S, nor the item due tomorrow may reach the totals. Their 100s
    // would show at once if they did.
    itemDue(addJob(acme, [](QrnJob& job) { job.status = "S"; }), due, 100);
    itemDue(addJob(acme), today + 1, 100);

    const Printout items = lateItemsPrintout(store(), {today}, {}, {});
    EXPECT_THAT(listed(items.rows, {"NAMEREF", "ITEMNO", "DESPNO"}),
                ElementsAre("ACME/001/", "ACME/002/3", "BORG/001/2", "BORG/001/1"));
    // The total is 5 + 7 + 1 + 10 = 23. Late are the 2 + 3 of BORG and the 1 on note 3.
    // Undelivered are the 7 and the 6 still owed of the 10, though that last item has no row.
    EXPECT_THAT(listed({items.values}, {"TOTALITEMS", "LATEITEMS", "UNDELIVERED"}), ElementsAre("23.00/6.00/13.00"));
    const Printout jobs = lateJobsPrintout(store(), {today}, {}, {});
    // A job has one row, with the latest date required among its items and its latest delivery: 6
    // May for the mixed job, and note 1 of 13 May for BORG.
    EXPECT_THAT(listed(jobs.rows, {"NAMEREF", "DATEREQD", "DESPNO"}),
                ElementsAre("ACME/06/05/2024/3", "BORG/05/05/2024/1"));
    EXPECT_THAT(listed({jobs.values}, {"TOTALJOBS", "LATEJOBS", "UNDELIVERED"}), ElementsAre("3/1/1"));
    // Without a prefix, number 1 finds a job of each customer. With BOR it finds one.
    EXPECT_EQ(lateJobsPrintout(store(), {today}, {"", no(1)}, {}).rows.size(), 2u);
    EXPECT_EQ(lateJobsPrintout(store(), {today}, {"BOR", no(1)}, {}).rows.size(), 1u);

    // The percentage joins late and undelivered: (6 + 13) of 23 is 82.6, and (1 + 1) of 3 jobs is
    // 66.7.
    for (const auto& [report, percentage] :
         {std::pair(&lateDeliveriesReport, "82.6"), std::pair(&lateJobDeliveriesReport, "66.7")}) {
        user.opens([&] { report(app); });
        EXPECT_THAT(user.press("Preview").readsPreview(), AllOf(HasSubstr("BORG Ltd"), HasSubstr(percentage)));
        EXPECT_THAT(user.tick("Print Summary Only").press("Preview").readsPreview(),
                    AllOf(Not(HasSubstr("BORG")), HasSubstr(percentage)));
        user.escape();
    }
}

TEST_F(DeliveryReports, CustomersAreChosenFromTheList)
{
    itemDue(addJob(addCompany("CORE", "B")), due, 1);
    const auto chosen = [this] { return user.reads("Chosen").simplified(); };
    user.opens([this] { lateDeliveriesReport(app); }).press("Add >");
    EXPECT_EQ(chosen(), "");
    // Adding a customer moves the list on to the next, so a second press takes BORG.
    user.choose("For Customer", "ACME").press("Add >").press("Add >").tick("Print Summary Only");
    EXPECT_EQ(chosen(), "ACME BORG");
    // CORE has the one item due, so a report for ACME and BORG finds nothing.
    user.press("Preview").sees("Nothing To Report").press("All >>").choose("For Customer", "BORG").press("< Delete");
    EXPECT_THAT(chosen().toStdString(), testing::StartsWith("ACME CORE"));
    user.press("<< None").doubleClick("For Customer");
    EXPECT_EQ(chosen(), "BORG");
    // BORG was added by the first double click, so this one adds CORE. Its single item is
    // undelivered, which gives 100.0.
    EXPECT_THAT(user.doubleClick("For Customer").press("Preview").readsPreview(), HasSubstr("100.0"));
}

} // namespace
} // namespace qv
