// The fixture of most tests: a real, current workshop in a temporary folder, open in an App whose clock is stopped.
#pragma once

#include "database/making.h"
#include "library/app.h"
#include "library/lookups.h"
#include "library/numbering.h"
#include "library/workshop_record.h"
#include "support/fake_desktop.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace qv {

// Sets up the workshop and supplies makers that store rows for a test. A maker fills a row with
// defaults, lets the caller's function alter it, inserts it and returns what the store gave back.
// Rows are made from the top down, company, job, item and then document lines, because each maker
// copies references, currency or descriptions from the rows passed to it. It reads those copies
// and not the store, so a stale copy hands on stale values; change() and fresh() give current
// ones.
class WorkshopTest : public testing::Test {
protected:
    /// A Wednesday. The time is noon.
    static inline const Date today{2024, 5, 15};

    /// Every maker takes one of these last, for whatever else matters to the test.
    template <class R> using More = std::function<void(R&)>;

    WorkshopTest()
    {
        app.openWorkshop(makeCurrentWorkshop(folder / "SHOP").folder());
        // createWorkshopRecord() writes to store(), so the workshop has to be open by now.
        app.selectWorkshop(createWorkshopRecord(store(), "SHOP", "TEST ENGINEERING"));
    }
    ~WorkshopTest() override { app.closeWorkshop(); }

    Store& store() { return app.store(); }
    static DocumentNo no(qint64 number) { return DocumentNo::of(number); }
    /// Changes a stored row, and the copy with it.
    template <class R> void change(R& row, const std::type_identity_t<More<R>>& edit)
    {
        row = store().update(row, edit);
    }
    // The row must still be in the store, as value() is taken without a test.
    template <class R> R fresh(const R& row) { return store().reread(row).value(); }
    template <class R> std::vector<R> all() { return store().rows(R::byKey()); }

    /// Any row: add<QrnHol>([](auto& row) { row.hDate = today; }).
    template <class R> R add(const More<R>& fill, const More<R>& more = {})
    {
        R row;
        fill(row);
        // Runs after fill, so that it can replace any default. Calling an empty std::function
        // throws, hence the test.
        if (more)
            more(row);
        return store().insert(row);
    }

    /// "ACME" is named "ACME Ltd" and has the job prefix "ACM".
    QrnNm addCompany(const CompanyRef& ref, const char* type = "C", const More<QrnNm>& more = {})
    {
        const auto fill = [&](QrnNm& company) {
            company.nameRef = ref;
            company.name = ref + " Ltd";
            company.compType = type;
            // A supplier, type "S", gets no prefix. This is settled before more runs, so a more
            // that alters compType must alter prefix as well.
            company.prefix = company.compType == "S" ? QString() : ref.str();
            company.contact = "Pat Jones";
            company.invAddress = company.delAddress = "1 Mill Lane\r\nSheffield\r\n";
            company.currency = "GBP";
        };
        return add<QrnNm>(fill, more);
    }

    QrnPm addCode(const Designator& list, const Code& code, const QString& descrip, const More<QrnPm>& more = {})
    {
        const auto fill = [&](QrnPm& row) {
            row.designator = list;
            row.code = code;
            row.descrip = descrip;
        };
        return add<QrnPm>(fill, more);
    }

    QrnPm addVatBand(const Code& band, const Decimal& rate)
    {
        return addCode(designator::vatBands, band, rate.shortest() + "%", [&](QrnPm& row) { row.paramCurr1 = rate; });
    }

    /// The customer's next job. Documents, items and lines are all numbered from 1.
    QrnJob addJob(const QrnNm& customer, const More<QrnJob>& more = {})
    {
        const auto fill = [&](QrnJob& job) {
            // Numbers run within the customer's prefix. The job number has to be set before
            // custPo, which is built from it.
            job.setJob({customer.prefix, nextNumber(store(), QrnJob::byKey(customer.prefix), &QrnJob::jobNo)});
            raise(job, customer.nameRef);
            job.custPo = "PO-" + job.jobNo.trimmed();
            // Counted from the fixed date and not from the app's clock, so it is 29 May 2024 even
            // if a test moves the clock.
            job.dateReqd = today + 14;
            job.status = "P";
            job.carriage = "N";
            job.brand = app.project;
            job.currency = customer.currency;
        };
        return add<QrnJob>(fill, more);
    }

    /// Of the part "PART-001", and so on.
    QrnItem addItem(const QrnJob& job, const Decimal& qty = 1, const Decimal& price = 10,
                    const More<QrnItem>& more = {})
    {
        const auto fill = [&](QrnItem& item) {
            item.setItem({job.job(), nextNumber(store(), QrnItem::byKey(job.job()), &QrnItem::itemNo)});
            item.clientDrg = "PART-" + item.itemNo;
            item.uom = "EACH";
            item.status = "P";
            item.dateReqd = job.dateReqd;
            priceLine(item, qty, price);
        };
        return add<QrnItem>(fill, more);
    }

    void addIds(const QrnItem& item, const QStringList& texts, const IdType& type = idType::serial)
    {
        for (const QString& text : texts)
            add<QrnIds>([&](QrnIds& id) {
                id.setItem(item.item());
                id.idType = type;
                // The count is taken again for each text, after the one before was stored, and
                // separately for each type. Two texts on a new item are numbered 1 and 2, and a
                // later call of the same type goes on from 3.
                id.idNo = runningNo(int(store().count(QrnIds::byKey(item.item(), type))) + 1);
                id.idDesc = text;
            });
    }

