// The register of all purchase orders, and the list of one job's.
#include "attachments/attachments.h"
#include "jobs/jobs.h"
#include "library/colours.h"
#include "library/document_register.h"
#include "library/lookups.h"
#include "purchasing/approval.h"
#include "purchasing/forms/order_forms.h"
#include "purchasing/order_printing.h"
#include "purchasing/order_rules.h"

namespace qv {
namespace {

// The common part of the two order lists: captions, row colours, review, the check before deleting
// and the output buttons. The derived classes add the columns, call the layout, and decide how an
// order is added and edited.
class OrderList : public DocumentRegister<QrnOrder> {
protected:
    OrderList(App& app, const PurchasingLinks& purchasingLinks, RegisterWords words)
        : DocumentRegister(app, withCaptions(std::move(words))), links(purchasingLinks)
    {
        // The colour is looked up in the store by order number, so it can depend on more than the
        // row itself.
        documents.colouredBy([this](const QrnOrder& order) { return orderColour(store(), order.orderNo); });
    }

    // The output is ignored here. It is a parameter so that an override can make the printout
    // depend on where it goes, as `Orders` does.
    virtual Printout printoutFor(const QrnOrder& order, Output) { return orderPrintout(store(), order); }

    Item outputs(Action email = {})
    {
        // Makes the action for one kind of output. `printoutFor` is called when the button is
        // pressed, not while the form is being built, so the derived class's version is used and
        // any question it asks comes at that moment.
        const auto to = [this](Output where) {
            return forDocument(
                [this, where](const QrnOrder& order) { sendOrder(app, order, where, printoutFor(order, where)); });
        };
        return Row{Stretch(), printedMarker(*this, [this] { return documents.row().printed; }),
                   outputButtons(*this, {to(Output::PreviewOnly), to(Output::Printer), to(Output::Pdf), email})};
    }

    // Held by reference and used by button actions, so the links must outlive the form.
    const PurchasingLinks& links;

private:
    // Static because it runs while the arguments for the base class are being made, before there
    // is an object to call it on. The captions set here replace any that a derived class passes
    // for these three.
    static RegisterWords withCaptions(RegisterWords words)
    {
        words.add = "Add &Order";
        words.edit = "&Edit Order";
        words.remove = "&Delete Order";
        return words;
    }

    void review(const QrnOrder& order) override { orderDetails(app, links, order); }
    void checkCanBeDeleted(const QrnOrder& order) override { checkOrderCanBeDeleted(store(), order); }
};

/// Which of three things stands for an order's invoicing.
QString byInvoicing(const QrnOrder& order, const QString& none, const QString& part, const QString& full)
{
    // The extent is worked out from the text of the invoices received, so saving that text in
    // `PurchInv` is what changes the picture and the button caption. A part-invoiced order gives
    // "partinvoiced" in the list and "&Invoices (part)" on the button.
    const Extent extent = orderInvoice(order.purchInv);
    return extent == Extent::None ? none : extent == Extent::Part ? part : full;
}

// The full register. On top of the shared part it has a search box, copying, approval, e-mail and
// buttons for the records that belong to an order.
class Orders : public OrderList {
public:
    Orders(App& app, const PurchasingLinks& links)
        : OrderList(app, links,
                    {.form = "ORDERS",
                     .title = "Purchase Orders",
                     .review = "&Review Purchase Order Details",
                     .deleteQuestion = "Delete Order"})
    {
        addColumns();
        // A blank entry leaves the list where it is. The focus moves to the list only if the order
        // was found, so after a miss nothing here takes the user away from the box.
        const auto goToSought = [this] {
            if (!sought.isBlank() && documents.goTo(store().find<QrnOrder>(sought)))
                focus(documents);
        };
        layOutRegister(actions(),
                       Row{text("Find Purchase Order No.", sought).upper().rightAligned().onLeave(goToSought),
                           outputs(forDocument([this](const QrnOrder& order) { email(order); }))});
    }

private:
    void addColumns()
    {
        documents.column("Brand", &QrnOrder::brand);
        documents.column("Order No.", &QrnOrder::orderNo);
        documents.column("Supplier", &QrnOrder::nameRef);
        documents.column("Date", &QrnOrder::dateRaised);
        // Looked up through the order's job for each row, as the customer is not read from the
        // order itself.
        documents.column("Customer", [this](const QrnOrder& order) { return getNameRefByJobNo(store(), order.job()); })
            .width(9);
        documents.column("W.O.N.", [](const QrnOrder& order) { return order.job().shown(); }).width(9);
        documents.column("Item", &QrnOrder::itemNo).shown(!settings().noOrderItemsOnPos);
        documents.pictures("Inv",
                           [](const QrnOrder& order) { return byInvoicing(order, {}, "partinvoiced", "invoiced"); });
        documents.column("VAT Band", &QrnOrder::vatBand);
        documents.column("Currency", &QrnOrder::currency);
        documents.column("Approved By", &QrnOrder::approvedBy);
        documents.column("Approved Date", &QrnOrder::approvedDt);
        documents.column("Approved Time", &QrnOrder::approvedTm);
    }

