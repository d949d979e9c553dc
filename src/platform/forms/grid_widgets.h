// The Qt parts of a GridView: a table that holds only the page on screen, and the painter of its cells.
#pragma once

#include "platform/forms/form_window.h"
#include "platform/forms/grid_view.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTableView>

namespace qv {
namespace ui {

/// Qt would keep "15/05/2024-12:00" in one piece.
inline QString breakableAtHyphens(QString text)
{
    // The look-behind and look-ahead match the hyphen alone, so the digits on either side are kept
    // by the replacement. A leading minus has no digit before it and stays as it is.
    static const QRegularExpression betweenDigits("(?<=\\d)-(?=\\d)");
    // The zero-width space shows nothing but lets word wrap break there, so the example can put
    // "12:00" on a second line.
    return text.replace(betweenDigits, "-\u200B");
}

} // namespace ui

// Tells Qt about the page on screen. Texts are read from the view on each request, while the line
// count, headings and ordering column are remembered until reset(), which therefore has to follow
// a change of page.
class GridView::Model : public QAbstractTableModel {
public:
    explicit Model(GridView& view) : QAbstractTableModel(view.widget), view_(view) {}

    void reset()
    {
        const int lines = int(view_.grid_.page_.size());
        // Qt must hear of rows coming or going between the begin and end calls, with lines_
        // changing in between. Going from 10 lines to 7 removes rows 7 to 9; going back inserts
        // the same rows.
        if (lines < lines_) {
            beginRemoveRows({}, lines, lines_ - 1);
            lines_ = lines;
            endRemoveRows();
        } else if (lines > lines_) {
            beginInsertRows({}, lines_, lines - 1);
            lines_ = lines;
            endInsertRows();
        }
        headings_.clear();
        orderedBy_ = -1;
        for (int column = 0; column < columnCount(); ++column) {
            headings_ << view_.headingOf(column);
            // A column may have no such condition, so that is tested before the call. If several
            // columns claim the order, the last one wins.
            if (const Condition& ordersRows = view_.columns_[column].traits->ordersRows; ordersRows && ordersRows())
                orderedBy_ = column;
        }
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }

    // This is the count Qt was last told, not the page's present size, which may already differ.
    int rowCount(const QModelIndex& = {}) const override { return lines_; }
    int columnCount(const QModelIndex& = {}) const override { return int(view_.columns_.size()); }
    // Until reset() runs, Qt may still ask for a row that the page has lost. cell() indexes
    // without a check, so data() and the painter ask here first.
    bool has(const QModelIndex& at) const { return at.row() < std::ssize(view_.grid_.page_); }

    QVariant data(const QModelIndex& at, int role) const override
    {
        const auto& column = *view_.columns_[at.column()].traits;
        if (role == Qt::ToolTipRole && !column.tip.isEmpty())
            return column.tip;
        // A column's own tip comes first. Failing that, a wrapping column offers its whole text as
        // the tip, since the cell may have room for only part of it.
        const bool givesText = role == Qt::DisplayRole || (role == Qt::ToolTipRole && view_.wraps(at.column()));
        return givesText && has(at) ? view_.cell(at.row(), at.column()).text : QVariant();
    }

    QVariant headerData(int column, Qt::Orientation, int role) const override
    {
        if (role == Qt::ForegroundRole && column == orderedBy_)
            return QBrush(Qt::blue);
        if (role == Qt::TextAlignmentRole)
            return int(sideOf(column) | Qt::AlignVCenter);
        return role == Qt::DisplayRole ? headings_.value(column) : QVariant();
    }

private:
    /// A heading stands over what its cells show.
    Qt::Alignment sideOf(int column) const
    {
        const auto& [traits, entry] = view_.columns_[column];
        // The first cell on the page decides the kind, and the column's declared type stands in
        // when the page is empty.
        const Kind kind = view_.grid_.page_.empty() ? entry->type.kind : view_.cell(0, column).value.kind();
        if (traits->type != ui::ColumnTraits::Values || kind == Kind::Logical)
            return Qt::AlignHCenter;
        return kind == Kind::Number ? Qt::AlignRight : Qt::AlignLeft;
    }

    GridView& view_;
    QStringList headings_;
    int orderedBy_ = -1;
    int lines_ = 0;
};

class GridView::Painter : public QStyledItemDelegate {
public:
    explicit Painter(GridView& view) : QStyledItemDelegate(view.widget), view_(view) {}

