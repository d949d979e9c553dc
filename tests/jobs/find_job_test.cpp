/*
 * Checks the search for jobs at two levels: the search itself, run straight on the store, and the
 * forms that let a user start it, stop it and choose a result. The direct tests fill in criteria,
 * run the search forwards and backwards and compare the job numbers, with enough rows to span
 * several batches. The form tests share the list of found jobs, which outlives a form and is
 * offered again by the next one. Between batches the search calls back, which is where tests alter
 * the store or press a button.
 */
#include "jobs/find_job.h"

#include "jobs/job_search.h"
#include "support/form_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

class FindJobTest : public FormTest {
protected:
    // Both finders take the same list by way of this fixture, so a second call to open starts from
    // what the first one found. chosen is set when the finder returns, and is empty if the user
    // left without choosing.
    void open(decltype(findJob) finder = findJob)
    {
        user.opens([this, finder] { chosen = finder(app, found); });
    }

    /// The jobs found in each direction, both in key order.
    QString search(const std::function<void(JobCriteria&)>& fill)
    {
        FindCriteria sought;
        JobCriteria criteria(sought);
        fill(criteria);
        QStringList directions;
        for (const bool backwards : {false, true}) {
            std::vector<QrnJob> jobs;
            // Returning true from the callback lets the search go on to its end.
            runSearch(store(), jobSearch(store(), criteria, backwards), jobs, [](qint64) { return true; });
            QStringList numbers;
            // A backward search meets the last job first, so its results are put in at the front
            // to give key order again.
            for (const QrnJob& job : jobs)
                numbers.insert(backwards ? 0 : numbers.size(), job.job().shown());
            directions << numbers.join(' ');
        }
        // When both directions agree, one list is left, such as "ACM1 NEW1"; when they differ the
        // result reads "forwards | backwards".
        directions.removeDuplicates();
        return directions.join(" | ");
    }

    QrnNm acme = addCompany("ACME");
    std::vector<QrnJob> found;
    std::optional<QrnJob> chosen;
};

TEST_F(FindJobTest, CriteriaOnTheJobItsItemsAndTheirIdentifiers)
{
    // ACM1 has no date raised and two items: a bolt of size M8 with a serial number, and a nut of
    // size M10 with a trace number. The line break after "Hex bolt" must not stop a match at the
    // end of the text.
    const QrnJob first = addJob(acme, [](auto& job) { job.quoteNo = no(57), job.dateRaised = {}; });
    addIds(addItem(first, 1, 1, [](auto& item) { item.notes = "Hex bolt\r\n", item.size = "M8"; }), {"SN-1"});
    addIds(addItem(first, 1, 1, [](auto& item) { item.notes = "Nut", item.size = "M10"; }), {"T-9"}, idType::trace);
    // The same customer's next job now becomes NEW1. It has T-9 as a serial number, where ACM1 has
    // it as a trace number, so a search by serial number finds just NEW1.
    change(acme, [](QrnNm& company) { company.prefix = "NEW"; });
    addIds(addItem(addJob(acme), 1, 1, [](auto& item) { item.notes = "Bolt head", item.size = "M10"; }), {"T-9"});
    addJob(addCompany("ACME2", "C", [](auto& company) { company.prefix = ""; }), [](auto& job) { job.custPo = "X"; });

    // Description and size must match on the same item: ACM1 has a bolt and an M10, but not an M10
    // bolt. Identifiers may sit on different items of the job, as SN-1 and T-9 do. Descriptions
    // ignore case, the customer's order number does not. A prefix with a job number says where to
    // start, so the two directions can differ; a prefix without one does not narrow the customer's
    // jobs. A log number is ignored while byTraceAndLog is off.
    const std::pair<std::function<void(JobCriteria&)>, const char*> cases[] = {
        {[](auto&) {}, "1 ACM1 NEW1"},
        {[](auto& by) { by.sought.nameRef = "ACME", by.sought.prefix = "ZZ"; }, "ACM1 NEW1"},
        {[](auto& by) { by.sought.nameRef = "AC"; }, "ACM1 NEW1 1"},
        {[](auto& by) { by.sought.jobNo = no(1); }, "1 ACM1 NEW1 | 1"},
        {[](auto& by) { by.sought.nameRef = "ACME", by.sought.prefix = "NEW", by.sought.jobNo = no(1); },
         "NEW1 | ACM1 NEW1"},
        {[](auto& by) { by.sought.quoteNo = "57"; }, "ACM1"},
        {[](auto& by) { by.sought.custPo = "PO-"; }, "ACM1 NEW1"},
        {[](auto& by) { by.sought.custPo = "po-"; }, ""},
        {[](auto& by) { by.sought.dateRaised = today; }, "1 NEW1"},
        {[](auto& by) { by.sought.desc = "BOLT", by.description.where = Match::Ends; }, "ACM1"},
        {[](auto& by) { by.sought.desc = "BOLT", by.sought.size = "M10"; }, "NEW1"},
        {[](auto& by) { by.sought.idDesc = "T-9"; }, "NEW1"},
        {[](auto& by) { by.sought.idDesc = "SN", by.sought.traceNo = "9", by.sought.desc = "NUT"; }, "ACM1"},
        {[](auto& by) { by.sought.logNo = "9", by.byTraceAndLog = false; }, "1 ACM1 NEW1"},
    };
    // The case number in a failure message counts from 0.
    for (int at = 0; const auto& [fill, expected] : cases)
        EXPECT_EQ(search(fill), expected) << "case " << at++;
}

