// How a form's controls are arranged: nested rows, columns and groups, with no positions.
#pragma once

#include "platform/forms/control.h"

#include <vector>

namespace qv::ui {

struct Item {
    enum Shape { Nothing, Single, Stretch, InFields, InRow, InColumn, InButtons, InTiles, InGroup, InPages };
    using List = std::vector<Item>;

    Item() = default;
    Item(Control& control) : shape(Single), control(&control) {}
    Item(Shape shape, List children = {}, QString title = {}, int columns = 0)
        : shape(shape), children(std::move(children)), title(std::move(title)), columns(columns)
    {
    }

    /// For anything but a single control, which has its own.
    Item shownWhen(Condition is) const
    {
        Item item = *this;
        item.shown = std::move(is);
        return item;
    }
    /// For a page, which cannot be turned to or used while it is disabled.
    Item enabledWhen(Condition is) const
    {
        Item item = *this;
        item.enabled = std::move(is);
        return item;
    }
    /// For a page: each time it is brought to the front.
    Item onFront(Action action) const
    {
        Item item = *this;
        item.turnedTo = std::move(action);
        return item;
    }

    Shape shape = Nothing;
    Control* control = nullptr;
    List children;
    QString title;
    int columns = 0;
    Condition shown, enabled;
    Action turnedTo;
};

template <Item::Shape S> struct Arranged : Item {
    Arranged(std::initializer_list<Item> items) : Item(S, items) {}
    explicit Arranged(List items) : Item(S, std::move(items)) {}
};

/// One under another, with the captions lined up on the left. A Row inside lends its first caption.
using Fields = Arranged<Item::InFields>;
using Row = Arranged<Item::InRow>;
/// One under another; a memo, list or grid has its caption above it.
using Column = Arranged<Item::InColumn>;
/// A row of buttons at the right, unless it holds a Stretch of its own.
using Buttons = Arranged<Item::InButtons>;
/// A page frame. Each of its Groups is a page.
using Pages = Arranged<Item::InPages>;

/// Takes up the spare room of a row or column.
struct Stretch : Item {
    Stretch() : Item(Item::Stretch) {}
};

/// A titled frame round a column.
struct Group : Item {
    Group(QString title, auto&&... items) : Item(InGroup, List{Item(items)...}, std::move(title)) {}
};

/// Equal cells, filled row by row. An empty Item leaves its cell free.
struct Tiles : Item {
    Tiles(int columns, List items) : Item(InTiles, std::move(items), {}, columns) {}
};

} // namespace qv::ui
