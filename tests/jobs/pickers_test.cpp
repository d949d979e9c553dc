/*
 * Opens the pickers for jobs and items and checks where they start, what they let the user choose
 * and what they return. The fixture gives three customers three jobs each, listed as ACM, BOL and
 * ZIN, and that order decides where a picker stands for a customer without jobs.
 */
#include "jobs/pickers.h"
#include "support/form_test.h"

namespace qv {
namespace {

struct JobPickers : FormTest {
    JobPickers()
    {
        for (const char* ref : {"ACME", "BOLT", "ZINC"}) {
            const QrnNm customer = addCompany(ref);
            for (int count = 0; count < 3; ++count)
                addJob(customer);
        }
    }

    std::optional<QrnJob> picked;
};

TEST_F(JobPickers, TheJobListKeepsToItsCustomer)
{
    user.opens([this] { picked = jobPicker(app, "BOLT"); }).in("JOBPICKER");
    EXPECT_EQ(user.grid().cell("W.O.N."), "BOL3");
    // Another customer's job can be visited but not chosen: its row is grey and the double click
    // leaves the picker open. First goes back to the first of BOLT's jobs.
    user.grid().select("ZIN1").doubleClick();
    EXPECT_FALSE(user.canUse("Select Job"));
    EXPECT_EQ(user.grid().colour(), (Rgb{192, 192, 192}));
    user.press("First").press("Select Job");
    EXPECT_EQ(picked.value().job().shown(), "BOL1");
}

TEST_F(JobPickers, TheJobListSaysWhenTheCustomerHasNoJobs)
{
    user.opens([this] { picked = jobPicker(app, "CAST"); }).sees("No Jobs For:CAST currently on system", "No Jobs");
    EXPECT_TRUE(user.isDone());
    EXPECT_FALSE(picked);
}

TEST_F(JobPickers, SelectWorkOrderStartsNearWhatIsWanted)
{
    // Without a start the customer's last job is current, and without a customer the start is
    // ignored. CAST has no jobs, so the list stands at BOL3, the last before its place, and
    // nothing can be selected.
    const std::vector<std::tuple<CompanyRef, JobKey, QString, bool>> cases = {
        {"BOLT", {"BOL", no(2)}, "BOL2", true},
        {"BOLT", {}, "BOL3", true},
        {"", {"BOL", no(2)}, "ACM1", true},
        {"CAST", {}, "BOL3", false},
    };
    for (const auto& [customer, start, current, selectable] : cases) {
        user.opens([this, &customer = customer, &start = start] { pickJob(app, customer, start); }).in("PICKJOB");
        EXPECT_EQ(user.grid().cell("W.O.N."), current);
        EXPECT_EQ(user.canUse("Select"), selectable);
        EXPECT_FALSE(user.has("Copy Comments/History"));
        user.escape();
    }
}

TEST_F(JobPickers, TheCopyBoxComesBackWithTheJob)
{
    std::optional<JobToCopy> source;
    user.opens([&] { source = pickJobToCopy(app, "ACME"); }).tick("Copy Comments/History", false).press("Select");
    EXPECT_EQ(source.value().job.job().shown(), "ACM3");
    EXPECT_FALSE(source.value().copyComments);
}

TEST_F(JobPickers, TheItemPickerListsOneJob)
{
    const auto jobs = all<QrnJob>();
    // Two items in the first job and one in the second, so Last must stop at 002 and not run on
    // into the next job.
    for (int place : {0, 0, 1})
        addItem(jobs[place], 1, 10, [](QrnItem& item) { item.notes = "Drive shaft\r\nEN24T"; });
    std::optional<QrnItem> item;
    user.opens([&] { item = jobItemPicker(app, jobs[0].job()); }).in("JOBITEMPICKER");
    user.press("Last").press("Select Item");
    EXPECT_EQ(item.value().item(), (ItemKey{jobs[0].job(), "002"}));
}

TEST_F(JobPickers, SelectOverAJobWithoutItemsGivesABlankItemAndQuitGivesNone)
{
    const QrnJob job = all<QrnJob>().at(0);
    std::optional<QrnItem> item;
    user.opens([&] { item = jobItemPicker(app, job.job()); }).in("JOBITEMPICKER").press("Select Item");
    EXPECT_TRUE(user.isDone());
    // Callers have to tell two outcomes apart: a value with a blank item number after Select, and
    // no value at all after Quit.
    EXPECT_TRUE(item.value().itemNo.isBlank());
    user.opens([&] { item = jobItemPicker(app, job.job()); }).escape();
    EXPECT_FALSE(item);
}

} // namespace
} // namespace qv
