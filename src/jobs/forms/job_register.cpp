// The job register: every job above, the current job's items below, and the way to all that is done with them.
#include "attachments/attachments.h"
#include "jobs/find_job.h"
#include "jobs/forms/job_forms.h"
#include "jobs/item_rules.h"
#include "jobs/job_rules.h"
#include "jobs/job_sheets.h"
#include "library/colours.h"
#include "library/dates.h"
#include "library/dialogs.h"
#include "library/item_renumbering.h"
#include "library/lookups.h"

namespace qv {
namespace {

// Shows all jobs in an upper grid and the items of the current job in a lower one, and starts the
// dialogs, printing and document lists that belong to them. The lower grid, the captions and the
// stars are worked out from the current row, so they follow the cursor. Most buttons are wrapped
// by onJob(), onItem() or forCurrent(), which pass the current row to the action. Changes go
// through the functions of the job and item rules, after which the grids are moved or read again.
// Drawing a page can itself advance the status of the jobs on it.
constexpr int sideButtonWidth = 18;
constexpr int descriptionLetters = 250;

// A partial extent gets the same name with "part" before it: "parcel" when fully delivered,
// "partparcel" when partly. Both pictures must therefore exist for each name passed in. No extent
// leaves the cell empty.
QString pictureOf(Extent extent, const QString& whole)
{
    return extent == Extent::None ? QString() : extent == Extent::Full ? whole : "part" + whole;
}

class JobList : public AppForm {
public:
    JobList(App& app, const JobLinks& jobLinks, const JobKey& start)
        : AppForm(app, "JOBLIST", "Job Register"), links(jobLinks)
    {
        listJobs();
        listItems();
        // The grids must have their columns and rows before the cursor can be placed. If the
        // requested job is not found, the register opens on the last one.
        if (!jobs.goTo(store().find<QrnJob>(start)))
            jobs.goToLast();

        const auto itemsHeading = [this] {
            return jobs.isEmpty() ? "Work Order Items" : "Items for Work Order No.: " + job().shown();
        };
        fillScreen();
        keepCursorIn(jobs);
        layOut(Row{jobs.lines(12), jobButtons()}, Buttons{navigation(), Stretch(), documentButtons()},
               Buttons{heading(itemsHeading), Stretch(), spreadsheetButtons()}, Row{items.lines(8), itemButtons()},
               Buttons{routeBox(), Stretch(), quit()});
    }

private:
    // Needs a current row, so captions and conditions that can be evaluated on an empty register
    // test isEmpty() first.
    JobKey job() { return jobs.row().job(); }
    ItemKey item() { return {job(), items.row().itemNo}; }

    void opened() override { app.saveWorkstation(); }

    void listJobs()
    {
        jobs.over(store(), QrnJob::byKey());
        jobs.column("Brand", &QrnJob::brand);
        jobs.column("W.O.N.", [](const QrnJob& row) { return row.job().shown(); }).width(11);
        jobs.column("Customer", &QrnJob::nameRef).width(11);
        jobs.column("Date Raised", &QrnJob::dateRaised);
        jobs.column("Contact", &QrnJob::contact);
        jobs.column("P.O. No.", &QrnJob::custPo);
        jobs.column("Status", [](const QrnJob& row) { return jobStatus(row.status); }).width(11);
        jobs.column("Currency", &QrnJob::currency);
        jobs.largeTypeWhen([this] { return app.workstation.useLargeFonts; });
        // Colouring doubles as a record of which jobs were seen: each row is copied into drawn,
        // and the colour is worked out from that copy.
        jobs.colouredBy([this](const QrnJob& row) { return jobColour(store(), drawn.emplace_back(row)); });
        jobs.afterPage([this] {
            // The list is emptied before the statuses are advanced, because rereading draws the
            // rows again and fills it anew. The grid is reread only if something changed, so the
            // repetition ends as soon as no drawn job has a step left to take.
            if (advanceJobStatuses(store(), std::exchange(drawn, {})))
                jobs.reread();
        });
    }

