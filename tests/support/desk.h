// The workings of the scripted user: taking turns with the program, and finding things on screen.
#pragma once

#include "platform/forms/form_window.h"
#include "platform/forms/grid_view.h"
#include "support/fiber.h"
#include "support/user.h"

namespace qv {

class User::Desk : public ui::Driver {
public:
    Desk();
    ~Desk() override;

    void start(std::function<void()> program);
    /// Has the program do this, and goes on when it next waits, which may be inside a form that this opened.
    void act(std::function<void()> input);
    void click(QWidget& widget, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(QWidget& widget, QPoint at = {});
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    void typeOver(const QString& text);

    [[noreturn]] void fail(const Words& step, const QString& why) const;
    /// The form on top, which is to be no prompt.
    ui::FormWindow& form(const Words& step) const;
    ui::FormWindow& prompt(const Words& text, const QString& title) const;
    bool isPrompting() const;
    ui::View* lookFor(const Words& name, const std::function<bool(const ui::View&)>& suits = {}) const;
    ui::View& find(const Words& name, const std::function<bool(const ui::View&)>& suits = {}) const;
    /// Finds a usable control and turns to its page.
    ui::View& reach(const Words& name, const std::function<bool(const ui::View&)>& suits = {});
    void turnToPageOf(const ui::View& view);
    /// In a drop-down, list or group of options that has the cursor.
    void choose(ui::View& view, int place);
    /// Clicks into it.
    void enter(ui::View& view, const Words& name);
    GridView& grid(const Words& name) const;

    /// The place of the name among those given, by the rules in user.h; -1 when it is not there.
    static int placeOf(const QString& name, const std::vector<QStringList>& names);
    static QString textOf(const ui::View& view);
    /// The colour that fills most of the area of the widget as it is drawn now; all of it, less a frame, by default.
    static Rgb paintOf(QWidget& widget, QRect area = {});

    std::unique_ptr<Fiber> fiber;
    std::optional<Words> pressedWhileWorking;
    QStringList notices;
    bool returned = false;

private:
    void idle() override;
    void working() override;
    void noticed(const QString& text) override { notices << text; }
    void lookAtForm();

    std::function<void()> input_;
    mutable bool failed_ = false;
};

} // namespace qv
