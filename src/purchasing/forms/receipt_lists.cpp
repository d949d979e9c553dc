// The register of all receipt notes, and the list of one order's.
#include "library/document_register.h"
#include "purchasing/forms/order_forms.h"

namespace qv {
namespace {

// Gives both lists the same way of opening a note and the same condition for deleting one; the
// derived classes supply columns, rows, adding and editing.
class ReceiptList : public DocumentRegister<QrnReceipt> {
protected:
    using DocumentRegister::DocumentRegister;

private:
    void review(const QrnReceipt& note) override { receiptDetails(app, note); }

    void checkCanBeDeleted(const QrnReceipt& note) override
    {
        // Receipt lines refer to their note by its number, so deleting a note that still has some
        // would leave them without a header.
        if (store().any(QrnRitem::byKey(note.receiptNo)))
            refuse("Items Exist - Cannot Delete");
    }
};

class Receipts : public ReceiptList {
public:
    explicit Receipts(App& app)
        : ReceiptList(app, {.form = "RECEIPTS",
                            .title = "Receipt Notes",
                            .add = "Add &Receipt",
                            .edit = "&Edit Receipt",
                            .remove = "&Delete Receipt",
                            .deleteQuestion = "Delete Receipt Note"})
    {
        documents.column("Receipt No.", &QrnReceipt::receiptNo);
        documents.column("Supplier", &QrnReceipt::nameRef);
        documents.column("Date", &QrnReceipt::dateRaised);
        documents.column("P. Order No.", &QrnReceipt::orderNo);
        // Worked out from the note's job for each row rather than read from a field, hence the
        // function and the explicit width.
        documents.column("W.O.N.", [](const QrnReceipt& note) { return note.job().shown(); }).width(11);
        layOutRegister();
    }

private:
    // The supplier of the current row is offered as a starting value. No order number is passed,
    // so the dialog leaves both supplier and order open to change.
    std::optional<QrnReceipt> add() override { return addReceipt(app, documents.row().nameRef, std::nullopt); }

    void edit(const QrnReceipt& note) override
    {
        editReceipt(app, note);
        // editReceipt reports nothing back, so the details open after the dialog closes whether or
        // not the changes were saved.
        openDetails(note);
    }
};

class OrdReceipt : public ReceiptList {
public:
    // The heading reads forOrder and not the member `order`, since the base class is constructed
    // before that member exists.
    OrdReceipt(App& app, const QrnOrder& forOrder)
        : ReceiptList(app, {.form = "ORDRECEIPT",
                            .title = "Receipt Notes",
                            .heading = "Receipts on Order: " + forOrder.orderNo.trimmed(),
                            .add = "&Add Receipt",
                            .edit = "&Edit Receipt",
                            .remove = "&Delete Receipt",
                            .deleteQuestion = "Delete Receipt"}),
          order(forOrder)
    {
        documents.column("Recpt. No.", &QrnReceipt::receiptNo);
        documents.column("Date", &QrnReceipt::dateRaised);
        // Only this order's notes are listed, so the supplier and order columns of the full
        // register would repeat one value and are left out.
        layOutList(store().rows(QrnReceipt::byOrder(order.orderNo)), &QrnReceipt::receiptNo);
    }

private:
    // Passing the order number makes the dialog lock supplier and order, so a note added here
    // belongs to this order.
    std::optional<QrnReceipt> add() override { return addReceipt(app, order.nameRef, order.orderNo); }
    // Unlike the full register, this returns straight to the list without opening the details.
    void edit(const QrnReceipt& note) override { editReceipt(app, note); }

    // A copy, because add() needs the supplier and number long after the constructor's argument
    // was handed in.
    QrnOrder order;
};

} // namespace

void showReceipts(App& app)
{
    Receipts(app).run();
}

void orderReceipts(App& app, const QrnOrder& order)
{
    OrdReceipt(app, order).run();
}

} // namespace qv
