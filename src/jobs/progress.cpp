// A job's progress workbook, and an item's timesheet export.
#include "jobs/job_sheets.h"
#include "library/dates.h"
#include "library/lookups.h"
#include "library/memo.h"
#include "library/spreadsheets.h"
#include "platform/values/checks.h"

namespace qv {
namespace {

constexpr int weeksShown = 9;
// Columns count from 0 and must agree with the order in which addItem() and progressSheet() list
// their cells. Next Action to Expected fill 5 to 8, so the weeks begin at 9.
constexpr int descriptionColumn = 3;
constexpr int actionNoColumn = 6;
constexpr int firstWeekColumn = 9;

CellComment routeComment(const std::vector<QrnRout>& route)
{
    QString text;
    for (const QrnRout& step : route)
        text += "Operation : " + step.opNo.padded() + ' ' + step.machine.padded() + ' ' + step.desc.padded() + crlf;
    return {text, 500, 20 * int(route.size()) + 1, "Courier New"};
}

/// Material that is still to come holds up every operation, so an order goes before the route.
void addItem(Sheet& sheet, Store& store, const QrnItem& item, Date firstWeek)
{
    // These five cells fill columns 0 to 4. The required date stands in when the item has no
    // material due date.
    Sheet::Row cells{{},
                     item.itemNo,
                     item.qty,
                     memoTrim(item.notes, {.trimAll = true}),
                     dtol(item.matlDue.isEmpty() ? item.dateReqd : item.matlDue)};
    const auto lines = store.rows(QrnOitem::byItem(item.item()));
    const auto route = store.rows(QrnRout::byKey(item.item()));
    const auto awaited = std::ranges::find_if(lines, [](const QrnOitem& line) { return line.received < line.qty; });
    // The first step without a completion time is the next operation. An item with nothing awaited
    // and no open step gets no next action at all.
    const auto next = std::ranges::find_if(route, [](const QrnRout& step) { return step.complTime.isBlank(); });
    if (awaited != lines.end()) {
        const Date due = awaited->dateReqd;
        cells.insert(cells.end(), {"Order", awaited->orderNo, getNameRefByOrderNo(store, awaited->orderNo), dtol(due)});
        // The nine weeks cover 63 days. A due date outside them still shows under Expected, but
        // gets no week cell.
        if (due >= firstWeek && due < firstWeek + 7 * weeksShown) {
            // The row has nine cells here, so resizing pads it with blanks up to the right week.
            // An order due 17 days after firstWeek gives 17 / 7 = 2, so 11 cells, and its date
            // lands in column 11.
            cells.resize(firstWeekColumn + (due - firstWeek) / 7);
            cells.push_back(dtol(due));
        }
    } else if (next != route.end()) {
        // The second number is that of the last operation, not a count: steps 10, 20 and 30 with
        // 20 open give "20 (Out of 30)".
        const QString place = QString("%1 (Out of %2)").arg(next->opNo.number()).arg(route.back().opNo.number());
        cells.insert(cells.end(), {"Operation", place, next->machine.trimmed()});
    }
    const int row = sheet.add(std::move(cells));
    sheet.styleOf(row, descriptionColumn).wrap = true;
    sheet.setComment(row, actionNoColumn, routeComment(route));
}

Sheet progressSheet(Store& store, const QrnJob& job, Date today)
{
    const auto items = store.rows(QrnItem::byKey(job.job()));
    // This must come before the first use of items.front(), which needs at least one item.
    if (items.empty())
        refuse("No items on job, no progress possible", "No progress to report");
    // A first item without a route stands for the job as a whole.
    const bool firstDescribes = !isRoute(store, items.front().item());
    const Date firstWeek = prevMonday(today) - 7;

    Sheet sheet;
    sheet.name = "Progress";
    sheet.style = {.fontSize = 8, .down = CellStyle::Top};
    sheet.setWidth(descriptionColumn, 34);
    sheet.add({"W.O.N.", "Description", "Qty", {}, "Required"});
    for (int week = 0; week < weeksShown; ++week)
        sheet.set(0, firstWeekColumn + week, dtol(firstWeek + 7 * week));
    sheet.add({(job.prefix.padded() + ' ' + job.jobNo).trimmed(),
               firstDescribes ? trimRight(items.front().notes) : QString("Not Known"),
               items.front().qty,
               {},
               dtol(job.dateReqd)});
    sheet.add({{},
               "Item No.",
               "Qty",
               "Description",
               "Required",
               "Next Action",
               "Order/Op. No.",
               "Supplier/Machine",
               "Expected"});
    // The flag counts as 0 or 1, so a first item that already gave the job's row its description
    // is not listed again.
    for (auto item = items.begin() + firstDescribes; item != items.end(); ++item)
        addItem(sheet, store, *item, firstWeek);
    return sheet;
}

} // namespace

void showProgress(App& app, const JobKey& job)
{
    Store& store = app.store();
    // The sheet is complete before showWorkbook() is called, so the reading is over by then.
    showWorkbook(app, "Progress " + job.shown(),
                 store.read([&] { return progressSheet(store, store.require<QrnJob>(job), app.today()); }));
}

void showTimesheets(App& app, const ItemKey& item)
{
    const auto entries = app.store().rows(QrnTshts::byItem(item));
    if (entries.empty())
        refuse("No Timesheet information located", "No Data");
    showSpreadsheet(app, "TIMESHTS.XLS", Sheet::of(entries));
}

} // namespace qv
