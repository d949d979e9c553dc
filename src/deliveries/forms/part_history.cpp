// The deliveries and the job items of one stock part, each of which leads on to its register.
#include "deliveries/deliveries.h"
#include "deliveries/forms/stock_forms.h"
#include "deliveries/stock.h"
#include "library/lookups/documents.h"

namespace qv {
namespace {

// A frame for a list of rows that belong to a job. The caller adds its columns to `rows` and then
// calls offer(), which lays out the form and runs it, so columns have to come first.
template <class R> class PartHistory : public AppForm {
public:
    PartHistory(App& running, const QString& name, const QString& titleStart, const PartKey& part)
        : AppForm(running, name, titleStart + " of Stock Item : " + part.clientDrg.padded() + " Rev:" + part.revNo)
    {
    }

    void workOrderColumn()
    {
        rows.column("W.O.N.", [](const R& row) { return row.job().shown(); }).width(11);
    }

    /// With an empty list `jump` is given a blank row.
    void offer(const QString& headingText, const QString& jumpCaption, const std::function<void(const R&)>& jump)
    {
        keepCursorIn(rows);
        // The lambda refers to the parameter `jump`, which lasts because run() is called from
        // within this function.
        layOut(heading(headingText), rows.lines(14), Buttons{primary(jumpCaption, [&] { jump(rows.row()); }), quit()});
        run();
    }

    Grid<R> rows{*this, "List"};
};

} // namespace

void partDeliveries(App& app, const PartKey& part)
{
    Store& store = app.store();
    // Declared before the form, so that it outlives the grid laid over it.
    auto lines = deliveriesOfPart(store, part);
    PartHistory<QrnDitem> form(app, "STOCKDESP", "Deliveries", part);
    auto& rows = form.rows;
    rows.over(lines);
    rows.column("Del. Note No.", &QrnDitem::despNo);
    rows.column("Item", &QrnDitem::despItem);
    // Customer and date are taken from the note, found by the line's note number.
    rows.column("Customer", [&](const QrnDitem& line) { return getNameRefByDespNo(store, line.despNo); }).width(12);
    rows.column("Date", [&](const QrnDitem& line) { return getDateByDespNo(store, line.despNo); }).width(11);
    rows.column("Quantity", &QrnDitem::qty);
    form.workOrderColumn();
    rows.column("W.O. Item", &QrnDitem::itemNo);
    // Lines may have been added, deleted or renumbered in the register, so the list under the grid
    // is read again on return.
    form.offer("Deliveries", "&Jump to Delivery Note", [&](const QrnDitem& line) {
        showDeliveries(app, line.despNo);
        lines = deliveriesOfPart(store, part);
    });
}

void partJobs(App& app, const JobLinks& links, const PartKey& part)
{
    Store& store = app.store();
    PartHistory<QrnItem> form(app, "STOCKJOB", "Jobs with", part);
    auto& rows = form.rows;
    // The grid is given a range of the store instead of a list read beforehand, so there is no
    // list to renew after the jump.
    rows.over(store, QrnItem::byPart(part));
    form.workOrderColumn();
    rows.column("Item", &QrnItem::itemNo);
    rows.column("Customer", [&](const QrnItem& item) { return getNameRefByJobNo(store, item.job()); }).width(12);
    rows.column("Date", [&](const QrnItem& item) { return getDateByJobNo(store, item.job()); }).width(11);
    rows.column("Quantity", &QrnItem::qty);
    rows.goToLast();
    form.offer("Jobs", "&Jump to Job Details", [&](const QrnItem& item) { showJobs(app, links, item.job()); });
}

} // namespace qv