TEST_F(FindJobTest, NoJobIsMissedOrRepeatedWhereBatchesMeet)
{
    store().write([&] {
        for (int number = 1; number <= 1100; ++number) {
            const QrnJob job = addJob(acme);
            // With batches of 500, jobs 500 and 501 lie on either side of the first join going
            // forwards, 601 and 600 going backwards from 1100. Two matching items on each job
            // would show up a job listed twice.
            if (std::set{1, 500, 501, 600, 601, 1100}.contains(number))
                for (int item = 0; item < 2; ++item)
                    addItem(job, 1, 1, [](auto& row) { row.notes = "Flange"; });
        }
    });
    EXPECT_EQ(search([](auto& by) { by.sought.desc = "FLANGE"; }), "ACM1 ACM500 ACM501 ACM600 ACM601 ACM1100");
}

// While the search is between batches, another workstation gives two jobs an item that it seeks: the one still
// ahead of the search is met, the one it has passed is not visited again.
TEST_F(FindJobTest, MeetsAJobAheadThatGainsAnItemMeanwhile)
{
    std::vector<QrnJob> jobs;
    store().write([&] {
        for (int number = 1; number <= 1500; ++number)
            jobs.push_back(addJob(acme));
    });
    Store& there = otherWorkstation().store();
    int round = 0;
    for (const bool byId : {false, true}) {
        for (const bool backwards : {false, true}) {
            // A new word each round keeps the items left by earlier rounds from matching.
            const QString word = "MARK" + QString::number(++round);
            const auto addThere = [&](int number) {
                QrnItem item;
                // Job 750 gets an item in each of the four rounds, so the round also serves as the
                // item number to keep the keys apart. Job numbers start at 1 and positions in jobs
                // at 0.
                item.setItem({jobs[number - 1].job(), ItemNo::of(round)});
                item.notes = byId ? "Spacer" : word;
                there.insert(item);
                if (byId) {
                    QrnIds id{.idType = idType::serial, .idNo = runningNo(1), .idDesc = word};
                    id.setItem(item.item());
                    there.insert(id);
                }
            };
            // Job 750 has its item before the search starts and is met in either direction.
            addThere(750);
            FindCriteria sought{.desc = byId ? "" : word, .idDesc = byId ? word : ""};
            const JobCriteria criteria(sought);
            std::vector<QrnJob> met;
            runSearch(store(), jobSearch(store(), criteria, backwards), met, [&](qint64 examined) {
                // After 500 jobs a forward search has passed 1 to 500, so 1200 is still ahead and
                // 100 is behind. A backward one has passed 1500 to 1001, so 300 is ahead and 1400
                // is behind.
                if (examined == 500)
                    for (const int number : backwards ? std::array{300, 1400} : std::array{1200, 100})
                        addThere(number);
                return true;
            });
            QStringList numbers;
            for (const QrnJob& job : met)
                numbers << job.job().shown();
            EXPECT_EQ(numbers.join(' '), QString(backwards ? "ACM750 ACM300" : "ACM750 ACM1200"))
                << (byId ? "by serial number" : "by item text") << (backwards ? ", backwards" : ", forwards");
        }
    }
}

