// Quotations, orders, receipts, deliveries, invoices and NCRs, each with its lines and totals.
#include "sample/documents.h"

namespace qv::sample {
namespace {

const QString buyer = "Colin Brook";
const QString qualityManager = "Ruth Hartley";

// Fills what the heads of all documents have in common. The day may be negative: a job raised on
// 20 March has its quotation dated 10 March.
template <class Head> Head headOf(const Job& job, const QrnNm& company, Day day)
{
    Head head{.nameRef = company.nameRef,
              .dateRaised = job.row.dateRaised + day,
              .raisedBy = job.row.raisedBy,
              .contact = company.contact};
    // A head type without a prefix field has no job set; the call is then not even compiled.
    if constexpr (requires { head.prefix; })
        head.setJob(job.row.job());
    return head;
}

// Takes a job's item or an order line, as both have these fields. The quantity comes separately
// because a document may cover less than the whole item.
template <class Line> Line lineOf(const auto& item, const Decimal& qty)
{
    Line line{.qty = qty, .uom = item.uom};
    line.setItem(item.item());
    line.clientDrg = item.clientDrg;
    line.revNo = item.revNo;
    line.notes = item.notes;
    return line;
}

// The caller fills in the document's own key, and the rest is completed here on a copy that is
// stored once per serial. An item without serials adds nothing. If 3 of 4 pieces went out, the
// first three serials are written.
template <class Serial> void addSerials(Store& store, Serial serial, const Item& item, const Decimal& qty)
{
    serial.setItem(item.row.item());
    serial.idType = "S";
    serial.flag = true;
    for (int number = 0; const QString& text : item.serials.mid(0, qty.whole())) {
        serial.idNo = lineSerialNo(++number);
        serial.idDesc = text;
        store.insert(serial);
    }
}

// The item's price is what the customer pays, so the cost is put at 70% of it. An item of 4 at
// 30.00 costs 21.00 each and 84.00 in all, and sells for 120.00.
QrnQitem quoted(const QrnItem& item, const DocumentNo& quoteNo)
{
    const Money cost = item.unitCost * 0.7_d;
    return {.quoteNo = quoteNo,
            .quoteItem = item.itemNo,
            .itemType = "I",
            .descrip = item.notes,
            .qty = item.qty,
            .unitCost = cost,
            .totalCost = cost * item.qty,
            .leadTime = int(Made),
            .uom = item.uom,
            .matlSpec = item.matlSpec,
            .size = item.size,
            .unitSell = item.unitCost,
            .totalSell = item.totalCost,
            .clientDrg = item.clientDrg,
            .revNo = item.revNo,
            .showItem = item.itemNo,
            .delivery = "4 weeks"};
}

} // namespace

Documents::Documents(Store& store) : store_(store) {}

// The band's row holds a percentage: at 20, a net of 215 gives 43.
Decimal Documents::vatOn(const Decimal& net, const Text<2>& band)
{
    return net * store_.require<QrnPm>("V", band).paramCurr1 / 100;
}

DocumentNo Documents::quote(const Job& job, const QString& answer)
{
    auto quote = headOf<QrnQuote>(job, job.customer, Quoted);
    // The member keeps the number last used, so it moves on before the lines are stored with it.
    // The other series work the same way.
    quote.quoteNo = quoteNo_ = quoteNo_.next();
    // Only an accepted quotation carries the customer's order number; a refused or unanswered one
    // leaves it empty.
    quote.custRefNo = answer.startsWith("OK") ? job.row.custPo.str() : QString();
    quote.tfNo = job.customer.tfNo;
    quote.email = job.customer.email;
    quote.descrip = "ENQ-" + quote.quoteNo.trimmed();
    quote.leadTime = "4 weeks";
    quote.reviewer = qualityManager;
    quote.accepted = answer;
    quote.brand = job.row.brand;
    quote.currency = job.row.currency;
    // The totals are gathered from the lines, so the head is stored after them. Its unitSell ends
    // up as the sum of all lines.
    for (const Item& item : job.items) {
        const auto line = store_.insert(quoted(item.row, quote.quoteNo));
        quote.totalCost += line.totalCost;
        quote.unitSell += line.totalSell;
    }
    return store_.insert(quote).quoteNo;
}

// Orders material for every item of the job, and books it in at once if it has been received. The
// stored lines are kept, because the receipt is made from them.
void Documents::orderMaterial(const Job& job, const QrnNm& supplier, bool received)
{
    auto order = headOf<QrnOrder>(job, supplier, Ordered);
    order.orderNo = orderNo_ = orderNo_.next();
    std::vector<QrnOitem> lines;
    for (const Item& item : job.items) {
        auto line = lineOf<QrnOitem>(item.row, item.row.qty);
        line.orderNo = order.orderNo;
        line.orderItem = item.row.itemNo;
        // Material is put at a fifth of the selling price, so an item sold at 30.00 has a blank at
        // 6.00.
        line.unitCost = item.row.unitCost * 0.2_d;
        line.totalCost = line.unitCost * line.qty;
        line.dateReqd = job.row.dateRaised + Received;
        line.received = received ? line.qty : Quantity();
        // Replaces the part's name, which lineOf copied from the item.
        line.notes = "Sawn blank";
        line.matlSpec = item.row.matlSpec;
        line.size = item.row.size;
        order.totalNet += line.totalCost;
        lines.push_back(store_.insert(line));
    }
    // Replaces the estimator, whom headOf took from the job.
    order.raisedBy = buyer;
    order.vatBand = supplier.vat;
    order.carriage = 15;
    // Carriage is taxed too, and the net must be complete by now. With 200 net, 15 carriage and a
    // rate of 20, the VAT is 43 and the order comes to 258.
    order.totalVat = vatOn(order.totalNet + order.carriage, order.vatBand);
    order.totalOrd = order.totalNet + order.carriage + order.totalVat;
    order.matlCert = order.printed = true;
    // Relies on the job's status having been settled before its documents are written.
    order.purchInv = job.row.status == "I" ? "COMPLETE" : "";
    order.brand = job.row.brand;
    order.currency = supplier.currency;
    order.approvedBy = "RUTH";
    order.approvedDt = order.dateRaised;
    order.approvedTm = "09:30:00";
    store_.insert(order);
    // The order is stored first, and only then the receipt that refers to it.
    if (received)
        receive(order, lines);
}

void Documents::receive(const QrnOrder& order, const std::vector<QrnOitem>& lines)
{
    receiptNo_ = receiptNo_.next();
    // The order is dated 1 day after the job and 6 more are added here, which makes the receipt
    // day 7.
    store_.insert(QrnReceipt{.receiptNo = receiptNo_,
                             .orderNo = order.orderNo,
                             .prefix = order.prefix,
                             .jobNo = order.jobNo,
                             .nameRef = order.nameRef,
                             .dateRaised = order.dateRaised + (Received - Ordered),
                             .raisedBy = buyer,
                             .contact = order.contact});
    for (const QrnOitem& ordered : lines) {
        // Made from the order line, not the job's item, so its notes say what was ordered.
        auto line = lineOf<QrnRitem>(ordered, ordered.qty);
        line.receiptNo = receiptNo_;
        line.orderNo = ordered.orderNo;
        line.receiptItem = line.orderItem = ordered.orderItem;
        store_.insert(line);
    }
}

void Documents::deliver(const Job& job)
{
    auto note = headOf<QrnDesp>(job, job.customer, Delivered);
    note.despNo = despNo_ = despNo_.next();
    note.custPo = job.row.custPo;
    note.qaManager = qualityManager;
    note.despTo = note.nameRef;
    // This head has no totals, so it can go in before its lines, unlike an invoice.
    store_.insert(note);
    for (const Item& item : job.items) {
        auto line = lineOf<QrnDitem>(item.row, item.row.delivered);
        line.despNo = note.despNo;
        line.despItem = item.row.itemNo;
        // Is 0 for a full delivery, and 1 where the item was left one short.
        line.qtyLeft = item.row.qty - line.qty;
        store_.insert(line);
        addSerials(store_, QrnDids{.despNo = line.despNo, .despItem = line.despItem}, item, line.qty);
    }
}

void Documents::invoice(const Job& job)
{
    auto bill = headOf<QrnBill>(job, job.customer, Invoiced);
    bill.billNo = billNo_ = billNo_.next();
    for (const Item& item : job.items) {
        // Bills the invoiced quantity, while despQty below records what was delivered.
        auto line = lineOf<QrnBitem>(item.row, item.row.invoiced);
        line.billNo = bill.billNo;
        line.billItem = item.row.itemNo;
        line.qtyLeft = item.row.qty - line.qty;
        line.unitCost = item.row.unitCost;
        line.totalCost = line.unitCost * line.qty;
        line.despQty = item.row.delivered;
        bill.totalNet += line.totalCost;
        store_.insert(line);
        addSerials(store_, QrnBids{.billNo = line.billNo, .billItem = line.billItem}, item, line.qty);
    }
    bill.custPo = job.row.custPo;
    bill.billTo = bill.nameRef;
    bill.vatBand = job.customer.vat;
    bill.currency = job.row.currency;
    // Only the code A is charged for. The amount must be set before the VAT, which includes it.
    bill.carriage = job.row.carriage == "A" ? 25 : 0;
    bill.totalVat = vatOn(bill.totalNet + bill.carriage, bill.vatBand);
    bill.totalInv = bill.totalNet + bill.carriage + bill.totalVat;
    store_.insert(bill);
}

// Reports on the job's first item, so the job must have at least one.
void Documents::reportFault(const Job& job, const QString& error, bool reviewed)
{
    const QrnItem& item = job.items.front().row;
    auto report = headOf<QrnNcr>(job, job.customer, Inspected);
    report.ncrType = "N";
    report.ncrNo = ncrNo_ = ncrNo_.next();
    report.setItem(item.item());
    report.custRefNo = job.row.custPo;
    report.clientDrg = item.clientDrg;
    report.revNo = item.revNo;
    report.inProcess = true;
    report.errorCode = error;
    report.ncrDetls = error + " on the first off.";
    report.ncrAction = "Scrap and remake.";
    report.actionBy = qualityManager;
    report.ncrCost = item.unitCost;
    // The review is dated the day the goods are made, 24 days after the job was raised, so callers
    // should ask for it only from that day on.
    if (reviewed) {
        report.results = "Remade and passed.";
        report.accepted = true;
        report.acceptedBy = qualityManager;
        report.acceptedDt = job.row.dateRaised + Made;
    }
    store_.insert(report);
}

} // namespace qv::sample