    void listItems()
    {
        const bool scheduled = !settings().simplePlan;
        // Passed as a function and not as a fixed key, so the items are those of whichever job is
        // current.
        items.over(store(), [this] { return QrnItem::byKey(job()); });
        items.column("Item", &QrnItem::itemNo);
        items.column("Qty.", &QrnItem::qty);
        items.column("UOM", &QrnItem::uom);
        // Trimmed before it is cut, so leading blanks do not use up any of the 250 letters.
        items.column("Description", [](const QrnItem& row) { return row.notes.trimmed().left(descriptionLetters); })
            .expands();
        items.column("PO Item", &QrnItem::poItem)
            .editable()
            .digits()
            .zeroFilledOrBlank()
            .plain()
            .shown(!settings().hidePoItem);
        items.column("Date Due", &QrnItem::dateReqd);
        items.pictures("Rte", [this](const QrnItem& row) { return isRoute(store(), row.item()) ? "stages" : ""; });
        items.pictures("Del", [](const QrnItem& row) { return pictureOf(extentOf(row.delivered, row.qty), "parcel"); });
        items.pictures("Inv",
                       [](const QrnItem& row) { return pictureOf(extentOf(row.invoiced, row.qty), "invoiced"); });
        items.column("Scheduled Start", [](const QrnItem& row) { return timeStamp(row.schedTime, row.schedDate); })
            .shown(scheduled);
        items.column("Scheduled End", [](const QrnItem& row) { return timeStamp(row.sendTime, row.sendDate); })
            .shown(scheduled);
        items.column(settings().labelMatlDue, &QrnItem::matlDue).editable().plain().shown(!settings().hideMatlDue);
        items.column("Flag", &QrnItem::flag).editable().plain();
        items.largeTypeWhen([this] { return app.workstation.useLargeFonts; });
        items.colouredBy([](const QrnItem& row) { return jitemColour(row.qty, row.delivered, row.invoiced); });
    }

    Item navigation()
    {
        const auto goToTyped = [this] {
            // Tries the number at each change of the box, with an empty prefix, so jobs under a
            // customer's prefix are not reached this way. A blank box leaves the cursor where it
            // is.
            if (!quickJob.isBlank())
                jobs.goTo(store().find<QrnJob>(JobKey{{}, DocumentNo::of(quickJob.number())}));
        };
        return Row{
            endButtons(*this, jobs), text("Go to Job", quickJob).onChange(goToTyped),
            tick("Use Larger Font Size", app.workstation.useLargeFonts).onChange([this] { app.saveWorkstation(); })};
    }

    Item jobButtons()
    {
        return Column{
            primary("Add &Job", [this] { raise(); }).width(sideButtonWidth),
            button("&Edit Job", onJob(editJob)),
            button("&Delete Job", jobs.forCurrent([this](auto& row) { remove(row); })),
            button("&Copy Job", jobs.forCurrent([this](auto& row) { copyJobs(app, row, showAtOnce()); })),
            button("&Find Jobs", [this] { jobs.goTo(findJob(app, found)); }),
            button("'&Bump' Job", onJob(bumpJob)),
            button("Co&mments", onJob(jobComments)).starredWhen([this] { return !isBlank(jobs.row().comments); }),
            Row{pictureButton("preview", "Preview Job Sheet", printJob(printJobSheet, Output::Preview)),
                pictureButton("print", "Print Job Sheet", printJob(printJobSheet, Output::Printer)),
                pictureButton("pdf", "Job Sheet to PDF", printJob(printJobSheet, Output::Pdf))
                    .shown(!app.workstation.acrobat.isEmpty())}};
    }

    Item documentButtons()
    {
        const auto invoices = [this] {
            // One star means an invoice raised for the job itself. Two mean that there is none,
            // but a line of some invoice names one of the job's items.
            return has(QrnBill::byJob) ? "Invoices *" : has(QrnBitem::byItem) ? "Invoices **" : "Invoices";
        };
        return Row{attachmentsButton(*this, jobs, "&Attachments"),
                   documents("Deliveries", links.deliveries, QrnDesp::byJob),
                   documents("Invoices", links.invoices, QrnBill::byJob).captioned(invoices),
                   documents("Orders", links.orders, QrnOrder::byJob),
                   documents("Consignments", links.consignments, QrnCons::byJob),
                   documents("NCRs/C.A.s", links.ncrs, QrnNcr::byJob)};
    }

