/*
 * Shows a grid's page of rows in a table and turns keys, clicks and scrolling into movements and
 * edits of the grid. Movements pass through navigate(), which first commits an open editor inside
 * a guarded handler, so that a refused entry stops the movement. An edit goes from operate() to
 * openEditor(), and commit() hands the text to GridBase::edit(). While the editor is open,
 * `editing_` keeps the page from being read again, and closeEditor() releases it. update() fits
 * the rows, which may read a page of another size, then takes over a new page and fits the columns
 * to the widest texts seen so far.
 */
#include "platform/forms/grid_view.h"

#include "platform/forms/grid_widgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <numeric>

namespace qv {
namespace {

constexpr int cellMargins = 14;
// Longer texts are measured by their first 48 characters, so that one long text cannot claim the
// whole table.
constexpr int widestLetters = 48;
constexpr int tallLines = 6;
constexpr int wrapHeadingsAbove = 1150;

/// Broken at the blank nearest its middle.
QString inTwoLines(QString heading)
{
    // "Date of last visit" has 18 characters and blanks at 4, 7 and 12. Twice 7 is nearest to 18,
    // so it breaks after "Date of". Of two blanks equally near, the first is taken; without a
    // blank the heading stays whole.
    qsizetype best = -1;
    for (qsizetype at = 0; at < heading.size(); ++at)
        if (heading[at] == ' ' && (best < 0 || std::abs(2 * at - heading.size()) < std::abs(2 * best - heading.size())))
            best = at;
    return best < 0 ? heading : heading.replace(best, 1, '\n');
}

/// A text that wraps needs room only for the longest piece that cannot be broken.
int roomNeeded(const QFontMetrics& metrics, const QString& text, bool wraps)
{
    const QString measured = text.left(widestLetters);
    // A rectangle 1 pixel wide makes the text break wherever it can, and its bounding width is
    // then that of the longest piece.
    return wraps ? metrics.boundingRect({0, 0, 1, 0}, Qt::TextWordWrap, ui::breakableAtHyphens(measured)).width()
                 : metrics.horizontalAdvance(measured);
}

QString textOf(QWidget& editor)
{
    // openEditor() makes either a MemoBox or a LineBox, and the cast relies on there being no
    // third kind.
    const auto* memo = dynamic_cast<ui::MemoBox*>(&editor);
    return memo ? memo->typed() : static_cast<ui::LineBox&>(editor).text();
}

} // namespace

GridView::GridView(ui::FormWindow& form, GridBase& grid)
    : View(form, grid, new QWidget), grid_(grid), columns_(grid.shownColumns()), model_(new Model(*this)),
      table_(new Table(*this)), scrollBar_(new QScrollBar), widest_(columns_.size())
{
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(table_);
    row->addWidget(scrollBar_);
    table_->setModel(model_);
    table_->setItemDelegate(new Painter(*this));
    table_->setFocusPolicy(Qt::TabFocus);
    table_->setSelectionMode(QTableView::NoSelection);
    // The table holds just the rows of the page, so its own bar could not show where they lie
    // among the rest. The separate one does.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollMode(QTableView::ScrollPerPixel);
    table_->setStyleSheet("QTableView { gridline-color: #d5d9df }");
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setMinimumSectionSize(10);
    table_->horizontalHeader()->setMinimumSectionSize(24);
    table_->horizontalHeader()->setHighlightSections(false);
    QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionClicked,
                     [this](int column) { navigate(columns_[column].traits->onHeading); });
    QObject::connect(scrollBar_, &QScrollBar::actionTriggered, [this](int action) { scrolled(action); });

    int width = 0;
    for (int column = 0; column < std::ssize(columns_); ++column)
        width += naturalWidth(column);
    // Decided once, from the width the columns need before any row has been measured.
    wrapsHeadings_ = width > wrapHeadingsAbove;
    // Value columns without a given width ask for room for their longest entry, up to 30 letters,
    // or for 16 when that is not known. This goes into the size the table wishes for; the columns
    // themselves are laid out by fitColumns().
    for (int column = 0; column < std::ssize(columns_); ++column)
        if (const auto& [rules, entry] = columns_[column]; !rules->width && rules->type == ui::ColumnTraits::Values)
            width += std::max(0, ui::roomFor(*table_, entry->mostLetters() ? std::min(entry->mostLetters(), 30) : 16) +
                                     cellMargins - naturalWidth(column));
    const int lines = traits.lines ? traits.lines : 12;
    // With 12 lines of one text line each and headings in one line, the height is 12 * (15 + 8) +
    // 28 = 304.
    table_->wanted = {traits.width ? ui::roomFor(*table_, traits.width) : std::min(width + 4, 1200),
                      lines * (15 * grid.rowLines_ + 8) + (wrapsHeadings_ ? 56 : 28)};
}

