// The lines of one invoice or credit note.
#include "invoicing/bill_lines.h"
#include "invoicing/bill_rules.h"
#include "invoicing/forms/bill_forms.h"
#include "jobs/pickers.h"
#include "library/document_register.h"
#include "library/lookups.h"
#include "library/selection.h"

namespace qv {
namespace {

class BillDetails : public AppForm {
public:
    BillDetails(App& app, const QrnBill& shown)
        : AppForm(app, isCreditNote(shown) ? "BILLCREDIT" : "BILLDETL",
                  kindOf(shown) + " No.: " + shown.billNo.trimmed() + " Details"),
          bill(shown), isCredit(isCreditNote(shown))
    {
        listLines();
        keepCursorIn(lines);
        layOut(Row{Fields{display("Customer", bill.nameRef), jobDisplay(*this, "W.O.N.", bill.prefix, bill.jobNo),
                          display("Date Raised", bill.dateRaised)},
                   Fields{display("Raised By", bill.raisedBy), display("Contact", bill.contact),
                          display("Cust. P.O.", bill.custPo)}},
               Row{lines.lines(12), currentLine()},
               label("Tip: to 'Edit' an item, delete it and use the 'Add Item' button to reselect it.")
                   .look({.italic = true})
                   .shown(!isCredit),
               Buttons{primary(isCredit ? "Add &Item" : "&Add Item", [this] { add(); }),
                       button("Add &Item from another W.O.N.", [this] { addFromAnotherJob(); }).shown(!isCredit),
                       button("&Delete Item", lines.forCurrent([this](const QrnBitem& line) { remove(line); })),
                       Stretch(), quit()});
    }

private:
    void listLines()
    {
        lines.over(store(), QrnBitem::byKey(bill.billNo));
        lines.column("Inv. Itm", &QrnBitem::billItem);
        lines.column("Qty.", &QrnBitem::qty);
        lines.column("UOM", &QrnBitem::uom);
        auto& description = lines.column("Description", &QrnBitem::notes).width(56);
        isCredit ? description.expandsUnderCursor() : description.expands();
        lines.column("WO Item", &QrnBitem::itemNo);
        lines.column("W.O.N.", [](const QrnBitem& line) { return line.job().shown(); }).width(11).shown(!isCredit);
    }

    Item currentLine()
    {
        const auto serials = [this] {
            return getBidsByBillItem(store(), bill.billNo, lines.row().billItem, idType::serial);
        };
        return Column{display(isCredit ? "Serial No.s" : settings().labelSerialNo.str(), serials).lines(6).width(30),
                      Fields{display("Item Cost", [this] { return lines.row().totalCost.grouped(2); }).width(14),
                             display("Against Invoice", bill.creditInv).shown(isCredit)}};
    }

    void add() { isCredit ? creditAssistant(app, bill) : invoicingAssistant(app, bill, bill.job()); }

    void addFromAnotherJob()
    {
        if (const auto job = pickJob(app, getNameRefByJobNo(store(), bill.job())))
            invoicingAssistant(app, bill, job->job());
    }

    void remove(const QrnBitem& line)
    {
        if (!confirm("Delete Item " + line.billItem + " from " + kindOf(bill)))
            return;
        deleteBillLine(store(), bill, line);
        stepBackFrom(lines, store(), QrnBitem::byKey(bill.billNo), line);
    }

    QrnBill bill;
    bool isCredit;
    Grid<QrnBitem> lines{*this, "Lines"};
};

} // namespace

void billDetails(App& app, const QrnBill& bill)
{
    BillDetails(app, bill).run();
    storeTotals(app.store(), bill);
}

} // namespace qv
