/*
 * Reads values out of the free text of supplier invoices, line by line, and puts the completion
 * mark at its end.
 */
#include "purchasing/invoices_received.h"

#include "library/memo.h"
#include "platform/values/refusal.h"

namespace qv {

InvoiceValues invoiceValuesOf(const Memo& purchInv)
{
    InvoiceValues values;
    QStringList shown;
    for (const QString& line : memoLines(purchInv)) {
        // Without an "@", indexOf gives -1 and the cut starts at 0, taking the whole line. "INV 7
        // @ £1,250.00" leaves " 1250.00".
        const QString figure = line.mid(line.indexOf('@') + 1).remove(u'£').remove(',');
        Decimal value = Decimal::leadingOrZero(figure, 2);
        try {
            values.total += value;
        } catch (const Refusal&) {
            value = 0; // a line that would take the total past what can be held counts as unread
        }
        // An unread or zero line still adds an empty entry, so the values stay level with the
        // lines of the text.
        shown << (value.isZero() ? QString() : value.shown(12, 2));
    }
    values.basis = shown.join(crlf);
    return values;
}

Memo markedComplete(const Memo& purchInv)
{
    const QString mark = "COMPLETE";
    const Memo tidied = memoTrim(purchInv);
    // Tidying comes first, so the test sees the real end of the text and a second call does not
    // add a second mark.
    return matches(tidied, Match::Ends, mark) ? tidied : tidied + crlf + mark;
}

} // namespace qv