    Item::List actions()
    {
        // Turns a function that opens a form for an order into a button action on the current
        // order, so `orderReceipts`, `invoicesReceived`, `orderComments` and `changeApproval` can
        // be passed by name.
        const auto opening = [this](void (*form)(App&, const QrnOrder&)) {
            return forDocument([this, form](const QrnOrder& order) { form(app, order); });
        };
        // Makes a condition that is true when at least one record belongs to the current order.
        // The test for an empty list comes first, so no order number is taken from a row that is
        // not there.
        const auto has = [this](auto byOrder) {
            return [this, byOrder] { return !documents.isEmpty() && store().any(byOrder(documents.row().orderNo)); };
        };
        // Decides both the caption and the bold type of the approval button. Those lambdas copy
        // it, because this local is gone once `actions()` has returned.
        const auto isUnapproved = [this] { return documents.row().approvedBy.isBlank(); };
        return {button("&Copy Order", forDocument([this](const QrnOrder& order) { copy(order); })),
                button("&Find Order", [this] { documents.goTo(findOrder(app, found)); }),
                button("Receipts", opening(orderReceipts)).starredWhen(has(QrnReceipt::byOrder)),
                button({}, opening(invoicesReceived)).captioned([this] {
                    return "&Invoices" + byInvoicing(documents.row(), {}, " (part)", " *");
                }),
                button("Co&mments", opening(orderComments)).starredWhen([this] {
                    return !isBlank(documents.row().comments);
                }),
                attachmentsButton(*this, documents),
                button("Consignments", links.consignments ? forDocument(links.consignments) : Action())
                    .starredWhen(has(QrnCons::byOrder)),
                button({}, opening(changeApproval))
                    .captioned([=] { return isUnapproved() ? "Approve Order" : "Un-Approve Order"; })
                    .lookBy([=] { return Look{.bold = isUnapproved()}; })
                    .shownWhen([this] { return isSubjectToApproval(settings(), documents.row()); })};
    }

    // The current row is the model for brand, supplier and VAT band. Without a job, the customer
    // and job boxes stay open for entry.
    std::optional<QrnOrder> add() override { return addOrder(app, links, documents.row(), std::nullopt); }

    void edit(const QrnOrder& order) override
    {
        editOrder(app, links, order);
        // `editOrder` gives no result, so the details open whether the header was saved or the
        // dialog was simply closed.
        openDetails(order);
    }

    void copy(const QrnOrder& order)
    {
        if (!confirm("Copy Order No. [" + order.orderNo.trimmed() + "] for [" + order.nameRef.padded() + "].",
                     "Copy Order"))
            return;
        // The copy is made before its header is opened for editing, and nothing here takes it back
        // if that dialog is left without saving. The register is moved to the copy first, so the
        // new order is the current one from then on.
        const QrnOrder made = copyOrder(store(), order, app.today(), app.userName());
        standOn(made);
        edit(made);
    }

    Printout printoutFor(const QrnOrder& order, Output where) override
    {
        // The question comes up for the printer alone: for a preview or a PDF the first test fails
        // and `confirm` is not called.
        const bool twice = where == Output::Printer && confirm("Do you need 2 copies", "Two Copies");
        Printout printout = orderPrintout(store(), order);
        printout.workshopLayout = "ALTPRNORDER";
        // Two passes over the same order, the first with COPYNO 1 and the second with COPYNO 2.
        // Otherwise the passes stay as `orderPrintout` set them.
        if (twice)
            printout.passes = {{{"COPYNO", 1}}, {{"COPYNO", 2}}};
        return printout;
    }

    void email(const QrnOrder& order)
    {
        // Asking for the PDF version avoids the question about two copies.
        Printout printout = printoutFor(order, Output::Pdf);
        printout.name = "Order " + order.orderNo;
        emailDocument(app, "Order", printout);
    }

    DocumentNo sought;
    // Kept in the form and passed to `findOrder` by reference, so what a search leaves in it is
    // still there at the next press of Find Order.
    std::vector<QrnOrder> found;
};

// Shows a list of orders that the caller has already chosen, so the same form serves a whole job
// and a single item of it.
class JobOrder : public OrderList {
public:
    JobOrder(App& app, const PurchasingLinks& links, const QrnJob& forJob, std::vector<QrnOrder> orders)
        : OrderList(app, links,
                    {.form = "JOBORDER",
                     .title = "Orders",
                     .heading = "P.Orders on Job: " + forJob.job().shown(),
                     .deleteQuestion = "Delete Purchase Order"}),
          job(forJob)
    {
        const auto supplier = [this](const QrnOrder& order) {
            return order.nameRef + " - " + getNameByRef(store(), order.nameRef);
        };
        documents.column("W.O. Item", &QrnOrder::itemNo);
        documents.column("Order No.", &QrnOrder::orderNo);
        documents.column("Date", &QrnOrder::dateRaised);
        documents.column("Supplier", supplier).width(52);
        documents.column("Currency", &QrnOrder::currency);
        // No e-mail action is passed, so the default empty one is used.
        layOutList(std::move(orders), &QrnOrder::orderNo, outputs());
    }

    JobKey show()
    {
        run();
        // Read only after `run()` has returned, so it reflects the whole time the form was open.
        return lastJob;
    }

private:
    // Passing the job makes the dialog lock the customer and job number, so a new order made here
    // stays on this job.
    std::optional<QrnOrder> add() override { return addOrder(app, links, documents.row(), job); }
    void edit(const QrnOrder& order) override { editOrder(app, links, order); }

    QrnJob job;
};

} // namespace

void showOrders(App& app, const PurchasingLinks& links)
{
    Orders(app, links).run();
}

JobKey showJobOrders(App& app, const PurchasingLinks& links, const QrnJob& job)
{
    return JobOrder(app, links, job, app.store().rows(QrnOrder::byJob(job.job()))).show();
}

JobKey showItemOrders(App& app, const PurchasingLinks& links, const QrnJob& job, const ItemNo& itemNo)
{
    // The item narrows the rows only. The form itself is given just the job, so its heading names
    // the job and a new order starts without this item number.
    return JobOrder(app, links, job, ordersOfItem(app.store(), {job.job(), itemNo})).show();
}

} // namespace qv
