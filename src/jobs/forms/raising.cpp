// The three ways of raising a job: by hand, from quotations, and as a copy of earlier jobs.
#include "jobs/copying.h"
#include "jobs/forms/job_forms.h"
#include "jobs/pickers.h"
#include "platform/forms/prompts.h"
#include "quotations/assistants.h"

namespace qv {

void raiseByHand(App& app, const JobLinks& links, const CompanyRef& customer, const ShowJob& show)
{
    // Without a job there is nothing to hang an item on, so an abandoned form ends the whole
    // action.
    if (const auto job = addJob(app, customer)) {
        show(*job);
        addJItem(app, links, *job);
    }
}

void raiseFromQuotations(App& app, const ShowJob& show)
{
    std::optional<QrnJob> job;
    takeFromQuotations(app, [&](const QrnQuote& quote) {
        // Only the first quotation raises a job. With three quotations the second and third add
        // their items to that same job, which is why it lives outside the callback.
        if (!job)
            show(job.emplace(raiseFromQuote(app, quote)));
        addQuotedItems(app.store(), *job, jobWiz(app, quote.quoteNo));
        show(*job);
    });
    if (job)
        editJob(app, *job);
}

void copyJobs(App& app, const QrnJob& start, const ShowJob& show)
{
    std::optional<QrnJob> job;
    JobToCopy last{start, false};
    repeatWhileWanted("Add more items from existing jobs", "Add More Items?", [&] {
        const auto picked = pickJobToCopy(app, start.nameRef, last.job.job(), last.copyComments);
        // The job picked becomes the starting point of the next round, along with its tick. A
        // cancelled round resets both, and the next one starts from a blank key.
        last = picked.value_or(JobToCopy{{}, false});
        if (!picked)
            return;
        if (!job)
            show(job.emplace(raiseAsCopy(app, last.job, last.copyComments)));
        addCopiedItems(app.store(), *job, jobWiz2(app, last.job.job()), last.copyComments);
        show(*job);
    });
    if (job)
        editJob(app, *job);
}

} // namespace qv
