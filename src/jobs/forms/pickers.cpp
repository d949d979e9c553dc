// The two job pickers and the job item picker.
#include "jobs/pickers.h"

#include "library/colours.h"
#include "library/dialogs.h"

namespace qv {
namespace {

/// Every job in customer order, of which only the given customer's (if one is given) can be chosen.
class CustomerJobs : public Picker<QrnJob> {
public:
    CustomerJobs(App& running, const QString& name, const QString& title, const CompanyRef& only, Rgb shade)
        : Picker(running, name, title), customer(only)
    {
        // A blank customer makes each job selectable. The colouring below asks this same test, so
        // shading and selectability cannot drift apart.
        selectable = [this](const QrnJob& job) { return customer.isBlank() || job.nameRef == customer; };
        rows.over(store(), QrnJob::byCustomer());
        rows.colouredBy([this, shade](const QrnJob& job) { return selectable(job) ? colour::white : shade; });
        rows.column("Customer", &QrnJob::nameRef).width(14);
        rows.column("W.O.N.", [](const QrnJob& job) { return job.job().shown(); }).width(14);
        rows.lines(14);
    }

protected:
    void activated() override { focus(rows); }

    CompanyRef customer;
};

class JobPicker : public CustomerJobs {
public:
    JobPicker(App& running, const CompanyRef& only)
        : CustomerJobs(running, "JOBPICKER", "Job List", only, {192, 192, 192})
    {
        layOut(heading("Job List"),
               Row{display("Customer", customer), display("Work Order No.", rows.shows(&QrnJob::prefix)).width(3),
                   display({}, rows.shows(&QrnJob::jobNo)).named("Job Number").width(8), Stretch()},
               rows,
               Buttons{pictureButton("first", "First", [this] { goToFirstOf(offered()); }),
                       pictureButton("last", "Last", [this] { goToFirstOf(offered().reversed()); }), Stretch(),
                       selectButton("&Select Job"), quit()});
        // Opens at the customer's latest place in the order. The range cannot be taken as filled
        // by this class itself; jobPicker() checks for a job before it builds the form.
        if (!customer.isBlank())
            rows.goTo(store().last(offered()));
    }

private:
    // The jobs that First and Last move between. The list itself still shows the other customers'
    // jobs around them.
    Range<QrnJob> offered() const { return customer.isBlank() ? QrnJob::byCustomer() : QrnJob::byCustomer(customer); }

    // Last uses this too: the first job of the reversed range is the last one of the customer. The
    // focus goes back to the list, since the button pressed has taken it.
    void goToFirstOf(const Range<QrnJob>& jobs)
    {
        rows.goTo(store().first(jobs));
        focus(rows);
    }
};

// copyBox settles two things: whether the tick box is shown at all, and its first value. Without
// it copyComments is true but unseen, and pickJob() does not read it.
class PickJob : public CustomerJobs {
public:
    PickJob(App& running, const CompanyRef& only, const JobKey& start, std::optional<bool> copyBox = {})
        : CustomerJobs(running, "PICKJOB", "Select Work Order", only, colour::rejectedGrey),
          copyComments(copyBox.value_or(true))
    {
        rows.column("Date Raised", &QrnJob::dateRaised);
        rows.column("Cust. Po.", &QrnJob::custPo).width(38);
        layOut(heading("Work Orders"), rows,
               Buttons{tick("Copy Comments/History", copyComments).shown(copyBox.has_value()), Stretch(),
                       selectButton("&Select"), quit()});
        // If there is no job to go to from the given start, the list goes to the last job of the
        // range that ends at the customer, so it still opens near that customer's place in the
        // order.
        if (!rows.goTo(store().first(QrnJob::byCustomer(customer, start))))
            rows.goTo(store().last(QrnJob::byCustomer().endingAt(customer)));
    }

    // Public because pickJobToCopy() reads the tick after the form has closed.
    bool copyComments;
};

} // namespace

std::optional<QrnJob> jobPicker(App& app, const CompanyRef& customer)
{
    // A blank customer skips the search for jobs and opens the full list. For a named one a single
    // job is enough; with none, the user is warned and the result is empty, just as when nothing
    // is picked.
    if (customer.isBlank() || app.store().any(QrnJob::byCustomer(customer)))
        return JobPicker(app, customer).run();
    warn("No Jobs For:" + customer.trimmed() + " currently on system", "No Jobs");
    return std::nullopt;
}

std::optional<QrnJob> pickJob(App& app, const CompanyRef& customer, const JobKey& start)
{
    return PickJob(app, customer, start).run();
}

std::optional<JobToCopy> pickJobToCopy(App& app, const CompanyRef& customer, const JobKey& start, bool copyComments)
{
    // A named object and not a temporary as in pickJob(), because the tick must outlive run(). If
    // no job is picked, the tick is dropped along with it.
    PickJob picker(app, customer, start, copyComments);
    const auto job = picker.run();
    return job ? std::optional(JobToCopy{*job, picker.copyComments}) : std::nullopt;
}

std::optional<QrnItem> jobItemPicker(App& app, const JobKey& job)
{
    Picker<QrnItem> picker(app, "JOBITEMPICKER", "Job Items");
    picker.blankWhenEmpty = true;
    // A reference to the picker's own list, so the columns set here are those that layOut()
    // places.
    auto& items = picker.rows;
    items.over(app.store(), QrnItem::byKey(job));
    items.column("Item No.", &QrnItem::itemNo);
    items.column("Part/Drawing No.", &QrnItem::clientDrg).width(28);
    items.column("Rev", &QrnItem::revNo);
    items.column("Notes", &QrnItem::notes).width(48);
    items.rowLines(3);
    items.lines(6);
    picker.layOut(
        picker.heading("Job Items"), items,
        Form::Buttons{endButtons(picker, items), Form::Stretch(), picker.selectButton("&Select Item"), picker.quit()});
    return picker.run();
}

} // namespace qv
