// The scripted user in a grid.
#include "support/desk.h"

#include <QHeaderView>
#include <QTableView>

namespace qv {

using GridUser = User::GridUser;

QStringList GridUser::headings() const
{
    const GridView& grid = user_.desk_->grid(name_);
    QStringList headings;
    for (int column = 0; column < grid.table().model()->columnCount(); ++column) {
        // A column without a heading goes by the tooltip of its cell in the first row.
        const QString tip = grid.table().model()->index(0, column).data(Qt::ToolTipRole).toString();
        const QString heading = grid.headingOf(column).simplified();
        headings << (heading.isEmpty() ? tip : heading);
    }
    return headings;
}

int GridUser::placeOf(const Words& column) const
{
    std::vector<QStringList> names;
    for (const auto& heading : headings())
        names.push_back({heading});
    // An empty name stands for the first column.
    const int place = column.isEmpty() ? 0 : Desk::placeOf(column, names);
    if (place < 0)
        user_.desk_->fail(column, "the columns are " + headings().join(", "));
    return place;
}

// Needs a current row, so a test has to select one before it reads or clicks a cell.
const ui::GridCell& GridUser::currentCell(const Words& column) const
{
    const GridView& grid = user_.desk_->grid({name_, column.at});
    if (grid.currentLine() < 0)
        user_.desk_->fail(column, "the grid has no current row");
    return grid.cell(grid.currentLine(), placeOf(column));
}

// Puts the cursor in the grid. The cast relies on the filter, which lets through only views of
// type Grid.
GridView& GridUser::enter()
{
    auto& grid = user_.desk_->reach(name_, [](const ui::View& view) { return view.traits.type == ui::Traits::Grid; });
    user_.desk_->enter(grid, name_);
    return static_cast<GridView&>(grid);
}

// Takes the first row that has the text as a whole cell; blanks around the given text do not
// count.
GridUser& GridUser::select(const Words& text)
{
    const auto rows = enter().allRows();
    for (int place = 0; place < std::ssize(rows); ++place)
        if (rows[place].contains(text.trimmed()))
            return selectRow(place);
    user_.desk_->fail(text, "no row has that text");
}

// Goes there by keyboard, counting from the row that Home leads to: place 2 presses Down, Home,
// Down, Down. Nothing here checks that so many rows exist.
GridUser& GridUser::selectRow(int place)
{
    enter();
    user_.key(Qt::Key_Down, {}, name_).key(Qt::Key_Home, {}, name_);
    for (; place > 0; --place)
        user_.key(Qt::Key_Down, {}, name_);
    return *this;
}

GridUser& GridUser::clickCell(const Words& column, bool twice)
{
    GridView& grid = enter();
    // Called only for its check: it fails the step when there is no current row, before an index
    // is made from it.
    currentCell(column);
    QTableView& table = grid.table();
    const QModelIndex at = table.model()->index(grid.currentLine(), placeOf(column));
    // Has to come before visualRect(), which gives the cell's place in the viewport as it is
    // scrolled at that moment.
    table.scrollTo(at);
    if (twice)
        user_.desk_->doubleClick(*table.viewport(), table.visualRect(at).center());
    else
        user_.desk_->click(*table.viewport(), table.visualRect(at).center());
    return *this;
}

GridUser& GridUser::click(const Words& column)
{
    return clickCell(column, false);
}

GridUser& GridUser::doubleClick(const Words& column)
{
    return clickCell(column, true);
}

// Leaves the editor open with the text in it, so that a test can look at the unfinished entry;
// type() goes on to commit it.
GridUser& GridUser::startTyping(const Words& column, const Value& value)
{
    click(column);
    if (!currentCell(column).editable)
        user_.desk_->fail(column, "the cell cannot be edited");
    user_.key(Qt::Key_F2, {}, column);
    user_.desk_->typeOver(value.shown());
    return *this;
}

GridUser& GridUser::type(const Words& column, const Value& value)
{
    startTyping(column, value);
    // The commit runs as the program's own turn and inside the form's handle(), not on the test's
    // stack. The grid is looked up before that turn begins.
    user_.desk_->act([&grid = user_.desk_->grid(name_)] { grid.form.handle([&grid] { grid.commit(); }); });
    return *this;
}

GridUser& GridUser::clickHeading(const Words& column)
{
    QHeaderView& header = *enter().table().horizontalHeader();
    const int place = placeOf(column);
    // Aims at the middle of the heading, 8 pixels down: a section at 40 that is 100 wide is
    // clicked at 90.
    user_.desk_->click(*header.viewport(), {header.sectionViewportPosition(place) + header.sectionSize(place) / 2, 8});
    return *this;
}

QString GridUser::cell(const Words& column) const
{
    return currentCell(column).text;
}

Rgb GridUser::colour(const Words& column) const
{
    // A cell whose look sets no background counts as white.
    return currentCell(column).look.back.value_or(Rgb{255, 255, 255});
}

Rgb GridUser::paints(int line, const Words& column) const
{
    const QTableView& table = user_.desk_->grid({name_, column.at}).table();
    const QRect cell = table.visualRect(table.model()->index(line, placeOf(column)));
    if (cell.isEmpty())
        user_.desk_->fail(column, "that line is not on screen");
    // Leaves out 3 pixels on each side, so that lines along the edge do not count: a cell of 60 by
    // 20 is judged by its inner 54 by 14.
    return Desk::paintOf(*table.viewport(), cell.adjusted(3, 3, -3, -3));
}

std::vector<QString> GridUser::column(const Words& column) const
{
    const int place = placeOf(column);
    std::vector<QString> texts;
    for (const auto& row : user_.desk_->grid(name_).allRows())
        texts.push_back(row[place]);
    return texts;
}

int GridUser::rowCount() const
{
    return int(user_.desk_->grid(name_).allRows().size());
}

} // namespace qv
