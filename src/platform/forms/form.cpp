/*
 * Turns the calls by which a form describes itself into Control records, and passes the work on
 * screen to the FormWindow that it owns. The builders here go through make(), which stores the
 * control; bound() adds the variable that it reads and writes. The builders on top of these set
 * further traits and return the control, so that calls can be chained. Running, closing, focus and
 * refreshing go straight to the window.
 */
#include "platform/forms/form.h"

#include "platform/forms/form_window.h"

namespace qv {

using ui::Traits;

// The window gets a reference to a form still under construction, so its constructor may only
// store it.
Form::Form(const QString& name, const QString& title) : window_(std::make_unique<ui::FormWindow>(*this))
{
    window_->setObjectName(name);
    setTitle(title);
}

// Defined here because destroying window_ needs the complete FormWindow. window_ is declared after
// controls_ and so goes first, while the controls that its views refer to still exist.
Form::~Form() = default;

bool Form::run()
{
    return window_->run();
}

void Form::add(Item::List items)
{
    std::ranges::move(items, std::back_inserter(window_->content.children));
}

void Form::fillScreen()
{
    window_->fillsScreen = true;
}

void Form::refit()
{
    // Only a flag: the next refresh that gets through clears it and calls place().
    window_->placeDue = true;
}

void Form::makeSplash()
{
    window_->setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
}

void Form::setTitle(const QString& title)
{
    window_->setWindowTitle(title);
}

Control& Form::make(Traits::Type type, const QString& caption)
{
    // The vector holds pointers, so the references handed out stay valid when it grows.
    return controls_.emplace_back(std::make_unique<Control>(type))->captioned([caption] { return caption; });
}

Control& Form::bound(Traits::Type type, const QString& caption, FieldRef field)
{
    Control& control = make(type, caption);
    control.entry.type = field.type();
    // The address identifies the control when focusAt() is given the variable. The variable must
    // outlive the form's use of it.
    control.traits.address = field.address();
    control.traits.get = [field] { return field.get(); };
    control.traits.set = [field](const Value& value) { field.set(value); };
    return control;
}

Control& Form::optionsNamed(const QString& caption, const QStringList& names)
{
    // The names carry no codes, because options() stores a position: with three names the last is
    // 2.
    Choices choices;
    for (const auto& name : names)
        choices.push_back({name, {}});
    Control& control = make(Traits::Options, caption);
    control.traits.choices = [choices] { return choices; };
    return control;
}

Control& Form::text(const QString& caption, FieldRef field)
{
    return bound(Traits::Box, caption, field);
}

Control& Form::memo(const QString& caption, QString& field)
{
    return bound(Traits::Memo, caption, field);
}

Control& Form::tick(const QString& caption, bool& field)
{
    return bound(Traits::Tick, caption, field);
}

Control& Form::spinner(const QString& caption, FieldRef field, int least, int most)
{
    Control& control = bound(Traits::Spinner, caption, field);
    control.traits.least = least;
    control.traits.most = most;
    return control;
}

Control& Form::choice(const QString& caption, FieldRef field, Choices choices)
{
    // The lambda keeps the list and returns a copy at each call, so a fixed list takes the same
    // path as one that is read again.
    return choice(caption, field, [choices = std::move(choices)] { return choices; });
}

Control& Form::choice(const QString& caption, FieldRef field, std::function<Choices()> choices)
{
    Control& control = bound(Traits::DropDown, caption, field);
    control.traits.choices = std::move(choices);
    return control;
}

Control& Form::list(const QString& caption, FieldRef field, std::function<Choices()> choices)
{
    Control& control = choice(caption, field, std::move(choices));
    // Reading and storing the code are the same as for a drop-down; only the type differs.
    control.traits.type = Traits::List;
    return control;
}

Control& Form::display(const QString& caption, std::function<Value()> value)
{
    Control& control = make(Traits::Box, caption);
    control.traits.get = std::move(value);
    return control.readOnly();
}

Control& Form::display(const QString& caption, FieldRef field)
{
    Control& control = text(caption, field);
    // Bound first to get the field's type, then cut off from writing. Without the address, focus()
    // on the variable passes over this box and finds an editable one bound to the same variable.
    control.traits.set = {};
    control.traits.address = nullptr;
    control.entry.shownTrimmed = true;
    return control.readOnly();
}

Control& Form::label(const QString& text)
{
    return make(Traits::Label, text);
}

Control& Form::label(std::function<QString()> text)
{
    return label(QString()).captioned(std::move(text));
}

Control& Form::heading(const QString& text)
{
    Control& control = label(text);
    control.traits.heading = true;
    return control;
}

Control& Form::heading(std::function<QString()> text)
{
    return heading(QString()).captioned(std::move(text));
}

Control& Form::picture(std::function<Value()> image)
{
    Control& control = make(Traits::Picture, {});
    control.traits.get = std::move(image);
    return control;
}

Control& Form::custom(QWidget* widget)
{
    Control& control = make(Traits::Custom, {});
    control.traits.widget = widget;
    // As a child of the window the widget is deleted along with it, so the caller must not delete
    // it too.
    widget->setParent(window_.get());
    return control;
}

Control& Form::button(const QString& caption, Action action)
{
    Control& control = make(Traits::Button, caption);
    control.traits.action = std::move(action);
    return control;
}

Control& Form::primary(const QString& caption, Action action)
{
    Control& control = button(caption, std::move(action));
    control.traits.primary = true;
    return control;
}

Control& Form::pictureButton(const QString& icon, const QString& tip, Action action)
{
    return button({}, std::move(action)).icon(icon).tip(tip).named(tip);
}

Control& Form::quit()
{
    // The empty action makes cancel() put in close(), so run() returns false.
    return quit({});
}

Control& Form::quit(Action action)
{
    return cancel({}, std::move(action)).icon("quit").tip("Quit (Esc)").named("Quit");
}

Control& Form::cancel(const QString& caption, Action action)
{
    // A given action replaces close(), so the form stays open unless that action ends it.
    Control& control = button(caption, action ? action : Action([this] { close(); }));
    // This flag is how the window finds the button for Esc and for the frame.
    control.traits.quits = true;
    return control.whileWorking();
}

void Form::focusAt(const void* field)
{
    window_->focusAt(field);
}

void Form::redraw()
{
    window_->refresh(false);
}

void Form::setHome(const void* field)
{
    // home is only compared with addresses and never read through.
    window_->home = field;
    focusAt(field);
}

void Form::finish()
{
    window_->end(true);
}

void Form::close()
{
    window_->end(false);
}

bool Form::carryOn()
{
    return window_->carryOn();
}

void Form::repaint()
{
    window_->refresh(false);
    ui::paintPending();
}

void Form::every(std::chrono::milliseconds interval, Action action)
{
    // To be called before run(), which makes its timers from this list and lets them refer to the
    // actions stored in it.
    window_->timers.emplace_back(interval, std::move(action));
}

} // namespace qv
