// Turning a form's items into Qt layouts.
#include "platform/forms/form_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace qv::ui {
namespace {

// In pixels. Other gaps derive from it: 8 between the items of a column, 10 across and 5 down
// between fields.
constexpr int spacing = 6;

// Decides both whether a caption goes above its control and whether the control shares in spare
// height.
bool isTall(const Control& control)
{
    const auto type = control.traits.type;
    return type == Traits::Memo || type == Traits::List || type == Traits::Grid || type == Traits::Custom ||
           (type == Traits::Box && control.traits.lines > 1);
}

/// An item's share of spare height: grids take most, memos some, the rest none.
int tallness(const Item& item)
{
    if (item.control) {
        const Traits& traits = item.control->traits;
        const bool table = traits.type == Traits::Grid || traits.type == Traits::Custom;
        // A grid for 5 lines weighs 50, one with no line count 120, and a memo 1, so grids get
        // nearly all the spare height.
        return !isTall(*item.control) ? 0 : table ? 10 * (traits.lines ? traits.lines : 12) : 1;
    }
    // A container weighs as much as its tallest child, not the sum, and nothing when empty.
    int most = 0;
    for (const auto& child : item.children)
        most = std::max(most, tallness(child));
    return most;
}

// Walks the tree of items, with containers calling back into fillColumn() or build() for their
// children. Views are created on the way by viewOf(), and conditions for showing or enabling parts
// are only registered with the form, not evaluated.
class Builder {
public:
    explicit Builder(FormWindow& form) : form_(form) {}

    void fillColumn(QVBoxLayout& column, const Item::List& items)
    {
        column.setSpacing(spacing + 2);
        for (const auto& item : items) {
            // Some item has to absorb spare height, or Qt would spread the others apart. If none
            // does, a stretch goes in before closing Buttons, which pushes them to the bottom, or
            // after the last item.
            if (item.shape == Item::Stretch)
                column.addStretch();
            else if (item.shape == Item::InButtons && &item == &items.back() && !hasSlack(items))
                column.addStretch();
            // build() gives null for a Stretch or an empty Item, so neither adds a widget.
            if (QWidget* widget = item.control ? captioned(*item.control) : build(item))
                column.addWidget(widget, tallness(item));
        }
        if (!hasSlack(items) && (items.empty() || items.back().shape != Item::InButtons))
            column.addStretch();
    }

private:
    static bool hasSlack(const Item::List& items)
    {
        return std::ranges::any_of(items,
                                   [](const Item& item) { return item.shape == Item::Stretch || tallness(item); });
    }

