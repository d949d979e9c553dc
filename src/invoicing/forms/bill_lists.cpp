// The register of all invoices and credit notes, and the list of one job's.
#include "invoicing/bill_printing.h"
#include "invoicing/bill_rules.h"
#include "invoicing/forms/bill_forms.h"
#include "invoicing/invoicing.h"
#include "invoicing/transfer.h"
#include "jobs/jobs.h"
#include "library/colours.h"
#include "library/document_register.h"

namespace qv {
namespace {

// Holds what the register and the job's list share: the row colours, the captions that follow the
// current row, and the rule for deleting. The derived classes choose the columns and the layout,
// and supply add, edit and review.
class BillList : public DocumentRegister<QrnBill> {
protected:
    BillList(App& app, const QString& form, const QString& title, const QString& heading)
        : DocumentRegister(app, {.form = form, .title = title, .heading = heading, .add = "Add &Invoice"})
    {
        documents.colouredBy([](const QrnBill& bill) { return billColour(bill.billType); });
        // Worked out from the row that the cursor is on, since invoices and credit notes stand in
        // the same list and share these buttons.
        editButton.captioned([this] { return isCreditNote(documents.row()) ? "&Edit Credit" : "&Edit Invoice"; });
        deleteButton.captioned([this] { return isCreditNote(documents.row()) ? "&Delete Credit" : "&Delete Invoice"; });
    }

    // True as soon as one item line is stored under the document's number. It bars deletion here,
    // and in JobBill it decides whether the assistant runs.
    bool hasLines(const QrnBill& bill) { return store().any(QrnBitem::byKey(bill.billNo)); }

private:
    void checkCanBeDeleted(const QrnBill& bill) override
    {
        // The lines are found by the document's number, so deleting the document first would leave
        // them with nothing to belong to.
        if (hasLines(bill))
            refuse("Items Exist - Cannot Delete");
    }

    QString deleteQuestion(const QrnBill& bill) override { return "Delete " + kindOf(bill); }
};

class Invoices : public BillList {
public:
    explicit Invoices(App& app) : BillList(app, "INVOICES", "Invoices", "Invoices")
    {
        addColumns();
        Control& credit = button("Add &Credit Note", [this] { addCreditNote(); });
        // While the Find box is in use these are disabled, which leaves the Find button as the
        // place to go when the user moves on from the box.
        for (Control* control : {&addButton, &editButton, &deleteButton, &reviewButton, &credit})
            idleWhileFinding(*control);
        layOutRegister({credit}, Row{quickFind(), Stretch(), transferButtons(), outputs()});
        idleWhileFinding(ends);
        documents.goToLast();
    }

private:
    void addColumns()
    {
        documents.column("Inv. No.", &QrnBill::billNo);
        documents.column("Customer", &QrnBill::nameRef);
        documents.column("Date", &QrnBill::dateRaised);
        documents.column("Cust. PO No.", &QrnBill::custPo);
        documents.column("W.O.N.", [](const QrnBill& bill) { return bill.job().shown(); }).width(11);
        documents.column("Bill To", &QrnBill::billTo);
        // Shown only where invoices are sent from. sendBills picks the documents whose flag is
        // false, so clearing the tick here puts a document into the next export again.
        documents.column("Expt", &QrnBill::flag).editable().plain().shown(sendsInvoices(app.workstation));
        documents.column("VAT Band", &QrnBill::vatBand);
        documents.column("Currency", &QrnBill::currency);
    }

    // Disables the item's own control, if it has one, and then works down through its children.
    // The item is given back so that a call can be wrapped round part of a layout, as outputs()
    // does.
    Item idleWhileFinding(const Item& item)
    {
        if (item.control)
            item.control->enabledWhen([this] { return !finding; });
        for (const Item& child : item.children)
            idleWhileFinding(child);
        return item;
    }

    /// Leaving the box does the finding; the button is only somewhere to go.
    Item quickFind()
    {
        const auto toGrid = [this] { focus(documents); };
        const auto find = [this] {
            // Cleared before the focus moves, so that the grid is reached with the buttons enabled
            // again. A blank box leaves the cursor on its present row.
            finding = false;
            if (!sought.isBlank())
                documents.goTo(store().find<QrnBill>(DocumentNo::typed(sought)));
            focus(documents);
        };
        return Row{text("Find Invoice...", sought).upper().onEnter([this] { finding = true; }).onLeave(find),
                   button("Find...", toGrid).onEnter(toGrid).shownWhen([this] { return finding; })};
    }

