// A grid's current row and the page of rows round it. Nothing here depends on how many rows there are.
#include "platform/forms/grid.h"

#include "platform/forms/form_window.h"

namespace qv {

using ui::GridRow;

namespace {

/// How far the scroll bar counts each way from the page.
constexpr int rowsCounted = 400;

std::optional<GridRow> lastOf(const std::vector<GridRow>& rows)
{
    return rows.empty() ? std::nullopt : std::optional(rows.back());
}

// A colour in `over` wins where it is set. Bold and italic add up, so `over` cannot take them
// away.
Look overlaid(const Look& under, const Look& over)
{
    return {over.back ? over.back : under.back, over.ink ? over.ink : under.ink, under.bold || over.bold,
            under.italic || over.italic};
}

} // namespace

GridBase::GridBase(Form& form, const QString& name) : Control(ui::Traits::Grid), form_(form)
{
    named(name);
    form.window_->grids.push_back(this);
}

GridBase::~GridBase()
{
    std::erase(form_.window_->grids, this);
}

void GridBase::setSource(std::unique_ptr<ui::RowSource> source)
{
    // Clearing the outer optional of `announced_` makes the next reread() call the row handler
    // even when the new source has no row.
    source_ = std::move(source);
    current_ = top_ = std::nullopt;
    announced_.reset();
    settled_ = false;
}

/// Finds the current row again: where it now lies in the order, or else its next or last neighbour.
void GridBase::settle()
{
    // When update() reports a change, the old rows mean nothing in the new range, and the grid
    // starts again at its first row.
    if (source_->update())
        current_ = top_ = std::nullopt;
    // A row that has gone keeps its old copy, which still tells where it lay in the order.
    if (current_)
        current_ = source_->reread(*current_).value_or(*current_);
    // Reads from the current row onwards, itself included, or from the start when there is none.
    // If nothing lies there, the next line takes the last row of all.
    const auto found = lastOf(source_->rows({current_ ? &*current_ : nullptr, false, true}, 1));
    current_ = found ? found : lastOf(source_->rows({nullptr, true}, 1));
    settled_ = true;
}

const void* GridBase::currentRow()
{
    // The form may change a vector without telling the grid, so such a source is settled at each
    // call; a table only after something has cleared `settled_`.
    if (source_ && (!settled_ || source_->isInMemory()))
        settle();
    return current_ ? current_->data.get() : nullptr;
}

const void* GridBase::freshRow()
{
    if (!currentRow())
        return nullptr;
    const auto fresh = source_->reread(*current_);
    if (!fresh)
        throw Vanished();
    current_ = fresh;
    return current_->data.get();
}

void GridBase::goToRow(GridRow row)
{
    // The result is ignored here. settle() drops the current row when update() reports a change,
    // and that must not happen to the row being chosen now.
    source_->update();
    current_ = std::move(row);
    following_ = true;
    settled_ = false;
}

void GridBase::goToFirst()
{
    current_.reset();
    following_ = true;
    settled_ = false;
}

void GridBase::goToLast()
{
    source_->update();
    if (const auto last = lastOf(source_->rows({nullptr, true}, 1)))
        goToRow(*last);
}

int GridBase::index()
{
    return currentRow() ? int(current_->id) : -1;
}

void GridBase::goToIndex(int index)
{
    // There is no data yet, just a place; settle() fetches the row. A negative index becomes 0.
    goToRow({nullptr, std::max(index, 0)});
}

std::vector<GridRow> GridBase::pageAround(const GridRow& row, int rowsAbove)
{
    // With 12 rows to a page and 6 wanted above, this reads up to 6 from `row` on. If just 2 are
    // left there, the next line reads up to 10 above it. If just 3 lie above, the rows below are
    // read again, up to 9, so that the page is filled from either side.
    auto below = source_->rows({&row, false, true}, pageSize_ - rowsAbove);
    auto page = source_->rows({&row, true}, pageSize_ - int(below.size()));
    // The rows above were read backwards, nearest first.
    std::ranges::reverse(page);
    if (int(page.size()) < rowsAbove)
        below = source_->rows({&row, false, true}, pageSize_ - int(page.size()));
    page.insert(page.end(), below.begin(), below.end());
    return page;
}

void GridBase::readPage()
{
    settle();
    page_.clear();
    rowsAbove_ = rowsBelow_ = 0;
    if (!current_)
        return;
    // A page that has a top stays where it is; without one, the current row goes to the middle.
    auto rows = pageAround(top_.value_or(*current_), top_ ? 0 : pageSize_ / 2);
    if (following_ && !std::ranges::count(rows, current_->id, &GridRow::id))
        rows = pageAround(*current_, pageSize_ / 2);
    // Near the end of the rows the page is filled from above, so its first row may lie before the
    // old top.
    top_ = rows.front();
    rowsAbove_ = int(source_->count({&rows.front(), true}, rowsCounted));
    rowsBelow_ = int(source_->count({&rows.back()}, rowsCounted));
    for (const auto& row : rows)
        page_.push_back(lineOf(row));
}

bool GridBase::reread()
{
    // The page must stand still under an open editor, which belongs to one of its cells.
    if (!source_ || editing_)
        return false;
    source_->reading([this] { readPage(); });
    pageIsNew_ = true;
    afterPage_();

    // Two grids' states match when both have no row, or when both have one and the source finds
    // them the same.
    const bool known = announced_ && announced_->has_value() == current_.has_value() &&
                       (!current_ || source_->same(**announced_, *current_));
    // Noted before the handler runs, so that a reread from within it does not announce the same
    // row again.
    announced_ = current_;
    if (known || !onRow_)
        return false;
    onRow_();
    return true;
}

std::vector<ui::ColumnRef> GridBase::shownColumns() const
{
    auto shown = columns_;
    std::erase_if(shown, [](const ui::ColumnRef& column) { return !column.traits->shown; });
    return shown;
}

GridBase::Line GridBase::lineOf(const GridRow& row) const
{
    const void* data = row.data.get();
    Look rowLook = rowLook_ ? rowLook_(data) : Look();
    if (currentColour_ && row.id == current_->id)
        rowLook.back = currentColour_;

    Line line{row};
    for (const auto& [column, entry] : shownColumns()) {
        ui::GridCell cell{column->value(data)};
        cell.text = entry->shown(cell.value).trimmed();
        cell.look = overlaid(column->plain ? Look() : rowLook, column->look ? column->look(data) : Look());
        cell.editable = column->editable && column->editable(data);
        line.cells.push_back(std::move(cell));
    }
    // `column_` counts the shown columns, as do the cells of a line.
    if (refused_ && current_ && row.id == current_->id && column_ < std::ssize(line.cells))
        line.cells[column_].text = *refused_;
    return line;
}

void GridBase::showRefused(std::optional<QString> typed)
{
    refused_ = std::move(typed);
    if (const int line = currentLine(); line >= 0)
        page_[line] = lineOf(page_[line].row);
}

// Gives -1 when there is no current row, or when the user has scrolled it off the page.
int GridBase::currentLine() const
{
    for (int at = 0; current_ && at < std::ssize(page_); ++at)
        if (page_[at].row.id == current_->id)
            return at;
    return -1;
}

void GridBase::moveBy(int rows)
{
    if (!currentRow())
        return;
    // Near either end fewer rows come back than were asked for, and the move goes to the farthest
    // of them.
    const auto passed = source_->rows({&*current_, rows < 0}, std::abs(rows));
    if (passed.empty())
        return;
    const int line = currentLine() + (rows < 0 ? -1 : 1) * int(passed.size());
    if (line < 0 || line >= pageSize_)
        scrollBy(line < 0 ? line : line - pageSize_ + 1);
    goToRow(passed.back());
}

void GridBase::scrollBy(int rows)
{
    if (const auto reached = top_ ? lastOf(source_->rows({&*top_, rows < 0}, std::abs(rows))) : std::nullopt)
        top_ = reached;
    following_ = false;
}

void GridBase::scrollTo(double fraction)
{
    // With 1012 rows and a page of 12, 1000 are hidden, and a fraction of 0.5 puts row 500,
    // counted from 0, at the top.
    const auto hidden = std::max<qint64>(source_->count({}, -1) - pageSize_, 0);
    top_ = lastOf(source_->rows({.skipped = qRound64(fraction * double(hidden))}, 1));
    following_ = false;
}

void GridBase::edit(const ui::ColumnRef& column, const std::optional<Value>& value)
{
    if (!currentRow())
        return;
    const ui::ColumnTraits& rules = *column.traits;
    const GridRow before = *current_;
    // The checks work on a copy, so that one that throws leaves the current row as it was.
    const GridRow edited = source_->copy(before);
    if (value)
        rules.field(edited.data.get()).set(*value);
    if (rules.onEdit)
        rules.onEdit(edited.data.get());
    if (rules.store)
        rules.store(before.data.get(), edited.data.get());
    // A column's own store replaces the grid's for a table, but a vector is given the edited row
    // in both cases.
    if (!rules.store || source_->isInMemory())
        source_->store(before, edited);
    // The edit may have changed the row's place in the order.
    settled_ = false;
    rules.afterEdit();
}

} // namespace qv
