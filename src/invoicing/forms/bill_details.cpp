// The lines of one invoice or credit note.
#include "invoicing/bill_lines.h"
#include "invoicing/bill_rules.h"
#include "invoicing/forms/bill_forms.h"
#include "jobs/pickers.h"
#include "library/document_details.h"
#include "library/lookups.h"
#include "library/selection.h"

namespace qv {
namespace {

// One form serves both kinds of bill, and isCredit decides its name, captions, columns and
// buttons. Adding goes through the assistants and deleting through deleteBillLine; the totals are
// left to billDetails.
class BillDetails : public DocumentDetails<QrnBitem> {
public:
    // The base class is built before bill and isCredit, so its arguments have to come from shown.
    BillDetails(App& app, const QrnBill& shown)
        : DocumentDetails(app, isCreditNote(shown) ? "BILLCREDIT" : "BILLDETL", kindOf(shown), shown.billNo,
                          &QrnBitem::billItem),
          bill(shown), isCredit(isCreditNote(shown))
    {
        listLines();
        layOut(Row{Fields{display("Customer", bill.nameRef), jobDisplay(*this, "W.O.N.", bill.prefix, bill.jobNo),
                          display("Date Raised", bill.dateRaised)},
                   Fields{display("Raised By", bill.raisedBy), display("Contact", bill.contact),
                          display("Cust. P.O.", bill.custPo)}},
               Row{lines.lines(12), currentLine()}, editingTip().shown(!isCredit),
               Buttons{primary(isCredit ? "Add &Item" : "&Add Item", [this] { add(); }),
                       button("Add &Item from another W.O.N.", [this] { addFromAnotherJob(); }).shown(!isCredit),
                       deleteButton([this](const QrnBitem& line) { deleteBillLine(store(), bill, line); }), Stretch(),
                       quit()});
    }

private:
    void listLines()
    {
        auto& description = firstColumns("Inv. Itm");
        isCredit ? description.expandsUnderCursor() : description.expands();
        lines.column("WO Item", &QrnBitem::itemNo);
        // Shown for invoices only: their lines can come from several work orders, while a credit
        // note's come from its own job.
        lines.column("W.O.N.", [](const QrnBitem& line) { return line.job().shown(); }).width(11).shown(!isCredit);
    }

    Item currentLine()
    {
        // Looked up by bill number and line for the current row, and limited to identifiers of the
        // serial type.
        const auto serials = [this] {
            return getBidsByBillItem(store(), bill.billNo, lines.row().billItem, idType::serial);
        };
        return Column{display(isCredit ? "Serial No.s" : settings().labelSerialNo.str(), serials).lines(6).width(30),
                      Fields{display("Item Cost", [this] { return lines.row().totalCost.grouped(2); }).width(14),
                             display("Against Invoice", bill.creditInv).shown(isCredit)}};
    }

    // A credit note passes no job, since its assistant takes the one on the note.
    void add() { isCredit ? creditAssistant(app, bill) : invoicingAssistant(app, bill, bill.job()); }

    void addFromAnotherJob()
    {
        // The picker is given the customer of the bill's job, looked up from the job rather than
        // taken from the bill's header. Leaving it without a choice adds nothing; otherwise the
        // other job's lines go on this same bill.
        if (const auto job = pickJob(app, getNameRefByJobNo(store(), bill.job())))
            invoicingAssistant(app, bill, job->job());
    }

    QrnBill bill;
    bool isCredit;
};

} // namespace

void billDetails(App& app, const QrnBill& bill)
{
    BillDetails(app, bill).run();
    // Has to follow run(), so that the sum covers the lines added and deleted while the form was
    // open.
    storeTotals(app.store(), bill);
}

} // namespace qv