// Items are stored as they come, so their record order is not that of the jobs.
TEST_F(FindJobTest, JobsComeInTheirOwnOrderWhateverTheOrderOfTheirItems)
{
    const QrnNm beta = addCompany("BETA");
    std::vector<QrnJob> jobs;
    store().write([&] {
        for (int number = 1; number <= 1200; ++number)
            jobs.push_back(addJob(number % 2 ? acme : beta));
        // Adds items from the last job to the first, so their record order runs against the order
        // of the jobs. Where the position divides by both 3 and 5, as at 15, the job has two
        // matching items but must be listed once.
        for (int at = 1199; at >= 0; --at) {
            const QrnItem item =
                addItem(jobs[at], 1, 1, [&](auto& row) { row.notes = at % 3 ? "Spacer" : "Weld neck FLANGE"; });
            if (at % 5 == 0)
                addItem(jobs[at], 1, 1, [](auto& row) { row.notes = "Flange"; });
            if (at % 7 == 0)
                addIds(item, {"SN-" + QString::number(at)});
        }
        // This item belongs to a job that is not stored, and the search must pass over it.
        addItem(QrnJob{.prefix = "ACM", .jobNo = no(9999)}, 1, 1, [](auto& row) { row.notes = "Flange"; });
    });
    /// In key order, as each search gives them.
    const auto jobsWhere = [&](const std::function<bool(qsizetype)>& added) {
        // Goes through the stored jobs in key order and uses recNo to find the position at which
        // each was added, which is what the rules for its items were based on.
        QStringList numbers;
        for (const QrnJob& job : store().rows(QrnJob::byKey()))
            if (added(std::ranges::find(jobs, job.recNo, &QrnJob::recNo) - jobs.begin()))
                numbers << job.job().shown();
        return numbers;
    };
    const QStringList flanged = jobsWhere([](qsizetype at) { return at % 3 == 0 || at % 5 == 0; });
    // Of 1200 positions 400 divide by 3, 240 by 5 and 80 by both, so 400 + 240 - 80 = 560 jobs
    // match, more than one batch of 500.
    ASSERT_GT(flanged.size(), 500);
    EXPECT_EQ(search([](auto& by) { by.sought.desc = "flange"; }), flanged.join(' '));
    // The job number keeps the search to jobs numbered 11, and the prefix says where among them to
    // start: ACM11 and then BET11 going forwards, ACM11 alone going backwards.
    EXPECT_EQ(search([](auto& by) { by.sought.desc = "flange", by.sought.prefix = "ACM", by.sought.jobNo = no(11); }),
              "ACM11 BET11 | ACM11");
    EXPECT_EQ(search([](auto& by) { by.sought.idDesc = "sn-"; }),
              jobsWhere([](qsizetype at) { return at % 7 == 0; }).join(' '));

    // The items are scanned in batches, and the form answers between them.
    open();
    user.in("FINDJOB").type("Has an Item Described", "flange");
    // The press on Stop Searching is arranged first, because it has to happen while the search
    // started after it is running.
    user.pressWhileWorking("Stop Searching").press("Search From First Job Forwards");
    EXPECT_EQ(user.grid().rowCount(), 0);
}

TEST_F(FindJobTest, FindsBySerialNumberAndOffersTheSameAgain)
{
    for (const char* serial : {"SN-100", "OTHER", "SN-101"})
        addIds(addItem(addJob(acme)), {serial});
    open();
    EXPECT_FALSE(user.in("FINDJOB").canUse("Select Job"));
    user.type("From Customer", "ac")
        .type("Has an Item with Serial", "sn-")
        .choose("Match Has an Item with Serial", "Starts");
    EXPECT_EQ(user.reads("Prefix"), "ACM");
    // The grid shows the jobs in ascending order although the search ran backwards.
    user.press("Search From Last Job Backwards");
    EXPECT_THAT(user.grid().column("W.O.N."), ElementsAre("ACM1", "ACM3"));
    EXPECT_FALSE(user.has("Stop Searching"));
    user.grid().select("ACM1").doubleClick();
    EXPECT_EQ(chosen.value().jobNo, no(1));

    // The list of found jobs is kept, so the next form still offers a job that has gone from the
    // store and has to refuse it when it is selected.
    store().erase(found.back());
    open(findQuotePoss);
    // The serial number typed before comes back in capitals, but the way of matching is Contains
    // again, not the Starts chosen earlier.
    EXPECT_EQ(user.in("FINDQUOTEPOSS").reads("Has an Item With Serial No."), "SN-");
    EXPECT_EQ(user.reads("Match Has an Item With Serial No."), "Contains");
    user.press("Select Job").sees("no longer exists").escape();
    EXPECT_FALSE(chosen);
}

TEST_F(FindJobTest, StopAndQuitEndTheSearch)
{
    addJob(acme);
    open();
    user.pressWhileWorking("Stop Searching").press("Search From First Job Forwards");
    EXPECT_EQ(user.grid().rowCount(), 0);
    // Stopping leaves the form open for another search, whereas Quit during a search ends both the
    // search and the form.
    user.pressWhileWorking("Quit").press("Search From First Job Forwards");
    EXPECT_TRUE(user.isDone());
    EXPECT_TRUE(found.empty());
}

} // namespace
} // namespace qv