    Item transferButtons()
    {
        // `offered` is worked out once, when the form is built, while `finding` is looked at
        // afresh each time. Sending needs a blank accounts location and receiving needs one that
        // is filled in, so at most one of the two buttons shows.
        const auto transfer = [this](const QString& caption, bool (*work)(App&), bool offered) -> Control& {
            const auto act = [this, work] {
                // The work gives false when the user declined or nothing was imported, and the
                // cursor then stays where it was.
                if (work(app))
                    documents.goToLast();
            };
            return button(caption, act).shownWhen([this, offered] { return offered && !finding; });
        };
        return Row{transfer("E&xport Invoices to Remote Quernvale", exportBills, sendsInvoices(app.workstation)),
                   transfer("&Import Invoices from Remote Quernvale", importBills, receivesInvoices(app.workstation))};
    }

    Item outputs()
    {
        const auto to = [this](Output where) {
            return forDocument([this, where](const QrnBill& bill) {
                if (confirm("Print Invoice/Credit Note No.:" + bill.billNo, "Print"))
                    print(app, where, billPrintout(app, bill));
            });
        };
        const auto email = [this](const QrnBill& bill) {
            Printout printout = billPrintout(app, bill);
            // The document's number goes into this name, which is why readTable accepts only whole
            // numbers from a transfer file.
            printout.name = "Invoice " + bill.billNo;
            emailDocument(app, "Invoice", printout);
        };
        // The outputs are built in three groups so that Print alone can be wrapped in
        // idleWhileFinding while the buttons keep their order.
        return Row{outputButtons(*this, {.preview = to(Output::Preview)}),
                   idleWhileFinding(outputButtons(*this, {.print = to(Output::Printer)})),
                   outputButtons(*this, {.pdf = to(Output::Pdf), .email = forDocument(email)})};
    }

    std::optional<QrnBill> add() override { return addBill(app, documents.row().nameRef); }

    void addCreditNote()
    {
        // Nothing comes back when no credit note was made. Otherwise the cursor is put on the new
        // note before its details open.
        if (const auto note = addCredit(app, documents.row())) {
            standOn(*note);
            openDetails(*note);
        }
    }

    void edit(const QrnBill& bill) override
    {
        editBill(app, bill);
        openDetails(bill);
    }

    void review(const QrnBill& bill) override
    {
        // A set flag means that the document was sent or received. The notice stops nothing: the
        // details open either way.
        if (bill.flag)
            inform("This invoice/credit note has been Imported/Exported - its value will not be recalculated.",
                   "NOTICE");
        billDetails(app, bill);
    }

    Text<8> sought;
    // True from entering the Find box until leaving it; the buttons' enabled and shown conditions
    // read it.
    bool finding = false;
};

class JobBill : public BillList {
public:
    JobBill(App& app, const QrnJob& forJob)
        : BillList(app, "JOBBILL", "Invoices / Credit Notes", "Invoices on Job: " + forJob.job().shown()), job(forJob)
    {
        documents.column("Inv. No.", &QrnBill::billNo);
        documents.column("Date", &QrnBill::dateRaised);
        documents.column("Currency", &QrnBill::currency);
        // `app` alone would name the constructor's parameter, which the lambda does not capture,
        // so the member is reached through `this`.
        const auto show = [this](const QrnBill& bill) {
            print(this->app, Output::Preview, billPrintout(this->app, bill));
        };
        layOutList(invoicesOfJob(store(), job.job()), &QrnBill::billNo,
                   outputButtons(*this, {.preview = forDocument(show)}));
    }

private:
    std::optional<QrnBill> add() override { return addBillForJob(app, job); }
    void edit(const QrnBill& bill) override { editBill(app, bill); }

    void review(const QrnBill& bill) override
    {
        // An invoice that has no lines yet goes through the assistant first. Credit notes skip it,
        // and both end in the details.
        if (!isCreditNote(bill) && !hasLines(bill))
            invoicingAssistant(app, bill, bill.job());
        billDetails(app, bill);
    }

    QrnJob job;
};

} // namespace

void showInvoices(App& app)
{
    Invoices(app).run();
}

JobKey showJobInvoices(App& app, const QrnJob& job)
{
    // Named, unlike the temporary in showInvoices, because lastJob has to be read after the form
    // has closed.
    JobBill list(app, job);
    list.run();
    return list.lastJob;
}

} // namespace qv
