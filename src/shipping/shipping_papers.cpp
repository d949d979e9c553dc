/*
 * Gathers what a printed consignment note or commercial invoice needs: the layout's name, the
 * detail rows read by document number, the header values and a name for the output. Nothing is
 * printed or stored here; the caller gets a Printout to pass on.
 */
#include "shipping/shipping_papers.h"

#include "library/lookups/documents.h"

namespace qv {

Printout consignmentPrintout(Store& store, const QrnCons& note)
{
    // The order's brand comes first. A note without an order number, or with one that is not
    // found, falls back on the brand of its job.
    const auto order = note.orderNo.isBlank() ? std::nullopt : store.find<QrnOrder>(note.orderNo);
    return {.layout = "PRNCONSIGNMENT",
            .rows = rowsOf(store.rows(QrnCdet::byKey(note.consignNo))),
            .values = valuesOf(note, {{"BRAND", order ? order->brand : getBrandByJobNo(store, note.job())}}),
            .name = "Consignment " + note.consignNo.trimmed()};
}

Printout commercialPrintout(Store& store, const QrnCbill& invoice, CommercialPaper paper)
{
    // Both lists are indexed by the value of `paper`, so they must keep the order of
    // CommercialPaper: Both is 2 and gives "BOTH".
    const QStringList types{"CI", "PL", "BOTH"};
    const QStringList titles{"Commercial Invoice", "Packing List", "Commercial Invoice / " + crlf + "Packing List"};
    // False for the packing list alone. It also picks the output's name: the combined paper is
    // named as an invoice, because its own title has a line break in it.
    const bool showValues = paper != CommercialPaper::PackingList;
    const auto packageOf = [&store](const QrnCblin& line) {
        return NamedValues{{"PACKAGEQTY", store.get<QrnCbitm>(line.billNo, line.itemNo).qty}};
    };
    return {.layout = "PRNCOMMERCIALINVOICE",
            .rows = rowsOf(store.rows(QrnCblin::byKey(invoice.billNo)), packageOf),
            .values = valuesOf(invoice, {{"BRAND", getBrandByJobNo(store, invoice.job())},
                                         {"CINVTYPE", types[int(paper)]},
                                         {"REPTTITLE", titles[int(paper)]},
                                         {"SHOWVALUES", showValues}}),
            .name = titles[showValues ? 0 : 1] + ' ' + invoice.billNo.trimmed()};
}

} // namespace qv