QTableView& GridView::table() const
{
    return *table_;
}

QWidget* GridView::focusTarget() const
{
    return editor_ ? editor_ : table_;
}

QString GridView::headingOf(int column) const
{
    const auto& rules = *columns_[column].traits;
    return wrapsHeadings_ && !isElastic(column) ? inTwoLines(rules.heading()) : rules.heading();
}

std::vector<QStringList> GridView::allRows() const
{
    std::vector<QStringList> texts;
    // Reads the rows of the whole range, not just the page, and passes them through lineOf() so
    // that the texts match those on screen.
    for (const auto& row : grid_.source_->rows({}, -1)) {
        texts.emplace_back();
        for (const auto& cell : grid_.lineOf(row).cells)
            texts.back() << cell.text;
    }
    return texts;
}

void GridView::update()
{
    // Must come first: it may read a page of another size and mark it as new, which the next step
    // looks for.
    fitRows();
    if (std::exchange(grid_.pageIsNew_, false)) {
        const QFontMetrics metrics = table_->fontMetrics();
        // The widths only grow, so columns do not jump as the user pages. The metrics are those of
        // ordinary type, and bold text is given a tenth more: 100 pixels become 110.
        for (const auto& line : grid_.page_)
            for (size_t column = 0; column < columns_.size(); ++column)
                if (const auto& cell = line.cells[column];
                    columns_[column].traits->type == ui::ColumnTraits::Values && cell.value.kind() != Kind::Logical)
                    widest_[column] = std::max(widest_[column], roomNeeded(metrics, cell.text, wraps(int(column))) *
                                                                    (cell.look.bold ? 11 : 10) / 10);
        model_->reset();
        showScrollBar();
    }
    fitColumns();
    // Rows and columns may have been resized since the editor was opened, so it is put back over
    // its cell.
    if (editor_)
        editor_->move(table_->visualRect(model_->index(currentLine(), grid_.column_)).topLeft());
    table_->viewport()->update();
}

void GridView::fitRows()
{
    QFont font = widget->font();
    if (grid_.largeType_)
        font.setPixelSize(grid_.largeType_() ? 14 : 12);
    if (font != table_->font())
        table_->setFont(font);
    const bool tall = tall_ || (isActive() && grid_.column_ < std::ssize(columns_) &&
                                columns_[grid_.column_].traits->expandsUnderCursor);
    // With a font 15 pixels high, an ordinary row of one line is 23 pixels high and a tall one 6 *
    // 15 + 8 = 98.
    const int height = QFontMetrics(font).height() * (tall ? tallLines : grid_.rowLines_) + 8;
    if (table_->verticalHeader()->defaultSectionSize() != height)
        table_->verticalHeader()->setDefaultSectionSize(height);

    const int fitting = std::max(table_->viewport()->height() / height, 1);
    // Until the table has been given a size, its height says nothing about how many rows fit.
    // During an edit the page is left alone, as in GridBase::reread(). The row handler is not
    // called from here; that stays with reread().
    if (table_->testAttribute(Qt::WA_Resized) && fitting != grid_.pageSize_ && grid_.source_ && !grid_.editing_) {
        grid_.pageSize_ = fitting;
        grid_.source_->reading([this] { grid_.readPage(); });
        grid_.pageIsNew_ = true;
        grid_.afterPage_();
    }
}

bool GridView::isElastic(int column) const
{
    const auto& [rules, entry] = columns_[column];
    // Only texts stretch or shrink first. A column bound to a field is judged by the field's type,
    // a computed one by the widest text shown so far, so the latter can become elastic as more
    // pages are seen.
    if (rules->type != ui::ColumnTraits::Values || entry->type.kind != Kind::Text)
        return false;
    return rules->expands || rules->width >= 20 ||
           (rules->field ? entry->type.isMemo() || entry->type.width >= 20
                         : widest_[column] > ui::roomFor(*table_, 18));
}

/// In rows of several lines, a column that was given its width breaks a long text rather than growing for it.
bool GridView::wraps(int column) const
{
    return grid_.rowLines_ > 1 && columns_[column].traits->width;
}

