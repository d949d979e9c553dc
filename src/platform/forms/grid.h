// Grids: over a range of a table, of which only the rows on screen are read, or over a vector.
// A grid is a member of its form. It reads its rows again after every handler, so forms never refresh one.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/row_source.h"

#include <deque>

namespace qv {
namespace ui {

/// Rules take rows as `const void*` here; Grid<R> gives them their type.
struct ColumnTraits {
    enum Type { Values, Pictures, Buttons };
    template <class Result> using Rule = std::function<Result(const void*)>;

    Type type = Values;
    std::function<QString()> heading;
    Rule<Value> value;
    std::function<FieldRef(void*)> field;
    Rule<bool> editable;
    Rule<Look> look;
    std::function<void(void*)> onEdit;
    std::function<void(const void*, const void*)> store;
    Action onHeading, onDoubleClick, afterEdit;
    Condition ordersRows;
    QString tip;
    int width = 0;
    bool shown = true, plain = false, expands = false, expandsUnderCursor = false, atEachKey = false;
};

struct GridCell {
    Value value;
    QString text;
    Look look;
    bool editable = false;
};

struct ColumnRef {
    const ColumnTraits* traits;
    const Entry* entry;
};

} // namespace ui

class GridBase : public Control {
public:
    void goToFirst();
    void goToLast();
    /// In a grid over a vector: the current row's place (-1 when there is none), and going to one.
    int index();
    void goToIndex(int index);
    bool isEmpty() { return !currentRow(); }
    /// Puts the cell cursor in that column, counted from 0 among those shown.
    void goToColumn(int column) { column_ = column; }
    void goToNextColumn() { ++column_; }

    /// A double-click or Enter on a row.
    void onChoose(Action action) { traits.onDoubleClick = std::move(action); }
    /// After each reading of a page, outside its transaction.
    void afterPage(Action action) { afterPage_ = std::move(action); }
    /// Rows so many lines high, for descriptions.
    void rowLines(int lines) { rowLines_ = lines; }
    void largeTypeWhen(Condition is) { largeType_ = std::move(is); }
    /// The current row has this colour.
    void markCurrent(Rgb colour) { currentColour_ = colour; }

    // For the form.

    /// True when the row handler has been told of another current row.
    bool reread();
    void announceAgain() { announced_.reset(); }
    bool isEditing() const { return editing_; }
    /// While the entry in the current cell is refused, the cell shows what was typed, so that it can be corrected.
    void showRefused(std::optional<QString> typed);

protected:
    GridBase(Form& form, const QString& name);
    ~GridBase();
    void setSource(std::unique_ptr<ui::RowSource> source);
    const void* currentRow();
    /// The current row as it is stored now; Vanished when it has gone.
    const void* freshRow();
    void goToRow(ui::GridRow row);

    std::unique_ptr<ui::RowSource> source_;
    std::vector<ui::ColumnRef> columns_;
    ui::ColumnTraits::Rule<Look> rowLook_;
    Action onRow_;

private:
    friend class GridView;
    struct Line {
        ui::GridRow row;
        std::vector<ui::GridCell> cells;
    };

    void settle();
    void readPage();
    std::vector<ui::GridRow> pageAround(const ui::GridRow& row, int rowsAbove);
    Line lineOf(const ui::GridRow& row) const;
    std::vector<ui::ColumnRef> shownColumns() const;
    int currentLine() const;
    void moveBy(int rows);
    void scrollBy(int rows);
    void scrollTo(double fraction);
    /// Changes the current row's cell through the column's checks, and stores it.
    void edit(const ui::ColumnRef& column, const std::optional<Value>& value);

