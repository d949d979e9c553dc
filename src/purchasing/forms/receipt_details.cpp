// The lines of one receipt note, and the assistant that makes them.
#include "library/assistant.h"
#include "library/document_details.h"
#include "library/selection.h"
#include "purchasing/forms/order_forms.h"
#include "purchasing/receipt_rules.h"

namespace qv {
namespace {

/// Goods are received by quantity alone: no serial numbers are offered.
class ReceiptWiz : public Assistant<QrnRitem, QrnOids> {
public:
    // The two helpers are static and use `forNote`, because they run before the base class and
    // `note` exist.
    ReceiptWiz(App& app, const QrnReceipt& forNote)
        : Assistant(app, wordsFor(forNote), offersFor(app.store(), forNote)), note(forNote)
    {
        layOutAssistant({.header = Row{display("Supplier", note.nameRef), display("P.O. No.:", note.orderNo),
                                       jobDisplay(*this, "Work Order No.", note.prefix, note.jobNo), Stretch()},
                         .item = &QrnRitem::orderItem});
    }

private:
    static AssistantWords wordsFor(const QrnReceipt& note)
    {
        const QString heading = "Remaining Items on P.Order: " + note.orderNo.trimmed();
        return {.form = "RECEIPTWIZ",
                .title = heading + " Available for Receipt: " + note.receiptNo.trimmed(),
                .heading = heading,
                .itemHeading = "Ord. Item",
                .qtyHeading = "Qty Received",
                .markAllCaption = "&Mark All Remaining Items as Received",
                .destination = "ON RECEIPT NOTE NO.:" + note.receiptNo,
                .questionTitle = " Are You Sure"};
    }

    static std::vector<Offered> offersFor(Store& store, const QrnReceipt& note)
    {
        std::vector<Offered> offered;
        // Only the line is filled in, and the rest of `Offered` keeps its defaults, so no serial
        // numbers go with it.
        for (const QrnRitem& line : receiptWizard(store, note.receiptNo))
            offered.push_back({line});
        return offered;
    }

    // Asks the store each time instead of keeping a figure from when the assistant opened, so
    // receipts made since then can count.
    Decimal stillLeft(const QrnRitem& line) override { return outstandingFor(store(), line); }
    // The source is the purchase order line, found by order number and order item, and not the
    // receipt line being made.
    qint64 sourceOf(const QrnRitem& line) override { return store().get<QrnOitem>(line.orderNo, line.orderItem).recNo; }

    void write(std::vector<Offered> taken) override
    {
        // The note is read again before anything is received. If it is gone, the exception leaves
        // `write` before the first line, so nothing is booked to a note that no longer exists.
        if (!store().reread(note))
            throw Vanished();
        for (const Offered& offer : taken)
            receive(store(), offer.line);
    }

    // A copy that cannot be const, since `write` refreshes it from the store.
    QrnReceipt note;
};

// Shows what has been received on one note. There is no dialog for adding a single line: Add Item
// starts a new `ReceiptWiz` at each press, so its offers are worked out afresh after lines have
// been added or deleted.
class ReceiptDetl : public DocumentDetails<QrnRitem> {
public:
    ReceiptDetl(App& app, const QrnReceipt& shown)
        : DocumentDetails(app, "RECEIPTDETL", "Receipt Note", shown.receiptNo, &QrnRitem::receiptItem), note(shown)
    {
        firstColumns("Recp Itm").expands();
        lines.column("Ord Item", &QrnRitem::orderItem);
        layOut(Row{Fields{display("Supplier", note.nameRef), jobDisplay(*this, "W.O.N.", note.prefix, note.jobNo),
                          display("P.O. No.:", note.orderNo)},
                   Fields{display("Date Raised", note.dateRaised), display("Raised By", note.raisedBy),
                          display("Contact", note.contact)}},
               lines.lines(10), editingTip(),
               Buttons{primary("Add &Item", [this] { ReceiptWiz(this->app, note).run(nothingToReceive); }),
                       deleteButton([this](const QrnRitem& line) { deleteReceiptLine(store(), line); }), Stretch(),
                       quit()});
    }

private:
    QrnReceipt note;
};

} // namespace

void receiptDetails(App& app, const QrnReceipt& note)
{
    // Looks for any line with this receipt number. A note without one goes through the assistant,
    // and the list opens afterwards whether or not anything was taken.
    if (!app.store().any(QrnRitem::byKey(note.receiptNo)))
        ReceiptWiz(app, note).run(nothingToReceive);
    ReceiptDetl(app, note).run();
}

} // namespace qv
