/*
 * Lays out the headings, lines and totals of a table as blocks with common column positions. The
 * constructor settles the columns once, and the other methods place their cells by them. Composing
 * a line also adds its figures to the running sums, so line() has to be called once for each row
 * and before the totals that should include it. The sums are not reset: a subtotal is the
 * difference from an earlier copy.
 */
#include "platform/printing/table.h"

#include "platform/printing/functions.h"
#include "platform/printing/typeface.h"

#include <numeric>

namespace qv::banded {
namespace {

// Columns made from a list add their list row's values to those of the printed row; other columns
// have a null listRow.
Scope within(const Scope& row, const NamedValues* listRow)
{
    return listRow ? row.with(*listRow) : row;
}

/// Small enough that no word of the heading is broken.
Font headingFont(const QString& heading, Font font, double width)
{
    // Headings are bold and at most 8pt. Each word starts from the size left by the one before, so
    // the result fits them all.
    font = {.size = std::min(font.size, 80), .bold = true};
    for (const QString& word : heading.simplified().split(' '))
        font = shrunkToFit(word, font, width - 1);
    return font;
}

} // namespace

Table::Table(Composer& composer, const Element& table, const Scope& scope, const Scope* firstRow, const Room& room)
    : composer_(composer), room_(room), grid_(table.style.grid)
{
    const std::vector<Instance> entries = composer.instancesOf(table.children, scope);
    const std::vector<double> widths = widthsOf(entries, room.width);
    // The widths are scaled to fill the room: 40 and 60 in a room of 200 become 80 and 120.
    const double stretch = room.width / std::accumulate(widths.begin(), widths.end(), 0.0);
    double left = 0;
    for (const auto& [entry, itsScope] : entries) {
        const double width = widths[columns_.size()] * stretch;
        // Narrow columns get less padding, so that at least three quarters of their width stays
        // for the content.
        const double padding = std::min(sidePadding, width / 8);
        Column column{entry,
                      itsScope,
                      entry->each.isEmpty() ? nullptr : itsScope.listRows.back(),
                      left + padding,
                      {width - 2 * padding, room.lettering}};
        // Set before the column's style is applied, so that an alignment given there still wins.
        if (holdsFigures(column, firstRow))
            column.room.lettering.align = Align::Right;
        column.room.lettering = entry->style.over(column.room.lettering);
        columns_.push_back(std::move(column));
        left += width;
    }
    // Indexed like columns_; columns without a total keep their zero.
    sums_.resize(columns_.size());
}

// Decides the alignment for the whole column. A total or a numeric format is enough; otherwise the
// value in the first row decides, and without a first row the answer is no.
bool Table::holdsFigures(const Column& column, const Scope* firstRow) const
{
    const Element& content = column.content();
    if (!content.value.isSingleValue() || content.sort != Element::Text)
        return false;
    if (column.entry->style.total || content.value.pieces[0].format.isNumeric())
        return true;
    return firstRow && content.each.isEmpty() &&
           composer_.evaluator().value(content.value, within(*firstRow, column.listRow)).kind() == Kind::Number;
}

Block Table::headings()
{
    std::vector<Block> cells;
    double height = 0;
    for (const Column& column : columns_) {
        const QString heading = composer_.evaluator().text(column.entry->heading, column.scope);
        const Font font = headingFont(heading, room_.lettering.font, column.room.width);
        cells.push_back(textBlock(heading, {font, ink::accent, column.room.lettering.align}, column.room.width));
        height = std::max(height, cells.back().height);
    }
    // A table whose headings are all empty gets no heading band.
    if (height == 0)
        return {};

    constexpr double padding = linePadding + mm(0.4);
    Block block{.height = height + 2 * padding, .gapAbove = blockGap};
    block.add(Mark::Fill, {0, 0, room_.width, block.height}, ink::shade);
    for (size_t index = 0; index < cells.size(); ++index) {
        // Headings stand on a common bottom edge: in a band for height 60, a cell of height 20
        // starts 40 below the padding.
        const double top = padding + height - cells[index].height;
        block.put(std::move(cells[index]), columns_[index].left, top);
    }
    addUprights(block);
    if (grid_)
        block.add(Mark::Line, {0, 0, room_.width, 0}, ink::border);
    block.add(Mark::Line, {0, block.height, room_.width, 0}, ink::accent);
    return block;
}

Block Table::line(const Scope& row, Block beneath)
{
    // Without columns the row consists of its detail band alone.
    if (columns_.empty())
        return beneath;

    // Begins with the height of one line, so that a row with empty cells still takes up space.
    Block block{.height = lineHeight(room_.lettering.font) + linePadding};
    for (size_t index = 0; index < columns_.size(); ++index) {
        const Column& column = columns_[index];
        const Scope scope = within(row, column.listRow);
        const Element& content = column.content();
        block.put(composer_.compose(content, scope, column.room), column.left, linePadding);
        // The padding added after the loop makes up for the part taken off here, so the row is at
        // least as high as the style says.
        block.height = std::max(block.height, column.entry->style.height - linePadding);
        // A value whose condition fails in this row is left out of the sum as well.
        if (column.entry->style.total && composer_.evaluator().holds(content.condition, scope))
            at(content.place, [&] { sums_[index] += numberOf(composer_.evaluator().value(content.value, scope)); });
    }
    block.height += linePadding;
    // Drawn before the detail band is added, so that the uprights end with the cells.
    addUprights(block);
    if (!beneath.isEmpty()) {
        block.put(std::move(beneath), 0, block.height);
        block.height += linePadding;
    }
    block.add(Mark::Line, {0, block.height, room_.width, 0}, grid_ ? ink::border : ink::hairline);
    return block;
}

// With `since` it gives a subtotal in plainer dress, without it the shaded total of all lines so
// far. Empty when no column is totalled.
Block Table::totals(const QString& label, const Sums* since) const
{
    const auto first = std::ranges::find_if(columns_, [](const Column& column) { return column.entry->style.total; });
    if (first == columns_.end())
        return {};

    Lettering lettering{room_.lettering.font, since ? ink::text : ink::accent, Align::Right, true};
    lettering.font.bold = true;
    const double height = lineHeight(lettering.font) + 2 * linePadding;
    Block block{.height = height, .gapBelow = since ? mm(1.5) : blockGap};
    if (!since)
        block.add(Mark::Fill, {0, 0, room_.width, height}, ink::shade);
    block.add(Mark::Line, {0, 0, room_.width, 0}, since ? ink::border : ink::accent);
    // The label has the space left of the first totalled column; if that is the leftmost column,
    // there is no label.
    if (first != columns_.begin())
        block.put(textBlock(label, lettering, first->left - 3 * sidePadding), sidePadding, linePadding);
    for (size_t index = 0; index < columns_.size(); ++index) {
        const Column& column = columns_[index];
        if (!column.entry->style.total)
            continue;
        // A sum of 160 with 100 in `since` is shown as 60.
        const Decimal sum = sums_[index] - (since ? (*since)[index] : Decimal());
        lettering.align = column.room.lettering.align;
        block.put(textBlock(column.content().value.pieces[0].format.shown(sum), lettering, column.room.width),
                  column.left, linePadding);
    }
    return block;
}

void Table::addUprights(Block& block) const
{
    if (!grid_)
        return;
    double edge = 0;
    block.add(Mark::Line, {edge, 0, 0, block.height}, ink::border);
    for (const Column& column : columns_) {
        // left - edge is the column's padding, which is on both sides of its room. From edge 0,
        // with left 10 and a room of 80, the next edge is at 100.
        edge += 2 * (column.left - edge) + column.room.width;
        block.add(Mark::Line, {edge, 0, 0, block.height}, ink::border);
    }
}

} // namespace qv::banded
