// A grid on screen: its page of cells, its keys and clicks, and the editor of a cell. For the toolkit and its drivers.
#pragma once

#include "platform/forms/grid.h"
#include "platform/forms/view.h"

class QScrollBar;
class QTableView;

namespace qv {

class GridView : public ui::View {
public:
    GridView(ui::FormWindow& form, GridBase& grid);

    void commit() override;
    void dropRefused() override;
    bool takes(QKeyEvent& key) override;
    QWidget* focusTarget() const override;

    QTableView& table() const;
    /// Among the rows on screen; -1 when the current row is not one of them.
    int currentLine() const { return grid_.currentLine(); }
    const ui::GridCell& cell(int line, int column) const { return grid_.page_[line].cells[column]; }
    QString headingOf(int column) const;
    /// The texts of every row, on screen or not.
    std::vector<QStringList> allRows() const;

private:
    class Model;
    class Table;
    class Painter;

    void update() override;
    void showLook(const Look&) override {}
    void fitRows();
    void fitColumns();
    void showScrollBar();
    void scrolled(int action);
    void clicked(int line, int column, bool twice);
    /// Runs a movement once any edit has been stored.
    void navigate(const std::function<void()>& movement);
    bool stepToEditable(int direction);
    const ui::GridCell* currentCell() const;
    void operate(QKeyEvent* typed);
    void openEditor();
    void closeEditor();
    int naturalWidth(int column) const;
    bool isElastic(int column) const;
    bool wraps(int column) const;

    GridBase& grid_;
    const std::vector<ui::ColumnRef> columns_;
    Model* model_;
    Table* table_;
    QScrollBar* scrollBar_;
    QWidget* editor_ = nullptr;
    QString textOnOpening_;
    std::optional<QString> refused_; ///< the editor's text, when that was refused
    std::vector<int> widest_;
    bool tall_ = false;
    bool wrapsHeadings_ = false;
};

} // namespace qv
