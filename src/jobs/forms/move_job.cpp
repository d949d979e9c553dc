// "Move Job Between Customers". Only customers without a prefix share a series in which the job keeps its number.
#include "jobs/job_reports.h"
#include "jobs/job_rules.h"
#include "library/selection.h"

namespace qv {
namespace {

// The two customers' prefixes steer the form: boxesOpen enables the number and the target
// customer, canMove the button.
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
                       // The job keeps its number when it moves, so the target number is a plain
                       // copy for display.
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
        // A prefixed customer closes the boxes that follow, as its jobs cannot be moved here.
        boxesOpen = move.job.prefix.isBlank();
    }

    void toChanged()
    {
        toPrefix = store().get<QrnNm>(move.to).prefix;
        // Choosing a prefixed target also disables the target box itself; leaving "From Customer"
        // with an unprefixed customer opens it again.
        boxesOpen = canMove = toPrefix.isBlank();
    }

    // The requirements come before the question, so the user is not asked to confirm a move that
    // lacks its details. The job is read for that question, which shows the customer stored on it
    // and not the one typed in; nothing is changed until carryOut().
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
