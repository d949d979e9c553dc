// The lines of one receipt note, and the assistant that makes them.
#include "library/assistant.h"
#include "library/document_register.h"
#include "purchasing/forms/order_forms.h"
#include "purchasing/receipt_rules.h"

namespace qv {
namespace {

/// Goods are received by quantity alone: no serial numbers are offered.
class ReceiptWiz : public Assistant<QrnRitem, QrnOids> {
public:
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
        for (const QrnRitem& line : receiptWizard(store, note.receiptNo))
            offered.push_back({line});
        return offered;
    }

    Decimal stillLeft(const QrnRitem& line) override { return outstandingFor(store(), line); }

    void write(std::vector<Offered> taken) override
    {
        for (const Offered& offer : taken)
            receive(store(), offer.line);
    }

    QrnReceipt note;
};

class ReceiptDetl : public AppForm {
public:
    ReceiptDetl(App& app, const QrnReceipt& shown)
        : AppForm(app, "RECEIPTDETL", "Receipt Note No.: " + shown.receiptNo.trimmed() + " Details"), note(shown)
    {
        lines.over(store(), QrnRitem::byKey(note.receiptNo));
        lines.column("Recp Itm", &QrnRitem::receiptItem);
        lines.column("Qty.", &QrnRitem::qty);
        lines.column("UOM", &QrnRitem::uom);
        lines.column("Description", &QrnRitem::notes).expands().width(56);
        lines.column("Ord Item", &QrnRitem::orderItem);
        keepCursorIn(lines);
        layOut(Row{Fields{display("Supplier", note.nameRef), jobDisplay(*this, "W.O.N.", note.prefix, note.jobNo),
                          display("P.O. No.:", note.orderNo)},
                   Fields{display("Date Raised", note.dateRaised), display("Raised By", note.raisedBy),
                          display("Contact", note.contact)}},
               lines.lines(10),
               label("Tip: to 'Edit' an item, delete it and use the 'Add Item' button to reselect it.")
                   .look({.italic = true}),
               Buttons{primary("Add &Item", [this] { ReceiptWiz(this->app, note).run(nothingToReceive); }),
                       button("&Delete Item", lines.forCurrent([this](const QrnRitem& line) { remove(line); })),
                       Stretch(), quit()});
    }

private:
    void remove(const QrnRitem& line)
    {
        if (!confirm("Delete Item " + line.receiptItem + " from Receipt Note"))
            return;
        deleteReceiptLine(store(), line);
        stepBackFrom(lines, store(), QrnRitem::byKey(note.receiptNo), line);
    }

    QrnReceipt note;
    Grid<QrnRitem> lines{*this, "Lines"};
};

} // namespace

void receiptDetails(App& app, const QrnReceipt& note)
{
    if (!app.store().any(QrnRitem::byKey(note.receiptNo)))
        ReceiptWiz(app, note).run(nothingToReceive);
    ReceiptDetl(app, note).run();
}

} // namespace qv
