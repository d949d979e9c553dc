// A modal form. A subclass binds controls to its members, lays them out in its constructor, and is then run.
// Every handler is guarded: a Refusal becomes a warning and the form stays open with the user's entries.
#pragma once

#include "platform/forms/layout.h"
#include "platform/forms/prompts.h"
#include "platform/values/checks.h"

#include <chrono>

namespace qv {

class GridBase;

class Form {
public:
    /// `name` becomes the window's objectName. In captions "&" marks the access key, unless a blank follows it.
    Form(const QString& name, const QString& title);
    virtual ~Form();
    Form(const Form&) = delete;

    /// Shows the form until it closes. True when it was closed by finish().
    bool run();

    // The rest is public so that parts shared by several forms can be plain functions of a Form&.

    using Item = ui::Item;
    using Fields = ui::Fields;
    using Row = ui::Row;
    using Column = ui::Column;
    using Buttons = ui::Buttons;
    using Group = ui::Group;
    using Pages = ui::Pages;
    using Page = ui::Group;
    using Tiles = ui::Tiles;
    using Stretch = ui::Stretch;

    /// Top to bottom, which is also the tab order. A further call adds below.
    void layOut(auto&&... items) { add({Item(items)...}); }
    /// For a register: takes the room that the screen has.
    void fillScreen();
    /// When the running handler ends, takes the size of what is shown then.
    void refit();
    /// No frame or title; a click anywhere closes it.
    void makeSplash();
    void setTitle(const QString& title);

    /// The width, and what may be typed, come from the field.
    Control& text(const QString& caption, FieldRef field);
    Control& number(const QString& caption, FieldRef field) { return text(caption, field); }
    Control& date(const QString& caption, Date& field) { return text(caption, field); }
    Control& memo(const QString& caption, QString& field);
    Control& tick(const QString& caption, bool& field);
    Control& spinner(const QString& caption, FieldRef field, int least, int most);
    /// A drop-down of codes and names that stores the code. Delete empties it.
    Control& choice(const QString& caption, FieldRef field, Choices choices);
    /// The same, with a list that is read again each time it drops down.
    Control& choice(const QString& caption, FieldRef field, std::function<Choices()> choices);
    /// An open list that stores the code.
    Control& list(const QString& caption, FieldRef field, std::function<Choices()> choices);
    /// Radio buttons for an enum, int or bool, which counts them from 0.
    template <class Index> Control& options(const QString& caption, Index& field, const QStringList& names)
    {
        Control& control = optionsNamed(caption, names);
        control.traits.address = &field;
        control.traits.get = [&field] { return Value(int(field)); };
        control.traits.set = [&field](const Value& index) { field = Index(index.number().whole()); };
        return control;
    }

    /// A box that only shows; with lines() it shows a memo.
    Control& display(const QString& caption, std::function<Value()> value);
    Control& display(const QString& caption, FieldRef field);
    Control& label(const QString& text);
    Control& label(std::function<QString()> text);
    Control& heading(const QString& text);
    Control& heading(std::function<QString()> text);
    /// Shows the bytes of an image file, or a text as the name of an icon.
    Control& picture(std::function<Value()> image);
    /// A widget of the caller's own, which the form takes over.
    Control& custom(QWidget* widget);

    Control& button(const QString& caption, Action action);
    Control& primary(const QString& caption, Action action);
    /// Icons are the files of the icons/ folders. The tip is also its accessible name.
    Control& pictureButton(const QString& icon, const QString& tip, Action action);
    /// The close picture, which Esc and the window's frame press too. No refused entry holds it back.
    Control& quit();
    Control& quit(Action action);
    /// The same with a caption.
    Control& cancel(const QString& caption, Action action = {});

    /// Puts the cursor in the box bound to that variable, or in that grid or control. No leave handler runs.
    void focus(const auto& field) { focusAt(&field); }
    /// For a custom widget that has changed, outside any handler, something that other controls show.
    void redraw();
    /// The cursor starts there, and goes back there after every button that has not put it elsewhere.
    void keepCursorIn(const auto& field) { setHome(&field); }
    /// Both take effect when the running handler ends.
    void finish();
    void close();
    /// For long work, outside any transaction: at a steady rate shows the form afresh and lets the user work its
    /// whileWorking() controls and Quit. False once the form has been closed.
    bool carryOn();
    /// For work that cannot be interrupted: shows the form afresh at once, and takes no input.
    void repaint();
    /// Runs whenever the time has passed and the form is on top with nothing else to do.
    void every(std::chrono::milliseconds interval, Action action);

protected:
    /// Once, when the form is first on screen.
    virtual void opened() {}
    /// At first showing, and after a handler during which a form opened from this one has closed.
    virtual void activated() {}
    /// However it was closed.
    virtual void closed() {}

private:
    friend class GridBase;
    friend class ui::FormWindow;

    Control& optionsNamed(const QString& caption, const QStringList& names);
    Control& make(ui::Traits::Type type, const QString& caption);
    Control& bound(ui::Traits::Type type, const QString& caption, FieldRef field);
    void add(Item::List items);
    void focusAt(const void* field);
    void setHome(const void* field);

    std::vector<std::unique_ptr<Control>> controls_;
    std::unique_ptr<ui::FormWindow> window_;
};

} // namespace qv