    Item spreadsheetButtons()
    {
        const auto progress = [this] {
            return jobs.isEmpty() ? "Progress..." : "Show Progress for Work Order No.: " + job().shown();
        };
        const auto jobProgress = [this](const QrnJob& row) { showProgress(app, row.job()); };
        // The cursor goes to the first item, and onItem() then puts the focus back in the grid.
        const auto timesheets = [this](const QrnItem& row) {
            showTimesheets(app, row.item());
            items.goToFirst();
        };
        return Buttons{button({}, jobs.forCurrent(jobProgress)).captioned(progress),
                       button("T.Shts", onItem(timesheets))};
    }

    Item itemButtons()
    {
        // The selected item serves as the model, so the new one opens with its description, part
        // and price. The dialog gives it its own number and clears its progress.
        const auto add = [this](App&, const QrnJob& row) { addJItem(app, links, row, items.row()); };
        const auto modify = [this](const QrnItem& row) { editJItem(app, links, row); };
        const auto renumber = [this](App&, const QrnJob& row) { renumberJob(store(), row.job()); };
        const auto swapWith = [this](Side side) { return onItem([this, side](auto& row) { swap(row, side); }); };
        return Column{button("Add &Item", onJob(add)).width(sideButtonWidth),
                      button("&Modify Item", onItem(modify)),
                      button("&Remove Item", [this] { removeSelectedItem(); }),
                      itemOrdersButton(),
                      button("Renumber", onJob(renumber)).shownWhen([this] {
                          // Documents refer to items by number, so renumbering is offered only
                          // while the job has none. The empty test stands first because job()
                          // needs a row.
                          return !jobs.isEmpty() && !hasDocuments(store(), job());
                      }),
                      Row{pictureButton("up", "Move Item Up", swapWith(Above)).shown(app.jitemRenumbOk),
                          pictureButton("down", "Move Item Down", swapWith(Below)).shown(app.jitemRenumbOk)}};
    }

    Control& itemOrdersButton()
    {
        const auto list = [this](const QrnJob& row) {
            // The list returns the key of a job, and the register moves there, which may be a
            // different job from the one it was opened for.
            jobs.goTo(store().find<QrnJob>(links.itemOrders(row, item().itemNo)));
            focus(items);
        };
        const auto caption = [this]() -> QString {
            if (items.isEmpty())
                return "Item Orders";
            // The marks are independent: "*" for orders raised for this item, "!" for order lines
            // that name it. Item 002 with both reads "Item 002 Orders*!".
            return "Item " + item().itemNo + " Orders" + (store().any(QrnOrder::byJob(item())) ? "*" : "") +
                   (store().any(QrnOitem::byItem(item())) ? "!" : "");
        };
        return button({}, jobs.forCurrent(list))
            .named("Item Orders")
            .captioned(caption)
            .enabled(bool(links.itemOrders));
    }

    Item routeBox()
    {
        // Used for the caption, the bold look and the visibility of the print buttons, so all
        // three change together when the job has no items.
        const auto hasItems = [this] { return !items.isEmpty(); };
        const auto printItem = [this](Output where) {
            return items.forCurrent([this, where](const QrnItem& row) { printRouteSheet(app, row.item(), where); });
        };
        return Row{
            button({}, onItem([this](const QrnItem& row) { editRoute(app, row.item()); }))
                .captioned([=] { return hasItems() ? "&W/Shop Route Details" : "Add &WorkShop Routing Details"; })
                .lookBy([=] { return Look{.bold = !hasItems()}; }),
            Row{label([this] { return "(Only Item : " + item().itemNo + ")"; }),
                pictureButton("preview", "Preview Item's Route Sheet", printItem(Output::Preview)),
                pictureButton("pdf", "Item's Route Sheet to PDF", printItem(Output::Pdf)), label("All Items"),
                pictureButton("print", "Print All Route Sheets", printJob(printRouteSheets, Output::ChosenPrinter)),
                pictureButton("pdf", "All Route Sheets to PDF", printJob(printRouteSheets, Output::Pdf))}
                .shownWhen(hasItems)};
    }

    // Takes any function called with the app, a job key and an output, which lets job sheets and
    // the route sheets of all items share it.
    Action printJob(auto print, Output where)
    {
        return jobs.forCurrent([this, print, where](const QrnJob& row) { print(app, row.job(), where); });
    }

