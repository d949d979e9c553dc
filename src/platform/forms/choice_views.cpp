// Choosing one of several: drop-downs, open lists and radio buttons.
#include "platform/forms/form_window.h"
#include "platform/forms/view.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QStyledItemDelegate>

namespace qv::ui {
namespace {

// Has to stay Qt::UserRole: QComboBox::addItem() stores its data there, and findData() searches
// there by default.
constexpr int codeRole = Qt::UserRole;
constexpr int nameRole = Qt::UserRole + 1;
constexpr int gap = 14;

/// Draws a list's codes and names in two columns.
class TwoColumns : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    /// Gives the width that the whole list needs.
    int measure(const Choices& choices, const QFontMetrics& metrics)
    {
        // Also keeps the width of the code column for paint(), so it must run again whenever the
        // list changes. With a widest code of 40 pixels and a widest name of 100 the result is 40
        // + 14 + 100 = 154; without any names it is 40.
        int names = 0;
        codes_ = 0;
        for (const auto& choice : choices) {
            codes_ = std::max(codes_, metrics.horizontalAdvance(choice.code));
            names = std::max(names, metrics.horizontalAdvance(choice.name));
        }
        return codes_ + (names ? gap + names : 0);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            painter->fillRect(option.rect, option.palette.highlight());
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(5, 0, 0, 0), Qt::AlignVCenter, index.data(codeRole).toString());
        painter->drawText(option.rect.adjusted(5 + codes_ + gap, 0, 0, 0), Qt::AlignVCenter,
                          index.data(nameRole).toString());
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // Counts the code column alone; in a drop-down, fill() makes the opened list wide enough
        // for the names.
        return {codes_, option.fontMetrics.height() + 5};
    }

private:
    int codes_ = 0;
};

class DropDown : public QComboBox {
public:
    // Must be set before the list is first opened, as calling an empty std::function throws.
    std::function<void()> beforeDropping;

    void showPopup() override
    {
        beforeDropping();
        QComboBox::showPopup();
    }
};

// Shows a list of codes that is fetched afresh each time it drops down. With a LineBox in it, any
// code can be typed; without one, a value comes from the list or is cleared by key.
class DropDownView : public View {
public:
    DropDownView(FormWindow& form, Control& control)
        : View(form, control, new DropDown), columns_(new TwoColumns(widget))
    {
        box().setItemDelegate(columns_);
        box().setMaxVisibleItems(18);
        box().beforeDropping = [this] { guarded([this] { fill(); }); };
        if (traits.typable) {
            typed_ = new LineBox(control.entry);
            box().setLineEdit(typed_);
            // Otherwise Enter would add the typed text to the list as a new item.
            box().setInsertPolicy(QComboBox::NoInsert);
            // Possible only once the line edit is in place, since the completer belongs to it.
            box().setCompleter(nullptr);
            box().setFocusPolicy(Qt::TabFocus);
            QObject::connect(typed_, &QLineEdit::textEdited, [this](const QString& text) { edited(text); });
        }
        // Sent only when the user picks an item, so the setCurrentIndex() calls here do not come
        // back as edits.
        QObject::connect(&box(), &QComboBox::activated,
                         [this](int at) { edited(box().itemData(at, codeRole).toString()); });

        const int needed = fill();
        const int most = control.entry.mostLetters();
        // A set width comes first. A typable box goes by the letters it takes plus a third, within
        // 5 to 36: 10 letters give 10 + 3 + 1 = 14, and 30 give 41, cut to 36. Any other box goes
        // by its contents, already in pixels, between the room for 8 and for 36 letters.
        const int room = traits.width ? roomFor(box(), traits.width)
                         : typed_     ? roomFor(box(), std::clamp(most + most / 3 + 1, 5, 36))
                                      : std::clamp(needed + 8, roomFor(box(), 8), roomFor(box(), 36));
        box().setFixedSize(room + 34, 24);
    }

    void entered() override
    {
        if (typed_)
            typed_->selectAll();
    }
    void commit() override
    {
        // Typed text reaches the variable at each keystroke, so only an entry with a tidy rule has
        // something to rewrite here.
        if (typed_ && control.entry.tidy)
            traits.set(control.entry.finished(typed_->text()));
        forgetShown();
    }
    bool takes(QKeyEvent& key) override
    {
        if (typed_ || (key.key() != Qt::Key_Delete && key.key() != Qt::Key_Backspace))
            return false;
        // Changing the index in code sends no activated signal, so the blank value has to be
        // passed on separately.
        box().setCurrentIndex(-1);
        edited("");
        return true;
    }

private:
    DropDown& box() const { return *static_cast<DropDown*>(widget); }

    void add(const Choice& choice)
    {
        // In a typable box the item's text lands in the line edit, so it must be the bare code.
        // Elsewhere the name is added, as in "AB - Abbey".
        box().addItem(typed_ || choice.name.isEmpty() ? choice.code : choice.code.trimmed() + " - " + choice.name,
                      trimRight(choice.code));
        box().setItemData(box().count() - 1, choice.name, nameRole);
    }

