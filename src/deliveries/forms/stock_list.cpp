// The stock list, in which every change is stored at once.
#include "deliveries/deliveries.h"
#include "deliveries/forms/stock_forms.h"
#include "deliveries/stock.h"
#include "library/colours.h"
#include "library/forms/code_list.h"
#include "library/printing.h"
#include "library/spreadsheets.h"

namespace qv {
namespace {

// The current part is held twice: `boxes` takes what the user types under the grid, and `filled`
// keeps the values it started from. Leaving a box compares the two and saves any difference, so
// there is no separate step for saving. The quantities and both location columns can also be
// edited in the grid itself.
class ShowStock : public AppForm {
public:
    ShowStock(App& app, const JobLinks& jobLinks) : AppForm(app, "SHOWSTOCK", "Stock Items"), links(jobLinks)
    {
        parts.over(store(), QrnStock::byKey());
        stockColumns(parts, "Part No.",
                     [](auto& quantity) { quantity.editable().tinted(colour::cyan).mask("9,999,999.99"); });
        parts.column("Location", &QrnStock::location).editable().tinted(colour::cyan).upper();
        parts.column("Sub-Location", &QrnStock::subLoc).editable().tinted(colour::cyan).upper();
        // The remembered part is looked up before the row handler is set, because that handler
        // overwrites `app.lastStockPart`.
        parts.goTo(nearestPart(store(), app.lastStockPart));
        // Both copies are filled together, so that a newly shown part starts with no difference to
        // store. Its key is remembered for the next opening of the list and for the return from
        // the jobs form.
        parts.onRow([this](const QrnStock& part) {
            filled = boxes = part;
            this->app.lastStockPart = {part.clientDrg, part.revNo};
        });
        keepCursorIn(parts);
        layOut(heading("Stock Items"), parts.lines(14), boxesBeneath(), buttons());
    }

private:
    Item boxesBeneath()
    {
        const auto hasPart = [this] { return !parts.isEmpty(); };
        const auto keep = [this] { storeBoxes(); };
        // A blank location is refused ahead of storeBoxes(). The notes and the sub-location have
        // no such check and may be emptied.
        const auto keepLocation = [this] {
            if (boxes.location.isBlank())
                refuse();
            storeBoxes();
        };
        // The picker starts from what is in the boxes, not from the grid's row. A chosen
        // sub-location is stored here at once, without waiting for the box to be left. The focus
        // goes back to the box even when nothing was picked.
        const auto pick = [this](const QrnStock&) {
            if (const auto picked = pickSubLoc(app, boxes.location, boxes.subLoc)) {
                boxes.subLoc = picked->subLoc;
                storeBoxes();
            }
            focus(boxes.subLoc);
        };
        return Row{
            Column{memo("Notes / Comments", boxes.notes).lines(3).enabledWhen(hasPart).onLeave(keep)},
            Column{Stretch(), Fields{choice("Location", boxes.location, [this] { return locations(); })
                                         .typable()
                                         .upper()
                                         .enabledWhen(hasPart)
                                         .onLeave(keepLocation),
                                     Row{text("Sub-Location", boxes.subLoc).upper().enabledWhen(hasPart).onLeave(keep),
                                         pictureButton("search", "Sub-Locations", parts.forCurrent(pick))}}}};
    }

    Item buttons()
    {
        const auto deliveries = [this](const QrnStock& part) { partDeliveries(app, {part.clientDrg, part.revNo}); };
        // On return the part is found afresh by `app.lastStockPart`, which pickStock() sets as
        // well as the row handler, so the cursor goes to the part last remembered.
        const auto jobs = [this](const QrnStock& part) {
            partJobs(app, links, {part.clientDrg, part.revNo});
            parts.goTo(store().find<QrnStock>(app.lastStockPart));
        };
        const auto remove = [this](const QrnStock& part) {
            if (confirm("Are you Sure", "Delete Stock Item"))
                deleteFromList(store(), parts, QrnStock::byKey(), part);
        };
        return Buttons{button("Deliveries", parts.forCurrent(deliveries)),
                       button("Jobs", parts.forCurrent(jobs)),
                       button("&Delete Stock Item", parts.forCurrent(remove)),
                       Stretch(),
                       pictureButton("preview", "Preview", [this] { preview(app, "STOCKLEVEL", rowsOf(allParts())); }),
                       pictureButton("sheet", "Spreadsheet", [this] { exportSheet(); }),
                       quit()};
    }

    /// Only what the user has changed is written.
    void storeBoxes()
    {
        // Notes of nothing but blanks are stored as empty, but only if the user changed them.
        // Stored notes that were blank already do not count as a change when the box is merely
        // left.
        if (boxes.notes != filled.notes && isBlank(boxes.notes))
            boxes.notes.clear();
        // All values are compared, so a single call serves whichever box was left, and leaving one
        // unchanged writes nothing.
        if (valuesOf(boxes) != valuesOf(filled))
            store().save(filled, boxes);
        // The stored values become the new starting point. Without this the next box to be left
        // would be compared with the old ones and saved again.
        filled = boxes;
    }

    Choices locations()
    {
        Choices codes;
        for (const QrnLocation& row : store().rows(QrnLocation::byKey()))
            codes.push_back({row.location});
        return codes;
    }

    // Reads the whole table in key order, whatever row the grid is on. The preview and the
    // spreadsheet both use it, so they hold the same parts.
    std::vector<QrnStock> allParts()
    {
        std::vector<QrnStock> all;
        store().each(QrnStock::byKey(), [&](const QrnStock& part) { all.push_back(part); });
        return all;
    }

    void exportSheet()
    {
        if (!confirm("Create and view as Excel Sheet", "Export"))
            return;
        showSpreadsheet(app, "STOCKLIST.XLS", Sheet::of(allParts()));
        // The list ends on its first part, not on the one that was current before the export.
        parts.goToFirst();
    }

    // Only a reference is held, so the caller's links must outlive the form. showStock() runs the
    // form to its end within the call, which keeps to this.
    const JobLinks& links;
    Grid<QrnStock> parts{*this, "Parts"};
    QrnStock filled; ///< the current part as it was put into the boxes
    QrnStock boxes;
};

} // namespace

void showStock(App& app, const JobLinks& links)
{
    ShowStock(app, links).run();
}

} // namespace qv
