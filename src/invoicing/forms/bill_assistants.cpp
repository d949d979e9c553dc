// The assistants that put lines on an invoice and on a credit note.
#include "invoicing/bill_lines.h"
#include "invoicing/forms/bill_forms.h"
#include "library/assistant.h"
#include "library/selection.h"

namespace qv {
namespace {

// What the invoice and credit assistants share: the bill, the layout, the check against deliveries
// and the writing of lines. A derived class supplies the offered lines and the wording, and
// answers from the store how much of a line is left and whether a serial number is free.
class BillAssistant : public Assistant<QrnBitem, QrnBids> {
protected:
    /// `what` is "an invoice" or "a credit".
    BillAssistant(App& app, const QrnBill& forBill, const JobKey& shownJob, const QString& what, AssistantWords words,
                  std::vector<BillOffer> offered)
        : Assistant(app, std::move(words), std::move(offered)), bill(forBill), job_(shownJob), what_(what)
    {
    }

    static QString headingFor(const JobKey& job) { return "Remaining Items on W.O.N.: " + job.shown(); }
    static QString availableOn(const QrnBill& bill) { return " Available for Invoicing On: " + bill.billNo.trimmed(); }

    // Both items are optional. The invoice assistant passes a serial list with the price and an
    // extra button, the credit assistant neither.
    void layOutWith(const Item& beneath = {}, const Item& further = {})
    {
        layOutAssistant({.header = Row{display("Customer", bill.nameRef),
                                       jobDisplay(*this, "Work Order No.", job_.prefix, job_.jobNo), Stretch()},
                         .beneath = beneath,
                         .button = further,
                         .delivered = &QrnBitem::despQty});
    }

    QrnBill bill;

private:
    // Going beyond the delivered quantity is allowed, but only after a confirmation. With 6
    // delivered, entering 6 passes silently and entering 10 asks.
    void checkEntry(const QrnBitem& line) override
    {
        if (line.qty <= line.despQty)
            return;
        const QStringList question{"Warning:", "You are raising " + what_ + " for " + line.qty.shown(8, 2),
                                   "BUT ONLY " + line.despQty.shown(8, 2) + " have been delivered.", "",
                                   "ARE YOU SURE THAT YOU WANT TO DO THIS?"};
        // The refusal carries no message, since the user has just answered the question.
        if (!confirm(question.join(crlf), "Possible Problem"))
            refuse();
    }

    // Quantities and serial numbers both go to addBillLines, for the bill held here, whichever job
    // the lines come from.
    void write(std::vector<Offered> taken) override { addBillLines(store(), bill, taken); }

    // For an invoice this can differ from bill.job(), because lines may be added from another work
    // order.
    JobKey job_;
    QString what_;
};

// Offers what billWizard finds for one job, which need not be the invoice's own. Unlike the credit
// assistant it shows prices, can mark just the delivered items, and asks about unpriced lines
// before they are written.
class BillDWiz : public BillAssistant {
public:
    BillDWiz(App& app, const QrnBill& invoice, const JobKey& job)
        : BillAssistant(app, invoice, job, "an invoice",
                        {.form = "BILLDWIZ",
                         .title = headingFor(job) + availableOn(invoice),
                         .heading = headingFor(job),
                         .leftHeading = "Not Invoiced",
                         .qtyHeading = "Invoice Qty",
                         .markAllCaption = "&Mark All Remaining Items as Invoiced",
                         .destination = "ON INVOICE NO.:" + invoice.billNo},
                        billWizard(app.store(), invoice.billNo, job))
    {
        // Read from the current row at each call, so the price follows the cursor.
        const auto price = [this] { return lines.row().line.unitCost.grouped(2); };
        layOutWith(
            Row{serialList(), Stretch(), Column{Fields{display("Unit / Item Cost", price).width(14)}, Stretch()}},
            button("Mark All &Delivered Items as Invoiced", [this] { markDelivered(); }));
    }

private:
    void markDelivered()
    {
        // Two rules are passed: a line is marked for the quantity delivered and not yet invoiced,
        // a serial number when a QrnDids row has the same item, type and description.
        mark([this](const QrnBitem& line) { return deliveredToInvoice(store(), line); },
             [this](const QrnBids& serial) {
                 return store().any(QrnDids::byItem(serial.item(), serial.idType, serial.idDesc));
             });
    }

    Decimal stillLeft(const QrnBitem& line) override { return leftToInvoice(store(), line); }
    // Uses the record number of the job item behind the line as its source.
    qint64 sourceOf(const QrnBitem& line) override { return store().get<QrnItem>(line.item()).recNo; }

    bool isStillFree(const QrnBids& serial) override
    {
        // Looks the serial number up by item, not by bill, so a row on another invoice makes it
        // unavailable too.
        return !store().any(QrnBids::byItem(serial.item(), serial.idType, serial.idDesc));
    }

    void checkTaken(const std::vector<Offered>& taken) override
    {
        const QStringList question{"Some items on this invoice have not been priced.",
                                   "IF YOU CONTINUE NOW, YOU MAY NEED TO DELETE ALL THE ITEMS AND RECREATE THE INVOICE",
                                   "DO YOU WANT TO CHECK THE ITEMS FIRST, THEN RETURN TO THE INVOICE"};
        // Only a unit cost of exactly zero counts as unpriced.
        const auto isUnpriced = [](const Offered& offer) { return offer.line.unitCost == 0; };
        // Yes means "check first", so it is the confirmation that refuses and returns the user to
        // the lines. No lets the unpriced lines through. The question comes once, however many
        // lines lack a price.
        if (std::ranges::any_of(taken, isUnpriced) && confirm(question.join(crlf), "Problem"))
            refuseAt(lines, {});
    }
};

// Offers the lines of the invoice named in the note's creditInv, under the note's own job.
class CreditWiz : public BillAssistant {
public:
    CreditWiz(App& app, const QrnBill& note)
        : BillAssistant(app, note, note.job(), "a credit",
                        {.form = "CREDITWIZ",
                         .title = "Items on W.O.N.: " + note.job().shown() + availableOn(note),
                         .heading = headingFor(note.job()),
                         .leftHeading = "Invoiced",
                         .qtyHeading = "Credit Qty",
                         .markAllCaption = "&Mark All Items as Creditted",
                         .destination = "ON CREDIT NOTE NO.:" + note.billNo,
                         .limit = "Invoiced"},
                        creditWizard(app.store(), note.billNo, note.creditInv))
    {
        layOutWith();
    }

private:
    // The note itself is passed along, because what is left depends on the invoice it credits and
    // not on the offered line alone.
    Decimal stillLeft(const QrnBitem& line) override { return leftToCredit(store(), bill, line); }
    bool isStillFree(const QrnBids& serial) override { return !isCredited(store(), bill, serial); }
};

} // namespace

void invoicingAssistant(App& app, const QrnBill& invoice, const JobKey& job)
{
    BillDWiz(app, invoice, job).run(nothingToInvoice);
}

void creditAssistant(App& app, const QrnBill& creditNote)
{
    CreditWiz(app, creditNote).run(nothingToCredit);
}

} // namespace qv