    int fill()
    {
        const Choices choices = traits.choices();
        box().clear();
        for (const auto& choice : choices)
            add(choice);
        const int needed = columns_->measure(choices, box().fontMetrics());
        box().view()->setMinimumWidth(needed + 32);
        // Clearing the box lost its current item, so the variable's value is put back.
        showValue(traits.get());
        return needed;
    }

    void showValue(const Value& value) override
    {
        // A stored code that the list no longer has is still shown.
        if (!typed_ && !value.isBlank() && box().findData(value.text()) < 0)
            add({value.text(), {}});
        // An unknown code gives -1, which leaves no item current; a typable box still displays it
        // through its line edit.
        box().setCurrentIndex(box().findData(value.text()));
        if (typed_)
            typed_->display(value.text());
    }

    TwoColumns* columns_;
    LineBox* typed_ = nullptr;
};

class ListView : public View {
public:
    ListView(FormWindow& form, Control& control)
        : View(form, control, new QListWidget), columns_(new TwoColumns(widget))
    {
        list().setItemDelegate(columns_);
        list().setMinimumSize(roomFor(list(), traits.width ? traits.width : 36),
                              20 * (traits.lines ? traits.lines : 8));
        // Not the current item: a list makes its first one current merely by getting the cursor.
        QObject::connect(&list(), &QListWidget::itemSelectionChanged, [this] {
            // An empty selection writes nothing, so clearing the list does not blank the variable.
            for (const QListWidgetItem* item : list().selectedItems())
                edited(item->data(codeRole).toString());
        });
    }

private:
    QListWidget& list() const { return *static_cast<QListWidget*>(widget); }

    // Rebuilds the items only when a code or name differs, so an unchanged list keeps its
    // selection and scroll position.
    void update() override
    {
        Choices choices = traits.choices();
        const auto same = [](const Choice& a, const Choice& b) { return a.code == b.code && a.name == b.name; };
        if (std::ranges::equal(choices, choices_, same))
            return;
        // Rows follow the order of choices_, and showValue() relies on that to turn a position
        // into a row.
        choices_ = std::move(choices);
        list().clear();
        for (const auto& choice : choices_) {
            // Giving the list as parent appends the item and hands over its ownership; clear()
            // deletes it.
            auto* item = new QListWidgetItem(choice.code, &list());
            item->setData(codeRole, choice.code);
            item->setData(nameRole, choice.name);
        }
        columns_->measure(choices_, list().fontMetrics());
        forgetShown();
    }
    void showValue(const Value& value) override
    {
        // Blanks at the end of either code do not matter. A value that is not in the list leaves
        // no row current.
        const auto found =
            std::ranges::find(choices_, trimRight(value.text()), [](const Choice& c) { return trimRight(c.code); });
        list().setCurrentRow(found == choices_.end() ? -1 : int(found - choices_.begin()));
    }
    void showLook(const Look&) override {}

    TwoColumns* columns_;
    Choices choices_;
};

// Radio buttons whose value is the position of the chosen option, counted from 0, and not its
// code. The choices are read once, on construction.
class OptionsView : public View {
public:
    OptionsView(FormWindow& form, Control& control) : View(form, control, new QWidget), group_(new QButtonGroup(widget))
    {
        auto* layout = new QGridLayout(widget);
        layout->setContentsMargins(0, 2, 0, 2);
        layout->setHorizontalSpacing(traits.across ? 10 : 24);
        layout->setVerticalSpacing(4);
        // Options fill a column downwards before starting the next: with 3 lines, option 4 stands
        // in row 1 of column 1. Side by side, each column holds one; with no count given, all
        // share a single column.
        const int lines = traits.across ? 1 : traits.lines ? traits.lines : std::numeric_limits<int>::max();
        widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        for (const auto& choice : traits.choices()) {
            auto* option = new QRadioButton(withAccessKey(choice.code));
            option->setFocusPolicy(Qt::TabFocus);
            option->setEnabled(!traits.withheld.contains(choice.code));
            // Counted before the option is added, so it is the option's position. A withheld
            // option keeps its number too, and the stored values of the others do not shift.
            const int at = layout->count();
            group_->addButton(option, at);
            layout->addWidget(option, at % lines, at / lines);
        }
        QObject::connect(group_, &QButtonGroup::idClicked, [this](int at) { edited(at); });
    }

    // With nothing checked the id is -1, and the first option gets the cursor instead.
    QWidget* focusTarget() const override { return group_->button(std::max(group_->checkedId(), 0)); }

private:
    void showValue(const Value& value) override
    {
        // A number without an option finds no button and leaves the present mark as it is.
        if (auto* option = group_->button(int(value.number().whole())))
            option->setChecked(true);
    }

    QButtonGroup* group_;
};

} // namespace

std::unique_ptr<View> makeChoiceView(FormWindow& form, Control& control)
{
    if (control.traits.type == Traits::Options)
        return std::make_unique<OptionsView>(form, control);
    if (control.traits.type == Traits::List)
        return std::make_unique<ListView>(form, control);
    // Every type other than Options and List ends up here.
    return std::make_unique<DropDownView>(form, control);
}

} // namespace qv::ui