int GridView::naturalWidth(int column) const
{
    const auto& [rules, entry] = columns_[column];
    int letters = rules->width;
    // Without a given width, editable and date columns get room for what may be typed: a text
    // field of 35 letters counts as 20, a number of 12 digits as 10. Other columns go by their
    // heading and contents.
    if (!letters && (rules->editable || entry->type.kind == Kind::Date))
        letters = std::min(entry->type.isMemo() ? 20 : entry->mostLetters(), entry->type.kind == Kind::Text ? 20 : 10);
    // Pictures and buttons take two letters, whatever width was given.
    if (rules->type != ui::ColumnTraits::Values)
        letters = 2;
    // size() measures a heading broken in two by its wider line.
    const int heading = table_->fontMetrics().size(0, headingOf(column)).width();
    return std::max({heading, widest_[column], ui::roomFor(*table_, letters)}) + cellMargins;
}

/// Each column is as wide as what it has shown; those of long texts share what is spare or lacking.
void GridView::fitColumns()
{
    const int count = int(columns_.size());
    std::vector<int> widths, elastic;
    for (int column = 0; column < count; ++column) {
        widths.push_back(naturalWidth(column));
        if (isElastic(column))
            elastic.push_back(column);
    }
    // Negative when the columns need more than there is; the air is then 0.
    int spare = table_->viewport()->width() - std::reduce(widths.begin(), widths.end());
    // A little air for every column comes first.
    const int air = std::clamp(spare / (2 * count), 0, ui::roomFor(*table_, 4));
    for (int& width : widths)
        width += air;
    // With 200 pixels spare and 5 columns, each column gets 20 as air if four letters need that
    // much, and 100 are left to share.
    spare -= air * count;
    // When no column is elastic, all of them share what is left.
    if (spare > 0 && elastic.empty()) {
        elastic.resize(count);
        std::iota(elastic.begin(), elastic.end(), 0);
    }
    // Narrow columns come first, because they may be unable to give up their full share. What they
    // cannot give passes to the wider ones after them.
    std::ranges::sort(elastic, {}, [&](int column) { return widths[column]; });
    int sharing = int(elastic.size());
    for (const int column : elastic) {
        const int heading = table_->fontMetrics().horizontalAdvance(headingOf(column)) + cellMargins;
        const int text = wraps(column) ? widest_[column] + cellMargins : ui::roomFor(*table_, 22);
        // The narrowest the column may become. It is at most the present width, so the limit
        // itself does not make a column grow.
        const int least = std::min(widths[column], std::max(text, heading));
        // If 100 pixels are lacking and two columns are 60 and 300 wide with least widths of 40
        // and 200, the first gives 20 instead of 50 and the second the other 80. Dividing by the
        // columns still to come leaves any remainder to the last.
        const int share = std::max(spare / sharing--, least - widths[column]);
        widths[column] += share;
        spare -= share;
    }
    for (int column = 0; column < count; ++column)
        table_->setColumnWidth(column, widths[column]);
}

void GridView::showScrollBar()
{
    // Setting the bar while the user drags it would pull the slider from under the mouse.
    if (scrollBar_->isSliderDown())
        return;
    // With 400 rows counted above the page and 30 below, the bar runs from 0 to 430 and stands at
    // 400.
    scrollBar_->setRange(0, grid_.rowsAbove_ + grid_.rowsBelow_);
    scrollBar_->setPageStep(grid_.pageSize_);
    scrollBar_->setValue(grid_.rowsAbove_);
}

void GridView::scrolled(int action)
{
    // Qt sends actionTriggered after the slider's position has changed but before the value has,
    // so their difference is the distance asked for.
    const int position = scrollBar_->sliderPosition();
    navigate([&] {
        // The bar counts a limited number of rows, so a drag is taken as a fraction of the whole
        // range, other actions as a number of rows.
        if (action == QScrollBar::SliderMove && scrollBar_->isSliderDown())
            grid_.scrollTo(double(position) / std::max(scrollBar_->maximum(), 1));
        else if (position != scrollBar_->value())
            grid_.scrollBy(position - scrollBar_->value());
    });
}

void GridView::navigate(const std::function<void()>& movement)
{
    form.handle([&] {
        // If the entry is refused this throws, and the movement does not run.
        commit();
        movement();
    });
    if (isActive() && !editor_ && grid_.following_ && !grid_.page_.empty())
        table_->scrollTo(model_->index(0, grid_.column_));
}

const ui::GridCell* GridView::currentCell() const
{
    // The column is checked too, since goToColumn() and goToNextColumn() set it without looking at
    // how many there are.
    return currentLine() < 0 || grid_.column_ >= std::ssize(columns_) ? nullptr : &cell(currentLine(), grid_.column_);
}

