/*
 * Erases documents older than a cut-off, together with their lines, in one transaction. purge()
 * names for each header table its child tables and the member that gives the key; family() finds
 * the old headers, and for each one children() erases the child rows before the header goes.
 * Messages go out before the commit, so a later failure undoes deletions already reported.
 */
#include "database/purge.h"

namespace qv {
namespace {

struct Purge {
    template <class... Children, class Header, class KeyOf>
    void family(const Range<Header>& headers, const QString& name, KeyOf keyOf)
    {
        // The cut-off day itself stays: with a cut-off of 1 January, a document of 31 December
        // goes and one of 1 January does not.
        const auto old = headers.where(&Header::dateRaised, Is::Less, cutOff);
        store.each(old.where(&Header::dateRaised, Is::NotEqual, Date()), [&](const Header& header) {
            const auto key = std::invoke(keyOf, header);
            (children<Children>(key), ...);
            note(shown(key) + ' ' + name);
            store.erase(header);
        });
    }

    template <class Child> void children(const auto& key)
    {
        // A child table is reported only when rows went, while its header is reported in every
        // case.
        if (store.eraseAll(Child::byKey(key)) > 0)
            note(shown(key) + ' ' + Child::table().name);
    }

    static QString shown(const JobKey& job) { return job.shown(); }
    static QString shown(const DocumentNo& number) { return number.trimmed(); }

    Store& store;
    Date cutOff;
    const std::function<void(const QString&)>& note;
};

} // namespace

void purge(Workshop& workshop, const ExclusiveUse&, Date cutOff, const std::function<void(const QString&)>& note)
{
    Store& store = workshop.store();
    Purge old{store, cutOff, note};
    store.write([&] {
        old.family<QrnItem, QrnIds, QrnRout>(allOf<QrnJob>(), "Jobs", &QrnJob::job);
        old.family<QrnQitem, QrnQrout>(allOf<QrnQuote>(), "QUOTES", &QrnQuote::quoteNo);
        old.family<QrnOitem, QrnOids>(allOf<QrnOrder>(), "QRNORDER", &QrnOrder::orderNo);
        old.family<QrnRitem>(allOf<QrnReceipt>(), "QRNRECEIPT", &QrnReceipt::receiptNo);
        old.family<QrnDitem, QrnDids>(allOf<QrnDesp>(), "QRNDESP", &QrnDesp::despNo);
        old.family<QrnBitem, QrnBids>(allOf<QrnBill>(), "QRNBILL", &QrnBill::billNo);
        old.family<QrnCbitm, QrnCblin, QrnCids>(allOf<QrnCbill>(), "QRNCBILL", &QrnCbill::billNo);
        old.family<QrnCdet>(allOf<QrnCons>(), "QRNCONS", &QrnCons::consignNo);
        note("QRNSCHED");
        // Schedule rows are chosen by their own date, whatever became of the jobs above.
        store.eraseAll(allOf<QrnSched>().where(&QrnSched::schedDate, Is::Less, cutOff));
    });
}

} // namespace qv
