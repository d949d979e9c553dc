// A form's window: where the cursor is, when fields are left, and when handlers run. For the toolkit and its drivers.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/forms/view.h"

#include <QElapsedTimer>
#include <QWidget>

namespace qv::ui {

class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form);
    ~FormWindow() override;

    bool run();
    void end(bool finished);
    bool carryOn();

    /// Runs a handler under guard, and shows what it changed. False when it was refused.
    bool handle(const Action& action, bool ignoreBadEntries = false);
    /// With `reread`, grids read their rows again too.
    void refresh(bool reread);
    bool isRefreshing() const { return refreshing_; }

    View* active() const { return active_; }
    /// The user moves the cursor. False when the field that has it refuses to be left.
    bool moveTo(View& view);
    void press(View& button);
    /// The program moves the cursor.
    void focusAt(const void* field);
    /// Sees all input first. True when the widget is not to have it.
    bool intercept(QWidget& receiver, QEvent& event);
    void pageTurned(QWidget& page);
    void runTimer(const Action& action);

    Item content{Item::InColumn};
    bool fillsScreen = false;
    bool placeDue = false;
    const void* home = nullptr;
    std::vector<std::pair<std::chrono::milliseconds, Action>> timers;
    std::vector<GridBase*> grids; ///< in the order declared, so that a master is read before its details
    std::vector<View*> views;     ///< in tab order
    std::vector<std::pair<std::function<void(bool)>, Condition>> optionalParts;

private:
    void place();
    void closeEvent(QCloseEvent* event) override;
    bool leave(bool quitting = false);
    void enter(View& view);
    void step(int direction);
    void settleCursor();
    bool interceptKey(QKeyEvent& key);
    bool interceptMouse(View& view, QMouseEvent& mouse);
    View* viewOf(const QWidget& widget) const;
    View* buttonThat(bool Traits::*does) const;

    Form& form_;
    View* active_ = nullptr;
    const void* wanted_ = nullptr;
    int handlers_ = 0;
    bool open_ = false;
    bool ended_ = false;
    bool finished_ = false;
    bool refreshing_ = false;
    bool working_ = false;
    bool activationDue_ = false;
    QElapsedTimer sinceShown_;
};

/// Makes the widgets of the window's content.
void buildContent(FormWindow& window);

} // namespace qv::ui