    // Paints in layers: background, the current row's tint and outline, then content. A later
    // layer covers an earlier one, so the order matters.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& at) const override
    {
        if (!view_.model_->has(at))
            return;
        const ui::GridCell& cell = view_.cell(at.row(), at.column());
        const bool currentRow = at.row() == view_.currentLine();
        const bool hasCursor = currentRow && view_.isActive() && at.column() == view_.grid_.column_;
        // The cursor's yellow replaces the cell's own colour only where the cell can be edited. A
        // cell with no colour is white.
        const Rgb back = hasCursor && cell.editable ? ui::focusYellow : cell.look.back.value_or(Rgb{255, 255, 255});
        const QRect box = option.rect;
        painter->save();
        painter->fillRect(box, ui::toQColor(back));
        // The current row is outlined rather than filled, since its colour means something.
        if (currentRow) {
            const QColor mark = view_.isActive() ? option.palette.highlight().color() : QColor(0x6b, 0x78, 0x8c);
            // The tint is translucent, 36 or 20 out of 255, so the cell's own colour shows
            // through.
            painter->fillRect(box, QColor(mark.red(), mark.green(), mark.blue(), hasCursor ? 36 : 20));
            painter->fillRect(box.x(), box.top(), box.width(), 2, mark);
            // QRect's bottom() is the last row of pixels inside. A box of height 24 at 0 has its
            // bottom at 23, so this strip covers 22 and 23.
            painter->fillRect(box.x(), box.bottom() - 1, box.width(), 2, mark);
            if (at.column() == 0)
                painter->fillRect(box.x(), box.top(), 3, box.height(), mark);
        }
        paintContent(*painter, option, cell, view_.columns_[at.column()].traits->type);
        painter->restore();
    }

private:
    void paintContent(QPainter& painter, const QStyleOptionViewItem& option, const ui::GridCell& cell,
                      ui::ColumnTraits::Type type) const
    {
        // Marks are centred in the height of one text line, not of the cell, so in a tall row they
        // stay level with the first line of text.
        const QRect line(option.rect.topLeft(), QSize(option.rect.width(), option.fontMetrics.height() + 7));
        QStyleOptionButton mark;
        mark.palette = option.palette;
        mark.state = cell.editable ? QStyle::State_Enabled : QStyle::State_None;
        mark.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {14, 14}, line);
        if (type != ui::ColumnTraits::Values) {
            if (!cell.text.isEmpty())
                ui::iconNamed(cell.text).paint(&painter, mark.rect.adjusted(-2, -2, 2, 2));
        } else if (cell.value.kind() == Kind::Logical) {
            mark.state |= cell.value.logical() ? QStyle::State_On : QStyle::State_Off;
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &mark, &painter);
        } else {
            QFont font = option.font;
            font.setBold(cell.look.bold);
            font.setItalic(cell.look.italic);
            // Set before the text is measured for shortening, because bold letters are wider.
            painter.setFont(font);
            painter.setPen(cell.look.ink ? ui::toQColor(*cell.look.ink) : option.palette.text().color());
            const QRect room = option.rect.adjusted(6, 4, -5, -2);
            const int side = cell.value.kind() == Kind::Number ? Qt::AlignRight : Qt::AlignLeft;
            // Text wraps only where two lines fit, and is otherwise one line cut with an ellipsis.
            // With a font 15 high the cell must be at least 36, as the margins take 6.
            if (room.height() >= 2 * option.fontMetrics.height())
                painter.drawText(room, side | Qt::TextWordWrap, ui::breakableAtHyphens(cell.text).remove('\r'));
            else
                painter.drawText(
                    room, side, painter.fontMetrics().elidedText(cell.text.simplified(), Qt::ElideRight, room.width()));
        }
    }

    GridView& view_;
};

/// Leaves all moving and selecting to the GridView.
class GridView::Table : public QTableView {
public:
    explicit Table(GridView& view) : view_(view) {}

    QSize sizeHint() const override { return wanted; }
    QSize minimumSizeHint() const override { return {std::min(wanted.width(), 180), 92}; }

    QSize wanted;

private:
    void click(const QMouseEvent& event, bool twice)
    {
        if (const QModelIndex at = indexAt(event.pos()); at.isValid() && event.button() == Qt::LeftButton)
            view_.clicked(at.row(), at.column(), twice);
    }
    // The base class is not called for mouse buttons and moves, so Qt selects nothing and opens no
    // editor by itself.
    void mousePressEvent(QMouseEvent* event) override { click(*event, false); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { click(*event, true); }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    // An ignored key goes on to the parent widget.
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    void focusInEvent(QFocusEvent*) override {}
    void wheelEvent(QWheelEvent* event) override
    {
        constexpr int turnForOneRow = 40;
        if (event->angleDelta().y() == 0)
            return QTableView::wheelEvent(event);
        // Small turns add up until they make a row. Two deltas of -30 give 30, no row, then 60,
        // one row with 20 left over. A usual notch of 120 moves three rows.
        turned_ -= event->angleDelta().y();
        if (const int rows = turned_ / turnForOneRow)
            view_.navigate([&] { view_.grid_.scrollBy(rows); });
        turned_ %= turnForOneRow;
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QTableView::resizeEvent(event);
        // The control gets its view only once makeView has returned, so a resize during
        // construction is passed over.
        if (view_.control.view)
            ui::guarded([this] { view_.update(); });
    }

    GridView& view_;
    int turned_ = 0;
};

} // namespace qv
