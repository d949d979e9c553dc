// The register of all delivery notes, and the list of one job's.
#include "deliveries/deliveries.h"
#include "deliveries/forms/note_forms.h"
#include "deliveries/note_printing.h"
#include "library/document_register.h"
#include "library/lookups/documents.h"

namespace qv {
namespace {

// Gives both lists their shared column, print actions and the overrides for editing, reviewing and
// deleting. Derived classes choose the other columns and say in add() what a new note starts from.
class NoteList : public DocumentRegister<QrnDesp> {
protected:
    NoteList(App& app, const QString& name, const QString& heading)
        : DocumentRegister(app, {.form = name,
                                 .title = "Delivery Notes",
                                 .heading = heading,
                                 .add = "Add &Delivery",
                                 .edit = "&Edit Delivery",
                                 .remove = "&Delete Delivery",
                                 .deleteQuestion = "Delete Delivery"})
    {
    }

    // The text is cut at 250 characters, since a note can cover many items.
    void itemsColumn()
    {
        const auto items = [this](const QrnDesp& note) { return getJobItemsByDespNo(store(), note.despNo).left(250); };
        documents.column("W.O. Items", items).width(36);
    }

    // `where` is copied into the action, while the note is supplied when the action runs.
    Action copies(Output where)
    {
        return forDocument([this, where](const QrnDesp& note) { printCopies(app, where, note); });
    }

    Action certificate(const QString& verb)
    {
        return forDocument([this, verb](const QrnDesp& note) { blanketCertificate(app, note, verb); });
    }

private:
    void edit(const QrnDesp& note) override { editDesp(app, note); }
    void review(const QrnDesp& note) override { despDetails(app, note); }

    // Deleting a line takes back its booked quantity and stock, which erasing the note alone would
    // not do. The lines must therefore go first, through deleteDeliveryLine.
    void checkCanBeDeleted(const QrnDesp& note) override
    {
        if (store().any(QrnDitem::byKey(note.despNo)))
            refuse("Items Exist - Cannot Delete");
    }
};

// Covers notes of different customers and jobs, so it shows both as columns. JobDesp leaves them
// out, as its notes share one job, named in the heading.
class DespNote : public NoteList {
public:
    DespNote(App& app, const DocumentNo& start) : NoteList(app, "DESPNOTE", "Delivery Notes")
    {
        documents.column("Del. No.", &QrnDesp::despNo);
        documents.column("Customer", &QrnDesp::nameRef);
        documents.column("Date", &QrnDesp::dateRaised);
        documents.column("Cust. PO No.", &QrnDesp::custPo);
        documents.column("W.O.N.", [](const QrnDesp& note) { return note.job().shown(); }).width(11);
        itemsColumn();
        const OutputActions outputs{copies(Output::Preview), copies(Output::Printer), copies(Output::Pdf)};
        layOutRegister({label("Delivery Note"), outputButtons(*this, outputs), label("Cert. of Conformity"),
                        Row{pictureButton("print", "Certificate of Conformity", certificate("print"))}});
        // An unknown number makes find give nothing; goTo is then false and the cursor goes to the
        // last note.
        if (!documents.goTo(store().find<QrnDesp>(start)))
            documents.goToLast();
    }

private:
    // The current note's customer is a proposal, and without a job the dialog lets the user choose
    // both.
    std::optional<QrnDesp> add() override { return addDesp(app, documents.row().nameRef, std::nullopt); }
};

class JobDesp : public NoteList {
public:
    JobDesp(App& app, const QrnJob& forJob)
        : NoteList(app, "JOBDESP", "Deliveries on Job: " + forJob.job().shown()), job(forJob)
    {
        documents.column("Del. No.", &QrnDesp::despNo);
        documents.column("Date", &QrnDesp::dateRaised);
        itemsColumn();
        layOutList(store().rows(QrnDesp::byJob(job.job())), &QrnDesp::despNo,
                   Row{button("Print C.O.C.", certificate("create")),
                       outputButtons(*this, {.preview = copies(Output::Preview)})});
    }

private:
    // Passing the job fixes customer and work order in the dialog.
    std::optional<QrnDesp> add() override { return addDesp(app, job.nameRef, job.job()); }

    QrnJob job;
};

} // namespace

void showDeliveries(App& app, const DocumentNo& start)
{
    DespNote(app, start).run();
}

JobKey showJobDeliveries(App& app, const QrnJob& job)
{
    // A named object rather than a temporary, because `lastJob` is read after run() has ended.
    JobDesp list(app, job);
    list.run();
    return list.lastJob;
}

} // namespace qv
