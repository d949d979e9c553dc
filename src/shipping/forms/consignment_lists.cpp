// The register of all consignment notes, and the list of one job's or one order's.
#include "library/document_register.h"
#include "shipping/forms/shipping_forms.h"
#include "shipping/shipping.h"
#include "shipping/shipping_papers.h"

namespace qv {
namespace {

// Common base of the full register and the shorter list. It handles opening, printing and the
// check before deletion, while the two derived constructors supply the captions, the columns and
// the layout.
class ConsignmentList : public DocumentRegister<QrnCons> {
protected:
    using DocumentRegister::DocumentRegister;

    // Gives an action and prints nothing yet. `where` is captured by value because the action runs
    // later, when this call and its argument are gone.
    Action printing(Output where)
    {
        return forDocument(
            [this, where](const QrnCons& note) { print(app, where, consignmentPrintout(store(), note)); });
    }

    // Stays empty in the full register, so a note added there starts with no keys.
    // SomeConsignments fills it, and add() hands it on when a note is added.
    std::optional<ConsignmentKeys> keys;

private:
    std::optional<QrnCons> add() override { return addConsignment(app, keys); }
    void edit(const QrnCons& note) override { editConsignment(app, note); }
    void review(const QrnCons& note) override { consignDetl(app, note); }

    // A note with at least one QrnCdet row under its number is refused. Its items have to be
    // deleted first, or they would be left under a number that has no note.
    void checkCanBeDeleted(const QrnCons& note) override
    {
        if (store().any(QrnCdet::byKey(note.consignNo)))
            refuse("Items Exist - Cannot Delete");
    }
};

class Consignments : public ConsignmentList {
public:
    explicit Consignments(App& app)
        : ConsignmentList(app, {.form = "CONSIGNMENTS",
                                .title = "Consignment Notes",
                                .add = "Add &Consignment",
                                .edit = "&Edit Consignment",
                                .remove = "&Delete Consignment",
                                .deleteQuestion = "Delete Consignment Note"})
    {
        documents.column("Cons. No.", &QrnCons::consignNo);
        documents.column("Carrier", &QrnCons::carrier);
        documents.column("Date", &QrnCons::dateRaised);
        documents.column("P.Order No.", &QrnCons::orderNo);
        documents.column("W.O.N.", [](const QrnCons& note) { return note.prefix + note.jobNo; }).width(14);
        layOutRegister({outputButtons(
            *this,
            {.preview = printing(Output::Preview), .print = printing(Output::Printer), .pdf = printing(Output::Pdf)})});
    }
};

class SomeConsignments : public ConsignmentList {
public:
    // `listed` decides which notes are shown and `ownKeys` what a new one starts with. Both have
    // to describe the same job or order, or a note added here could be missing from its own list.
    SomeConsignments(App& app, const QString& name, const QString& subject, const Range<QrnCons>& listed,
                     const ConsignmentKeys& ownKeys)
        : ConsignmentList(app, {.form = name,
                                .title = "Consignments",
                                .heading = "Consignments on " + subject,
                                .add = "Add Consignment",
                                .edit = "&Edit Consignment",
                                .remove = "&Delete Consignment",
                                .deleteQuestion = "Delete Consignment",
                                .notes = "Notes "})
    {
        // Set here because the inherited constructors take no keys. add() reads the member when it
        // is called, so setting it after the base is built is early enough.
        keys = ownKeys;
        documents.column("Consignment No", &QrnCons::consignNo);
        documents.column("Date", &QrnCons::dateRaised);
        layOutList(store().rows(listed), &QrnCons::consignNo,
                   outputButtons(*this, {.preview = printing(Output::Preview)}));
    }
};

} // namespace

void showConsignments(App& app)
{
    Consignments(app).run();
}

void showJobConsignments(App& app, const QrnJob& job)
{
    // The order number is left out of the keys and stays empty, since a job alone does not settle
    // which order a note belongs to.
    SomeConsignments(app, "JOBCONS", "Job: " + job.job().shown(), QrnCons::byJob(job.job()), {job.nameRef, job.job()})
        .run();
}

void showOrderConsignments(App& app, const QrnOrder& order)
{
    SomeConsignments(app, "ORDCONS", "Order: " + order.orderNo, QrnCons::byOrder(order.orderNo),
                     {order.nameRef, order.job(), order.orderNo})
        .run();
}

} // namespace qv