    /// For a button that acts on the current job: act(app, job). Its items then show from the first.
    Action onJob(auto act)
    {
        // The row is passed on as it was when the button was pressed. The action may have added or
        // renumbered items, hence the return to the first.
        return jobs.forCurrent([this, act](const QrnJob& row) {
            act(app, row);
            items.goToFirst();
        });
    }

    /// For one that acts on the selected item, and leaves the cursor there.
    Action onItem(auto act)
    {
        return items.forCurrent([this, act](const QrnItem& row) {
            act(row);
            focus(items);
        });
    }

    // The argument builds a search key from the current job, so one test serves every kind of
    // document. An empty register counts as having none.
    bool has(auto byJob) { return !jobs.isEmpty() && store().any(byJob(job())); }

    Control& documents(const QString& caption, const JobLinks::Documents& list, auto byJob)
    {
        // Keeps a reference to the list function, which is a member of the links and so lasts as
        // long as they do. The job key it returns is where the register goes afterwards.
        const auto show = [this, &list](App&, const QrnJob& row) { jobs.goTo(store().find<QrnJob>(list(row))); };
        return button(caption, onJob(show)).enabled(bool(list)).starredWhen([this, byJob] { return has(byJob); });
    }

    // For dialogs that store a job while the register stands behind them. Both grids are reread
    // after the move, since the job and its items may have been written after they were last
    // filled.
    ShowJob showAtOnce()
    {
        return [this](const QrnJob& row) {
            jobs.goTo(row);
            jobs.reread();
            items.reread();
        };
    }

    void raise()
    {
        if (confirm("Do you want to base this on an existing Quotation?", "From Quote"))
            raiseFromQuotations(app, showAtOnce());
        else
            raiseByHand(app, links, jobs.row().nameRef, showAtOnce());
    }

    void remove(const QrnJob& row)
    {
        // Comes before the question, so the user is not asked to confirm a deletion that is not
        // allowed.
        checkJobCanBeDeleted(store(), row);
        if (confirm("Delete Job"))
            deleteJob(store(), row);
    }

    void removeSelectedItem()
    {
        // A copy, because it still has to mark the place in the key order after the stored item
        // has gone.
        const QrnItem selected = items.row();
        // The row on screen may be out of date, so the checks use the item as it is stored now. If
        // it has already been removed, only the cursor moves.
        if (const auto stored = store().reread(selected)) {
            checkItemCanBeRemoved(store(), *stored);
            if (!confirm("Delete Job Item"))
                return;
            // Any quantity delivered or invoiced, even part of the item, calls for a second
            // confirmation.
            if ((stored->delivered != 0 || stored->invoiced != 0) &&
                !confirm("There have been Deliveries or Invoices raised for this Item." + crlf + crlf +
                             "ARE YOU SURE YOU WANT TO DELETE IT",
                         "Sure About This"))
                return;
            removeItem(store(), *stored);
        }
        // Moves to the item above the one removed. Removing the first item leaves no such
        // neighbour.
        items.goTo(neighbour(selected, Above));
        focus(items);
    }

    enum Side { Above, Below };

    std::optional<QrnItem> neighbour(const QrnItem& row, Side side)
    {
        // Reads a single row beyond the given one, in key order for below and in reverse for
        // above. Gaps do not matter: with items 001 and 003, the one above 003 is 001. At either
        // end the result is empty.
        const auto all = QrnItem::byKey(row.job());
        const auto next = store().page(side == Above ? all.reversed() : all, {&row}, 1);
        return next.empty() ? std::nullopt : std::optional(next.front());
    }

    void swap(const QrnItem& row, Side side)
    {
        // The first item cannot go up nor the last one down, so the button then does nothing.
        if (const auto other = neighbour(row, side))
            swapItems(store(), row.job(), row.itemNo, other->itemNo);
    }

    // A reference, also used by the button actions, so the caller's links must outlive the form.
    const JobLinks& links;
    Grid<QrnJob> jobs{*this, "Jobs"};
    Grid<QrnItem> items{*this, "Items"};
    std::vector<QrnJob> drawn; ///< a job moves on to delivered or invoiced only when it is seen
    std::vector<QrnJob> found; ///< by the last search
    DocumentNo quickJob;
};

} // namespace

void showJobs(App& app, const JobLinks& links, const JobKey& start)
{
    JobList(app, links, start).run();
}

} // namespace qv
