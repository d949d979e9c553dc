// "Move Job Between Customers". Only customers without a prefix share a series in which the job keeps its number.
#include "jobs/job_reports.h"
#include "library/selection.h"

namespace qv {
namespace {

struct JobMove {
    JobKey job;
    CompanyRef to;

    void requireCustomer(Store& store) const
    {
        const auto type = to.isBlank() ? Text<1>() : store.get<QrnNm>(to).compType;
        if (type != "C" && type != "B")
            refuseAt(to, "You must complete a new Customer Reference");
    }

    QrnJob requireJob(Store& store) const
    {
        const auto found = store.find<QrnJob>(job);
        if (!found)
            refuseAt(job.jobNo, "The specified job does not exist : " + job.jobNo);
        return *found;
    }

    /// The job's invoices, credit notes and delivery notes go with it.
    void carryOut(Store& store) const
    {
        const auto handOver = [this](auto& row) { row.nameRef = to; };
        store.write([&] {
            requireCustomer(store);
            store.update(requireJob(store), handOver);
            store.updateAll(QrnBill::byJob(job), handOver);
            store.updateAll(QrnDesp::byJob(job), handOver);
        });
    }
};

class MoveJob : public AppForm {
public:
    explicit MoveJob(App& running) : AppForm(running, "CHANGJOB", "Move Job Between Customers")
    {
        const auto isOpen = [this] { return boxesOpen; };
        layOut(
            messageLine(*this, message),
            Fields{Row{customerBox(*this, "From Customer", from).onLeave([this] { fromLeft(); }),
                       display({}, move.job.prefix).named("From Prefix")},
                   text("Work Order No.", move.job.jobNo).rightAligned().enabledWhen(isOpen).onLeave([this] {
                       toJobNo = move.job.jobNo;
                   }),
                   Row{customerBox(*this, "To Customer", move.to).enabledWhen(isOpen).onChange([this] { toChanged(); }),
                       display({}, toPrefix).named("To Prefix")},
                   display("To Work Order No.", toJobNo)},
            Buttons{primary("Move Job Now", [this] { moveNow(); }).enabledWhen([this] { return canMove; }), quit()});
    }

private:
    void fromLeft()
    {
        move.job.prefix = store().get<QrnNm>(from).prefix;
        boxesOpen = move.job.prefix.isBlank();
    }

    void toChanged()
    {
        toPrefix = store().get<QrnNm>(move.to).prefix;
        boxesOpen = canMove = toPrefix.isBlank();
    }

    void moveNow()
    {
        require(move.job.jobNo, "You must complete a W.O.N. to change");
        move.requireCustomer(store());
        require(from, "You must complete an existing Customer Reference");
        const QrnJob job = move.requireJob(store());
        if (!confirm("Change Customer for Job: " + job.jobNo + "\n\nFROM : " + job.nameRef + "\nTO : " + move.to))
            return;
        move.carryOut(store());
        inform("Done", "Changed");
    }

    const QString message = "Enter Details to Change Job";
    CompanyRef from;
    JobMove move;
    JobPrefix toPrefix;
    DocumentNo toJobNo;
    bool boxesOpen = true;
    bool canMove = false;
};

} // namespace

void moveJobBetweenCustomers(App& app)
{
    MoveJob(app).run();
}

} // namespace qv
