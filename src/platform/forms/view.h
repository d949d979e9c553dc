// The widget of a control, kept in step with its variable. For the toolkit and its drivers.
#pragma once

#include "platform/forms/control.h"

#include <QLineEdit>
#include <QPlainTextEdit>

class QLabel;

namespace qv::ui {

/// The back of the box, or the cell, that has the cursor.
inline constexpr Rgb focusYellow{255, 255, 0};

/// A caption as Qt wants it, where an ampersand before a blank is no access key; and as a person reads it.
QString withAccessKey(QString caption);
QString plainCaption(QString caption);
/// The room that so many ordinary letters take.
int roomFor(const QWidget& widget, int letters);

class View {
public:
    View(FormWindow& form, Control& control, QWidget* widget);
    virtual ~View() = default;

    /// Brings the widget into line with the variable and the control's rules.
    void refresh();
    /// The cursor has been put here.
    virtual void entered() {}
    /// Completes the entry as the user leaves; may refuse.
    virtual void commit() {}
    /// The form is being quit: an entry that has been refused is given up rather than checked again.
    virtual void dropRefused() {}
    /// True when the control has used a key that the form would otherwise act on.
    virtual bool takes(QKeyEvent&) { return false; }
    virtual QWidget* focusTarget() const { return widget; }
    /// Whether the caption is part of the widget, rather than a label beside it.
    virtual bool holdsCaption() const { return false; }

    bool isTabStop() const;
    bool isActive() const;
    bool isReadOnly() const { return traits.readOnly && traits.readOnly(); }

    FormWindow& form;
    Control& control;
    const Traits& traits;
    QWidget* const widget;
    QLabel* label = nullptr;

protected:
    virtual void showValue(const Value&) {}
    virtual void showCaption(const QString&) {}
    virtual void showLook(const Look& look);
    virtual void update() {}
    /// The user has changed the widget to this value.
    void edited(const Value& value);
    void forgetShown() { value_.reset(); }

private:
    std::optional<Value> value_;
    std::optional<QString> caption_;
    std::optional<Look> look_;
};

std::unique_ptr<View> makeView(FormWindow& form, Control& control);
std::unique_ptr<View> makeTextView(FormWindow& form, Control& control);
std::unique_ptr<View> makeChoiceView(FormWindow& form, Control& control);
std::unique_ptr<View> makeGridView(FormWindow& form, Control& control);

/// A one-line box that keeps to an Entry, with overtype and F8.
class LineBox : public QLineEdit {
public:
    explicit LineBox(const Entry& entry, QWidget* parent = nullptr);
    void display(const QString& text);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    int letters = 20;

private:
    class Rules;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    Rules* rules_;
};

class MemoBox : public QPlainTextEdit {
public:
    explicit MemoBox(const Entry& entry, QWidget* parent = nullptr);
    /// As typed: toPlainText would change hard spaces.
    QString typed() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    int letters = 40;
    int lines = 4;

private:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    bool upper_;
};

} // namespace qv::ui
