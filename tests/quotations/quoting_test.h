// The fixture of quoting's tests: a customer, and makers of items and their routes.
#pragma once

#include "quotations/quotations.h"
#include "quotations/quote_items.h"
#include "support/form_test.h"

namespace qv {

struct QuotingTest : FormTest {
    /// Ten, costing 3 and selling for 5 each. Its route is one operation, "005", that bears its description.
    QrnQitem addQuoted(const QrnQuote& quote, const QString& descrip, const More<QrnQitem>& more = {})
    {
        const auto fill = [&](QrnQitem& item) {
            item.quoteNo = quote.quoteNo;
            item.showItem = item.quoteItem = ItemNo::of(nextQuoteItem(store(), quote.quoteNo));
            item.itemType = quotedItem;
            item.descrip = item.clientDrg = descrip;
            item.matlSpec = "EN8";
            item.revNo = "A";
            item.qty = 10;
            item.unitCost = 3;
            item.unitSell = 5;
            workOutTotals(item);
        };
        const QrnQitem item = add<QrnQitem>(fill, more);
        store().insert(QrnQrout{.quoteNo = item.quoteNo, .itemNo = item.quoteItem, .opNo = "005", .desc = descrip});
        return item;
    }

    /// Each as "001 Bush: Turn, Mill".
    QStringList itemsAndRoutes(int quoteNo)
    {
        QStringList items;
        for (const QrnQitem& item : store().rows(QrnQitem::byKey(no(quoteNo)))) {
            QStringList route;
            for (const QrnQrout& operation : store().rows(routeOf(item)))
                route << operation.desc;
            items << item.quoteItem + " " + item.descrip + ": " + route.join(", ");
        }
        return items;
    }

    QrnQuote quotation(int number) { return store().require<QrnQuote>(no(number)); }
    User& openRegister()
    {
        return user.opens([this] { showQuotations(app); }).in("QUOTATIONS");
    }

    QrnNm acme = addCompany("ACME", "C", [](QrnNm& company) {
        company.tfNo = "0114 496 0123";
        company.email = "buying@acme.example";
    });
};

} // namespace qv