void GridView::clicked(int line, int column, bool twice)
{
    if (line >= std::ssize(grid_.page_))
        return;
    // A copy, because navigate() may read the page again and replace its lines.
    const ui::GridRow row = grid_.page_[line].row;
    bool arrived = false;
    navigate([&] {
        grid_.goToRow(row);
        grid_.column_ = column;
        arrived = true;
    });
    const auto* cell = currentCell();
    // The click goes no further when the open entry was refused, or when the row has gone and a
    // neighbour has become current.
    if (!arrived || !cell || grid_.current_->id != row.id)
        return;
    const auto& rules = *columns_[column].traits;
    // A picker of one column has no other cell to be chosen by, so only the keyboard edits it.
    const bool clickEdits = cell->editable && !(traits.onDoubleClick && columns_.size() == 1);
    // A double-click first switches the row height where the column has that, or else chooses the
    // row if clicks do not edit here. In an expanding column a single click edits just while rows
    // are tall. The second click of a double-click does not operate ticks or columns without a
    // field, because the first click has already done so and a tick would be undone.
    if (twice && rules.expands)
        navigate([this] { tall_ = !tall_; });
    else if (twice && !clickEdits)
        form.handle(rules.onDoubleClick ? rules.onDoubleClick : traits.onDoubleClick);
    else if (clickEdits && (twice ? cell->value.kind() != Kind::Logical && rules.field : !rules.expands || tall_))
        operate(nullptr);
}

/// Ticks, presses or starts to edit the current cell.
void GridView::operate(QKeyEvent* typed)
{
    const auto* cell = currentCell();
    if (!cell || !cell->editable)
        return;
    const auto& column = columns_[grid_.column_];
    const bool button = column.traits->type == ui::ColumnTraits::Buttons;
    if (button || cell->value.kind() == Kind::Logical) {
        // A button passes no value; the column's onEdit makes the change. A tick passes the
        // opposite of what the cell holds.
        const auto value = button ? std::nullopt : std::optional<Value>(!cell->value.logical());
        // From the keyboard just the space bar ticks or presses; other keys end here without
        // effect.
        if (!typed || typed->key() == Qt::Key_Space)
            form.handle([&] { grid_.edit(column, value); });
        return;
    }
    openEditor();
    // The editor opens with its text selected, so the key that opened it replaces the old entry.
    if (typed)
        QApplication::sendEvent(editor_, typed);
}

void GridView::openEditor()
{
    const ui::Entry& entry = *columns_[grid_.column_].entry;
    // Taken from the value and not from the cell's text, which has been trimmed.
    const QString text = entry.shown(currentCell()->value);
    QRect place = table_->visualRect(model_->index(currentLine(), grid_.column_));
    if (entry.type.isMemo() && columns_[grid_.column_].traits->expands) {
        auto* memo = new ui::MemoBox(entry, table_->viewport());
        memo->setPlainText(text);
        memo->selectAll();
        // A memo gets at least 72 pixels where the table has that much room below the top of the
        // cell, and otherwise what there is.
        place.setHeight(std::max(place.height(), std::min(72, table_->viewport()->height() - place.top())));
        editor_ = memo;
    } else {
        auto* line = new ui::LineBox(entry, table_->viewport());
        line->display(text);
        line->selectAll();
        if (columns_[grid_.column_].traits->atEachKey)
            QObject::connect(line, &QLineEdit::textEdited, [this] { form.handle([this] { commit(); }); });
        editor_ = line;
    }
    // Read back from the editor, so that commit() compares like with like even if the editor shows
    // the text in another form.
    textOnOpening_ = textOf(*editor_);
    editor_->setStyleSheet(
        QString(".QLineEdit, .QPlainTextEdit { background: %1 }").arg(ui::toQColor(ui::focusYellow).name()));
    editor_->setGeometry(place);
    editor_->show();
    editor_->setFocus();
    grid_.editing_ = true;
}

void GridView::closeEditor()
{
    // Cleared first, so that whatever the focus change below sets off finds no editor to commit.
    QWidget* editor = std::exchange(editor_, nullptr);
    grid_.editing_ = false;
    refused_.reset();
    grid_.showRefused(std::nullopt);
    // The focus moves before the editor is hidden, because Qt would otherwise pass it on to
    // another widget.
    if (isActive())
        table_->setFocus();
    editor->hide();
    // Deleted later, since a column stored at each key gets here from a signal of this very
    // editor.
    editor->deleteLater();
}

