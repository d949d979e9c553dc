/*
 * Shows the unfinished items in a grid where only the priority can be typed, and sorts them by it.
 * The form works on the caller's own vector through a reference, so nothing is handed back: the
 * caller finds both the typed priorities and the new order in its vector. Nothing is written to
 * the store here.
 */
#include "scheduling/forms/priorities.h"

#include "library/colours.h"
#include "library/dialogs.h"
#include "library/lookups/documents.h"
#include "scheduling/schedule_run.h"

namespace qv {
namespace {

class Priorities : public AppForm {
public:
    Priorities(App& running, std::vector<QrnItem>& reviewed)
        : AppForm(running, "PRIORITIES", "Unfinished Items to Schedule"), items(reviewed)
    {
        sortByPriority(items);
        list.over(items);
        addColumns();
        keepCursorIn(list);
        fillScreen();
        layOut(list,
               Buttons{endButtons(*this, list),
                       label("Use numbers 1-999 to set priorities for any job item you wish to move up the list."),
                       Stretch(), button("&Refresh List - to show new order", [this] { sortAgain(); }),
                       primary("&Apply Priorities & Schedule Now", [this] { finish(); }), quit()});
    }

private:
    void addColumns()
    {
        list.column("W.O.N.", [](const QrnItem& item) { return item.job().shown(); }).width(11).onDoubleClick([this] {
            finish();
        });
        list.column("Company", [this](const QrnItem& item) { return getNameRefByJobNo(store(), item.job()); }).width(9);
        list.column("Date Raised", [this](const QrnItem& item) { return getDateByJobNo(store(), item.job()); });
        list.column("Date Req'd", &QrnItem::dateReqd);
        list.column("Item No.", &QrnItem::itemNo);
        // What is still to be delivered: 10 ordered and 4 delivered shows 6.
        list.column("O/S Qty", [](const QrnItem& item) { return item.qty - item.delivered; });
        list.column("UOM", &QrnItem::uom);
        list.column("Description", [](const QrnItem& item) { return item.notes.trimmed(); }).expands();
        list.column("Priority", &QrnItem::priority).editable().upper().zeroFilled().tinted(colour::cyan);
    }

    // Sorting moves the items under the grid, so the cursor's item is remembered by its recNo and
    // looked up again. If it moves from index 7 to index 2, the cursor follows it to 2.
    void sortAgain()
    {
        const qint64 current = list.row().recNo;
        sortByPriority(items);
        list.goToIndex(int(std::ranges::find(items, current, &QrnItem::recNo) - items.begin()));
    }

    // The vector must outlive the form, which holds because reviewPriorities returns only after
    // run().
    std::vector<QrnItem>& items;
    Grid<QrnItem> list{*this, "Items"};
};

} // namespace

void reviewPriorities(App& app, std::vector<QrnItem>& items)
{
    Priorities(app, items).run();
}

} // namespace qv
