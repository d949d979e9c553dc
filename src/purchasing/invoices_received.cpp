#include "purchasing/invoices_received.h"

#include "library/memo.h"

namespace qv {

InvoiceValues invoiceValuesOf(const Memo& purchInv)
{
    InvoiceValues values;
    QStringList shown;
    for (const QString& line : memoLines(purchInv)) {
        const QString figure = line.mid(line.indexOf('@') + 1).remove(u'£').remove(',');
        const Decimal value = Decimal::leading(figure).rounded(2);
        values.total += value;
        shown << (value.isZero() ? QString() : value.shown(12, 2));
    }
    values.basis = shown.join(crlf);
    return values;
}

Memo markedComplete(const Memo& purchInv)
{
    const QString mark = "COMPLETE";
    const Memo tidied = memoTrim(purchInv);
    return matches(tidied, Match::Ends, mark) ? tidied : tidied + crlf + mark;
}

} // namespace qv