void GridView::commit()
{
    if (!editor_)
        return;
    const QString text = textOf(*editor_);
    try {
        const auto& column = columns_[grid_.column_];
        // An entry left as it was is neither checked nor stored.
        if (text != textOnOpening_)
            grid_.edit(column, column.entry->finished(text));
    } catch (const BadEntry&) {
        // The editor stays open with what was typed, so that it can be corrected; throwing again
        // lets navigate() drop its movement.
        refused_ = text;
        grid_.showRefused(text.trimmed());
        throw;
    } catch (const Refusal& refusal) {
        // Here the edit is given up, and the cell goes back to the stored value.
        closeEditor();
        throw Refusal("Your change was not saved." + crlf + refusal.message(), refusal.title());
    }
    closeEditor();
}

void GridView::dropRefused()
{
    // If the text has been changed since it was refused, the editor stays open, for the new text
    // has not been tried yet.
    if (editor_ && refused_ == textOf(*editor_))
        closeEditor();
}

/// Moves along the row to the next cell that can be edited.
bool GridView::stepToEditable(int direction)
{
    for (int column = grid_.column_ + direction; currentCell() && column >= 0 && column < std::ssize(columns_);
         column += direction) {
        // True means that a cell was found, even if committing the open entry then failed, so that
        // Enter does not go on to the next row.
        if (cell(currentLine(), column).editable) {
            navigate([&] { grid_.column_ = column; });
            return true;
        }
    }
    return false;
}

bool GridView::takes(QKeyEvent& key)
{
    const bool inMemo = dynamic_cast<ui::MemoBox*>(editor_);
    // The key counts as used even when the movement was refused; otherwise it would go on to
    // another widget.
    const auto go = [this](const std::function<void()>& movement) {
        navigate(movement);
        return true;
    };
    const auto along = [&](int step) {
        // In an open editor the arrows belong to its text. Otherwise the cursor stops at the first
        // and last columns.
        return !editor_ && go([&] { grid_.column_ = std::clamp(grid_.column_ + step, 0, int(columns_.size()) - 1); });
    };
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // In a memo these move between its lines; in a one-line editor they commit the entry and
        // change rows.
        return !inMemo && go([&] { grid_.moveBy(key.key() == Qt::Key_Up ? -1 : 1); });
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return go([&] { grid_.moveBy(key.key() == Qt::Key_PageUp ? -grid_.pageSize_ : grid_.pageSize_); });
    case Qt::Key_Home:
        return !editor_ && go([this] { grid_.goToFirst(); });
    case Qt::Key_End:
        return !editor_ && go([this] { grid_.goToLast(); });
    case Qt::Key_Left:
        return along(-1);
    case Qt::Key_Right:
        return along(1);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Without an editor, or with no further editable cell in the row, Tab is left to move the
        // cursor out of the grid.
        return editor_ && stepToEditable(key.key() == Qt::Key_Tab ? 1 : -1);
    case Qt::Key_Escape:
        if (!editor_)
            return false;
        closeEditor();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The order of these cases matters. A memo takes Enter as a new line, and choosing a row
        // goes before editing. With an editor open, or on an editable cell, Enter goes to the next
        // editable cell of the row, or else one row down.
        if (inMemo)
            static_cast<ui::MemoBox*>(editor_)->insertPlainText("\n");
        else if (!editor_ && key.modifiers() & Qt::ControlModifier)
            navigate(columns_.at(grid_.column_).traits->onHeading);
        else if (!editor_ && traits.onDoubleClick)
            form.handle(traits.onDoubleClick);
        else if (!editor_ && (!currentCell() || !currentCell()->editable))
            return false;
        else if (!stepToEditable(1))
            navigate([this] { grid_.moveBy(1); });
        return true;
    case Qt::Key_F2:
        if (!editor_)
            operate(nullptr);
        return true;
    default:
        const bool types =
            (!key.text().isEmpty() && key.text().front().isPrint() && !(key.modifiers() & Qt::AltModifier)) ||
            key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace || key.key() == Qt::Key_F8 ||
            key.matches(QKeySequence::Paste);
        // An open editor gets its own keys. Without one, a key that types opens the editor, and it
        // counts as used even if the cell cannot be edited.
        if (editor_ || !types)
            return false;
        operate(&key);
        return true;
    }
}

std::unique_ptr<ui::View> ui::makeGridView(FormWindow& form, Control& control)
{
    // The cast holds just for controls that are grids; the caller has to see to that.
    return std::make_unique<GridView>(form, static_cast<GridBase&>(control));
}

} // namespace qv