    QrnRout addOperation(const QrnItem& item, const QString& desc, const More<QrnRout>& more = {})
    {
        const auto fill = [&](QrnRout& operation) {
            operation.setItem(item.item());
            operation.opNo = nextNumber(store(), QrnRout::byKey(item.item()), &QrnRout::opNo);
            operation.desc = desc;
        };
        return add<QrnRout>(fill, more);
    }

    QrnQuote addQuote(const QrnNm& customer, const More<QrnQuote>& more = {})
    {
        const auto fill = [&](QrnQuote& quote) {
            quote.quoteNo = nextNumber(store(), &QrnQuote::quoteNo);
            raise(quote, customer.nameRef);
            quote.brand = app.project;
            quote.currency = customer.currency;
        };
        return add<QrnQuote>(fill, more);
    }

    QrnOrder addOrder(const QrnNm& supplier, const QrnJob& job, const More<QrnOrder>& more = {})
    {
        const auto fill = [&](QrnOrder& order) {
            // Numbered across all orders and not within the job. The currency below is likewise
            // the supplier's, not the job's.
            order.orderNo = nextNumber(store(), &QrnOrder::orderNo);
            order.setJob(job.job());
            raise(order, supplier.nameRef);
            order.brand = app.project;
            order.currency = supplier.currency;
        };
        return add<QrnOrder>(fill, more);
    }

    QrnOitem addOrderLine(const QrnOrder& order, const QrnItem& item, const Decimal& qty, const Decimal& price = 10,
                          const More<QrnOitem>& more = {})
    {
        // The price is the argument, whatever the item's unitCost; addInvoiceLine() is the one
        // that charges the item's own price.
        const auto fill = [&](QrnOitem& line) {
            line.orderNo = order.orderNo;
            line.orderItem = nextNumber(store(), QrnOitem::byKey(order.orderNo), &QrnOitem::orderItem);
            describeLine(line, item);
            priceLine(line, qty, price);
        };
        return add<QrnOitem>(fill, more);
    }

    QrnDesp addDelivery(const QrnJob& job, const More<QrnDesp>& more = {})
    {
        return add<QrnDesp>([&](QrnDesp& note) { raiseFor(note, &QrnDesp::despNo, job); }, more);
    }

    /// The two kinds of line leave the item's delivered and invoiced quantities as they are.
    QrnDitem addDeliveryLine(const QrnDesp& note, const QrnItem& item, const Decimal& qty)
    {
        return add<QrnDitem>([&](QrnDitem& line) {
            line.despNo = note.despNo;
            line.despItem = nextNumber(store(), QrnDitem::byKey(note.despNo), &QrnDitem::despItem);
            describeLine(line, item);
            line.qty = qty;
        });
    }

    QrnBill addInvoice(const QrnJob& job, const More<QrnBill>& more = {})
    {
        const auto fill = [&](QrnBill& invoice) {
            raiseFor(invoice, &QrnBill::billNo, job);
            invoice.billTo = job.nameRef;
            invoice.currency = job.currency;
        };
        return add<QrnBill>(fill, more);
    }

    QrnBitem addInvoiceLine(const QrnBill& invoice, const QrnItem& item, const Decimal& qty)
    {
        return add<QrnBitem>([&](QrnBitem& line) {
            line.billNo = invoice.billNo;
            line.billItem = nextNumber(store(), QrnBitem::byKey(invoice.billNo), &QrnBitem::billItem);
            describeLine(line, item);
            // An item priced at 10 and invoiced for a quantity of 3 gives a line total of 30,
            // whatever quantity the item itself has.
            priceLine(line, qty, item.unitCost);
        });
    }

    /// Another workstation with the same workshop open, and a clock of its own.
    App& otherWorkstation()
    {
        // Built on the first call and kept, so later calls return the same App. It starts from the
        // clock and workshop that app has at that moment.
        if (!other_) {
            other_.emplace(app.places, desktop, app.clock);
            other_->openWorkshop(app.workshop().folder());
            other_->selectWorkshop(QrnPj{.projectNo = app.project, .projTitle = app.projTitle});
        }
        return *other_;
    }

    // The order of these members matters. app is built from the folder's path and the desktop, so
    // both must be declared before it, and members are destroyed in reverse: other_, app, desktop,
    // then folder. The destructor closes the workshop before any of them goes.
    ScratchFolder folder;
    FakeDesktop desktop;
    App app{Places::under(folder.path()), desktop, stoppedClock()};

private:
    std::optional<App> other_;

    static Clock stoppedClock()
    {
        Clock clock;
        clock.set(today);
        return clock;
    }
    // The date and user are the app's at the time of the call, so moving its clock dates the
    // documents raised afterwards.
    template <class R> void raise(R& document, const CompanyRef& company)
    {
        document.nameRef = company;
        document.dateRaised = app.today();
        document.raisedBy = app.userName();
    }
    // The member pointer says which field takes the number, such as despNo or billNo. Numbering
    // covers all documents of that type, not just the job's.
    template <class R> void raiseFor(R& document, DocumentNo R::*number, const QrnJob& job)
    {
        document.*number = nextNumber(store(), number);
        document.setJob(job.job());
        document.custPo = job.custPo;
        raise(document, job.nameRef);
    }
    // The line gets copies, so a later change to the item does not reach it.
    template <class R> static void describeLine(R& line, const QrnItem& item)
    {
        line.setItem(item.item());
        line.clientDrg = item.clientDrg;
        line.revNo = item.revNo;
        line.uom = item.uom;
    }
    // totalCost is worked out only here. A more that changes qty or unitCost afterwards must set
    // totalCost too, or the row is stored with the old product.
    template <class R> static void priceLine(R& line, const Decimal& qty, const Decimal& price)
    {
        line.qty = qty;
        line.unitCost = price;
        line.totalCost = qty * price;
    }
};

} // namespace qv