    Form& form_;
    std::optional<ui::GridRow> current_;
    std::optional<ui::GridRow> top_;
    std::optional<std::optional<ui::GridRow>> announced_;
    std::vector<Line> page_;
    int pageSize_ = 12;
    int rowsAbove_ = 0;
    int rowsBelow_ = 0;
    int column_ = 0;
    int rowLines_ = 1;
    bool following_ = true; ///< false while the user has scrolled away from the current row
    bool settled_ = false;
    bool editing_ = false;
    bool pageIsNew_ = false;
    Action afterPage_;
    Condition largeType_;
    std::optional<Rgb> currentColour_;
    std::optional<QString> refused_;
};

template <class R> class GridColumn : public ui::EntryRules<GridColumn<R>> {
public:
    /// Edited in place and stored at once; only the changed fields are written, and only when the cell was changed.
    GridColumn& editable()
    {
        return editableWhen([](const R&) { return true; });
    }
    GridColumn& editableWhen(auto rule) { return this->set(traits.editable, typed(rule)); }
    /// Sees the row with the new value before it is stored, and may change it further or refuse it.
    GridColumn& onEdit(auto check)
    {
        return this->set(traits.onEdit, [check](void* row) { check(*static_cast<R*>(row)); });
    }
    /// Stores an edit in place of the grid: store(before, edited).
    GridColumn& storedBy(auto store)
    {
        return this->set(traits.store, [store](const void* before, const void* edited) {
            store(*static_cast<const R*>(before), *static_cast<const R*>(edited));
        });
    }
    /// For a code that is typed by one letter: the first key ends the edit.
    GridColumn& storedAtEachKey() { return this->set(traits.atEachKey, true); }
    GridColumn& afterEdit(Action action) { return this->set(traits.afterEdit, std::move(action)); }

    /// Does not take the row's colour.
    GridColumn& plain() { return this->set(traits.plain, true); }
    /// A Look or an Rgb for each row, laid over the row's own.
    GridColumn& lookBy(auto rule) { return this->set(traits.look, lookRule(rule)); }
    GridColumn& tinted(Rgb colour)
    {
        return lookBy([colour](const R&) { return colour; });
    }
    GridColumn& width(int letters) { return this->set(traits.width, letters); }
    GridColumn& shown(bool is) { return this->set(traits.shown, is); }
    /// A double-click here switches between ordinary and tall rows.
    GridColumn& expands() { return this->set(traits.expands, true); }
    /// Rows are tall for as long as the cell cursor is in this column.
    GridColumn& expandsUnderCursor() { return this->set(traits.expandsUnderCursor, true); }
    GridColumn& headed(std::function<QString()> heading) { return this->set(traits.heading, std::move(heading)); }
    GridColumn& onHeading(Action action) { return this->set(traits.onHeading, std::move(action)); }
    /// The heading is blue while the rows are in this column's order.
    GridColumn& ordersRowsWhen(Condition is) { return this->set(traits.ordersRows, std::move(is)); }
    /// For this column's cells alone, in place of the grid's onChoose.
    GridColumn& onDoubleClick(Action action) { return this->set(traits.onDoubleClick, std::move(action)); }

    static auto typed(auto rule)
    {
        return [rule](const void* row) { return std::invoke(rule, *static_cast<const R*>(row)); };
    }
    static auto lookRule(auto rule)
    {
        return [rule](const void* row) { return Look{rule(*static_cast<const R*>(row))}; };
    }

    ui::ColumnTraits traits;
};

template <class R> class Grid : public GridBase {
public:
    /// `name` is the accessible name. Declare a master grid before the grids of its details.
    Grid(Form& form, const QString& name) : GridBase(form, name) {}

    void over(Store& store, Range<R> range)
    {
        over(store, [range] { return range; });
    }
    /// The range is asked for at each reading. When its key changes the grid starts again on the first row;
    /// when only its order does, it keeps its row.
    void over(Store& store, std::function<Range<R>()> range)
    {
        setSource(ui::tableSource(store, std::move(range), [](const Record* like) -> std::shared_ptr<Record> {
            return like ? std::make_shared<R>(*static_cast<const R*>(like)) : std::make_shared<R>();
        }));
    }
    /// The vector stays the form's, which may change it freely. Edits go into it.
    void over(std::vector<R>& rows)
    {
        over([&rows]() -> std::vector<R>& { return rows; });
    }
    /// Whichever vector the function gives at the time.
    void over(std::function<std::vector<R>&()> rows)
    {
        setSource(ui::vectorSource([rows] { return std::ssize(rows()); },
                                   [rows](qint64 at) { return std::make_shared<R>(rows()[at]); },
                                   [rows](qint64 at, const void* row) { rows()[at] = *static_cast<const R*>(row); }));
    }

    /// A field; a logical one shows as a tick.
    template <class T, class Owner>
    requires(!std::is_function_v<T>) GridColumn<R>
    &column(const QString& heading, T Owner::*member)
    {
        return field(heading, [member](R& row) -> T& { return row.*member; });
    }
    /// Anything worked out from the row.
    GridColumn<R>& column(const QString& heading, auto value)
    {
        auto& added = add(heading);
        added.traits.value = GridColumn<R>::typed(value);
        return added;
    }
    /// A field that lies deeper in the row: reach(row) gives a reference to it.
    GridColumn<R>& field(const QString& heading, auto reach)
    {
        auto& added = add(heading);
        added.traits.field = [reach](void* row) { return FieldRef(reach(*static_cast<R*>(row))); };
        added.traits.value = [at = added.traits.field](const void* row) { return at(const_cast<void*>(row)).get(); };
        added.entry.type = added.traits.field(&blank_).type();
        return added;
    }
    /// The rule gives an icon's name, or an empty text for none.
    GridColumn<R>& pictures(const QString& heading, auto icon)
    {
        auto& added = column(heading, icon);
        added.traits.type = ui::ColumnTraits::Pictures;
        return added;
    }
    /// A picture button in each row. What the action changes in the row is stored.
    GridColumn<R>& buttons(const QString& icon, const QString& tip, auto action)
    {
        auto& added = column({}, [icon](const R&) { return icon; });
        added.traits.type = ui::ColumnTraits::Buttons;
        added.traits.tip = tip;
        return added.editable().onEdit(action);
    }
    /// An Rgb or a Look for each row shown.
    void colouredBy(auto rule) { rowLook_ = GridColumn<R>::lookRule(rule); }

    std::optional<R> current()
    {
        const void* row = currentRow();
        return row ? std::optional(*static_cast<const R*>(row)) : std::nullopt;
    }
    /// The current row, or a blank one.
    R row() { return current().value_or(blank_); }
    /// For a display beside the grid.
    template <class T> std::function<Value()> shows(T R::*member)
    {
        return [this, member] { return Value(row().*member); };
    }
    /// For a button: acts on the current row as it is stored now, and does nothing when there is none.
    Action forCurrent(auto act, std::source_location where = std::source_location::current())
    {
        const auto withRow = [this, act] {
            if (const void* row = freshRow()) {
                const R copy = *static_cast<const R*>(row);
                act(copy);
            }
        };
        return {withRow, where};
    }
    /// When another row becomes current or the current one changes, and on activation. Blank when there is none.
    void onRow(std::function<void(const R&)> handler)
    {
        onRow_ = [this, handler] { handler(row()); };
    }

    /// In a grid over a table: to that row, or to where it would be.
    void goTo(const R& row) { goToRow({std::make_shared<R>(row), row.recNo}); }
    /// The same for the result of a look-up or a dialog; false, staying where it is, when there is none.
    bool goTo(const std::optional<R>& row)
    {
        if (row)
            goTo(*row);
        return row.has_value();
    }

private:
    GridColumn<R>& add(const QString& heading)
    {
        auto& added = typedColumns_.emplace_back().headed([heading] { return heading; });
        columns_.push_back({&added.traits, &added.entry});
        return added;
    }

    std::deque<GridColumn<R>> typedColumns_;
    R blank_{};
};

} // namespace qv