    template <class Layout> static Layout& panel()
    {
        // The layout belongs to the new widget, which has no parent yet. Callers return it through
        // parentWidget() and it gets its parent when it is put into an outer layout.
        auto* layout = new Layout(new QWidget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(spacing);
        return *layout;
    }

    View& viewOf(Control& control)
    {
        // A control has room for one view only, so listing it twice in a form is a programming
        // error.
        if (control.view)
            throw std::logic_error("A control laid out twice on " + form_.objectName().toStdString());
        View& view = *(control.view = makeView(form_, control));
        form_.views.push_back(&view);
        if (!view.holdsCaption() && control.traits.caption && !control.traits.caption().isEmpty()) {
            view.label = new QLabel(&form_);
            view.label->setTextFormat(Qt::PlainText);
            // The buddy receives the focus when the caption's access key is pressed.
            view.label->setBuddy(view.focusTarget());
        }
        return view;
    }

    /// A control on its own, with its caption above it when it is tall and before it when not.
    QWidget* captioned(Control& control)
    {
        View& view = viewOf(control);
        if (!view.label)
            return view.widget;
        const bool above = isTall(control) || (control.traits.type == Traits::Options && !control.traits.across);
        QBoxLayout& pair = above ? static_cast<QBoxLayout&>(panel<QVBoxLayout>()) : panel<QHBoxLayout>();
        pair.setSpacing(above ? 3 : spacing);
        pair.addWidget(view.label);
        pair.addWidget(view.widget, 1);
        if (!above && !widens(*view.widget))
            pair.addStretch();
        // Caption and control share one wrapper, so a single condition hides both.
        return optional(pair.parentWidget(), control.traits.shown);
    }

    // A plain QWidget's own policy does not ask for width even when its contents do, so its layout
    // is asked too.
    static bool widens(const QWidget& widget)
    {
        return (widget.sizePolicy().expandingDirections() & Qt::Horizontal) ||
               (widget.layout() && (widget.layout()->expandingDirections() & Qt::Horizontal));
    }

    QWidget* optional(QWidget* widget, const Condition& shown)
    {
        // A part without a condition is not registered and stays shown. The registered function
        // keeps a bare pointer, so the widget must live as long as the form may call it.
        if (shown)
            form_.optionalParts.emplace_back([widget](bool is) { widget->setVisible(is); }, shown);
        return widget;
    }

    QWidget* build(const Item& item)
    {
        switch (item.shape) {
        case Item::InFields:
            return optional(fields(item.children), item.shown);
        case Item::InRow:
        case Item::InButtons:
            return optional(row(item, nullptr), item.shown);
        case Item::InTiles:
            return optional(tiles(item), item.shown);
        case Item::InPages:
            return optional(pages(item), item.shown);
        case Item::InGroup: {
            auto* frame = new QGroupBox(withAccessKey(item.title));
            fillColumn(*new QVBoxLayout(frame), item.children);
            return optional(frame, item.shown);
        }
        case Item::InColumn: {
            auto& column = panel<QVBoxLayout>();
            fillColumn(column, item.children);
            return optional(column.parentWidget(), item.shown);
        }
        default:
            return nullptr;
        }
    }

    /// With `lent`, the first control's caption is left out of the row and given there.
    QWidget* row(const Item& item, QLabel** lent)
    {
        auto& row = panel<QHBoxLayout>();
        const bool stretched = std::ranges::count(item.children, Item::Stretch, &Item::shape) > 0;
        // Buttons with a Stretch of their own are placed by that instead of being pushed to the
        // right.
        if (item.shape == Item::InButtons && !stretched)
            row.addStretch();
        bool widening = false;
        for (const auto& child : item.children) {
            if (child.shape == Item::Stretch)
                row.addStretch();
            QWidget* widget = nullptr;
            // A short control sits directly in the row beside its caption. A tall one gets a
            // wrapper with the caption above, unless it comes first in a row that lends its
            // caption.
            if (child.control && (!isTall(*child.control) || (lent && row.isEmpty()))) {
                View& view = viewOf(*child.control);
                widget = view.widget;
                if (lent && &child == &item.children.front()) {
                    *lent = view.label;
                } else if (view.label) {
                    view.label->setIndent(row.count() ? spacing : 0);
                    row.addWidget(view.label);
                }
            } else if ((widget = child.control ? captioned(*child.control) : build(child)) && row.count()) {
                row.addSpacing(spacing);
            }
            if (widget) {
                const bool grows = tallness(child) || (child.control ? widens(*widget) : !stretched && !lent);
                // A grid weighs 1000 against 1 for a memo or a widening box, so beside a memo it
                // takes nearly all the spare width.
                row.addWidget(widget, !grows ? 0 : tallness(child) > 1 ? 1000 : 1);
                widening |= grows;
            }
        }
        // With nothing to fill the row, this keeps its controls together at the left.
        if (item.shape == Item::InRow && !stretched && !widening)
            row.addStretch();
        return row.parentWidget();
    }

    QWidget* fields(const Item::List& items)
    {
        auto& grid = panel<QGridLayout>();
        grid.setHorizontalSpacing(spacing + 4);
        grid.setVerticalSpacing(spacing - 1);
        grid.setColumnStretch(1, 1);
        int line = 0;
        for (const auto& item : items) {
            QLabel* label = nullptr;
            QWidget* widget = nullptr;
            if (item.control) {
                View& view = viewOf(*item.control);
                label = view.label;
                widget = view.widget;
            } else {
                widget = item.shape == Item::InRow ? optional(row(item, &label), item.shown) : build(item);
                // The lent caption lies in another cell than the row, so hiding the row would
                // leave it behind without a condition of its own.
                if (label && item.shown)
                    optional(label, item.shown);
            }
            if (!widget)
                continue;
            const Traits* traits = item.control ? &item.control->traits : nullptr;
            // Without a caption, a label, a tall control or a group takes both columns. A short
            // control or a Row stays in the second, in line with the other fields.
            const bool spans =
                !label && (traits ? traits->type == Traits::Label || tallness(item) : item.shape != Item::InRow);
            if (label) {
                label->setMinimumHeight(22);
                const bool high = tallness(item) || (traits && traits->type == Traits::Options);
                grid.addWidget(label, line, 0, high ? Qt::AlignTop : Qt::AlignVCenter);
            }
            const bool natural = traits && !spans && !widens(*widget);
            // An alignment makes Qt keep the widget at its natural width instead of filling the
            // cell.
            grid.addWidget(widget, line, spans ? 0 : 1, 1, spans ? 2 : 1, natural ? Qt::AlignLeft : Qt::Alignment());
            grid.setRowStretch(line++, tallness(item));
        }
        // The empty line below the last field takes the spare height when no field wants it.
        grid.setRowStretch(line, hasSlack(items) ? 0 : 1);
        return grid.parentWidget();
    }

    QWidget* tiles(const Item& item)
    {
        auto& grid = panel<QGridLayout>();
        int at = 0;
        for (const auto& child : item.children) {
            // With 3 columns the fifth child has at = 4 and goes to row 1, column 1. The count
            // moves on for an empty Item too, and columns must not be 0.
            if (QWidget* widget = child.control ? captioned(*child.control) : build(child))
                grid.addWidget(widget, at / item.columns, at % item.columns);
            grid.setColumnStretch(at++ % item.columns, 1);
        }
        return grid.parentWidget();
    }

    QWidget* pages(const Item& item)
    {
        auto* frame = new QTabWidget;
        frame->setFocusPolicy(Qt::NoFocus);
        frame->setUsesScrollButtons(false);
        for (const auto& child : item.children) {
            auto* page = new QWidget;
            fillColumn(*new QVBoxLayout(page), child.children);
            const int at = frame->addTab(page, withAccessKey(child.title));
            // Hiding a tab does not renumber the others, so the index stays valid as long as no
            // tab is inserted or removed.
            if (child.shown)
                form_.optionalParts.emplace_back([frame, at](bool is) { frame->setTabVisible(at, is); }, child.shown);
            if (child.enabled)
                form_.optionalParts.emplace_back([frame, at](bool is) { frame->setTabEnabled(at, is); }, child.enabled);
        }
        // Connected after the tabs are added, since adding the first one already emits
        // currentChanged. The function holds the form and a copy of the pages, not the Builder,
        // which is gone once buildContent() ends.
        QObject::connect(frame, &QTabWidget::currentChanged, [&form = form_, frame, pages = item.children](int at) {
            guarded(pages.at(at).turnedTo);
            form.pageTurned(*frame->currentWidget());
        });
        return frame;
    }

    FormWindow& form_;
};

} // namespace

void buildContent(FormWindow& window)
{
    // Being the window's own layout, it makes the window the parent of the widgets added to it.
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(12, 12, 12, 12);
    Builder(window).fillColumn(*column, window.content.children);
}

} // namespace qv::ui
