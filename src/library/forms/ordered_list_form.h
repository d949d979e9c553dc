// The editor of an ordered list. Every change is stored at once.
//
//     OrderedListForm form(app, "ECODES", "NCR Error Codes", orderedCodes(designator::errorCodes, "Error Codes"));
//     form.rows.column("Error Code", descriptionOf);
//     form.edit("NCR Error Codes", form.box("Description", descriptionOf, describe).upper(), print);
#pragma once

#include "library/app_form.h"
#include "library/ordered_list.h"

namespace qv {

/// A code's long description, whose first 30 characters are what the drop-downs offer.
inline Text<50> descriptionOf(const QrnPm& row)
{
    return linesOf(row.paramText1).value(0);
}

inline void describe(QrnPm& row, const QString& description)
{
    row.paramText1 = description;
    row.descrip = description;
}

template <class R, class No> class OrderedListForm : public AppForm {
public:
    using Read = std::function<QString(const R&)>;
    using Write = std::function<void(R&, const QString&)>;

    OrderedListForm(App& running, const QString& name, const QString& title, OrderedList<R, No> edited)
        : AppForm(running, name, title), list(std::move(edited))
    {
        rows.over(store(), list.range);
        rows.lines(14);
        rows.onRow([this](const R& row) {
            for (Box& each : boxes)
                each.text = each.read(row);
        });
        rows.onChoose([this] { focus(boxes.front().text); });
        keepCursorIn(rows);
    }

    /// A box that shows something of the current row and stores it on leaving. A new row starts in the first.
    Control& box(const QString& caption, Read read, Write write)
    {
        Box& added = boxes.emplace_back(Box{std::move(read), std::move(write)});
        return text(caption, added.text).onLeaveChanged([this, &added] { storeBox(added); });
    }

    /// Beside the box made last: replaces its text with what `pick` gives for it.
    Control& searchButton(const QString& tip, std::function<QString(const QString&)> pick)
    {
        return pictureButton("search", tip, [this, pick, &filled = boxes.back()] {
            filled.text = pick(filled.text);
            storeBox(filled);
            focus(filled.text);
        });
    }

    void edit(const QString& title, Item boxesBeneath, const std::function<void(const std::vector<R>&)>& print)
    {
        const auto add = [this] {
            rows.goTo(list.add(store()));
            focus(boxes.front().text);
        };
        const auto erase = [this](const R& row) { rows.goTo(list.erase(store(), row)); };
        const auto up = [this](const R& row) { list.moveUp(store(), row); };
        const auto down = [this](const R& row) { list.moveDown(store(), row); };
        layOut(heading(title), rows, Fields{boxesBeneath},
               Buttons{pictureButton("up", "Move Up", rows.forCurrent(up)),
                       pictureButton("down", "Move Down", rows.forCurrent(down)), Stretch(), primary("&Add Code", add),
                       button("&Delete", rows.forCurrent(erase)),
                       pictureButton("print", "Print", [this, print] { print(store().rows(list.range)); }), quit()});
        run();
    }

    Grid<R> rows{*this, "List"};

private:
    struct Box {
        Read read;
        Write write;
        Text<50> text;
    };

    void storeBox(const Box& changed)
    {
        if (const auto row = rows.current())
            store().update(*row, [&](R& edited) { changed.write(edited, changed.text); });
    }

    OrderedList<R, No> list;
    std::deque<Box> boxes;
};

} // namespace qv
