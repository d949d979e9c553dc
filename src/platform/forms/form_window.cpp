/*
 * Runs a form as a modal window: it turns input into cursor moves and guarded actions, and brings
 * the controls up to date afterwards. intercept() hands keys and clicks on to step(), press() and
 * moveTo(), which commit the field being left through leave() before enter() makes another view
 * active_. Actions go through handle(), which ends in refresh(). Closing only sets flags, which
 * the loop in run() notices. handlers_, working_ and refreshing_ keep input and refreshes from
 * cutting into each other.
 */
#include "platform/forms/form_window.h"

#include "platform/forms/grid.h"
#include "platform/store/store.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace qv::ui {
namespace {

// Climbs from the widget to its window and turns every tab widget on the way, so nested pages open
// too. A page's parent is the stack inside the tab widget, which is why two levels are tested.
void turnTo(QWidget& widget)
{
    for (QWidget* inner = &widget; !inner->isWindow(); inner = inner->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(inner->parentWidget()))
            if (auto* pages = qobject_cast<QTabWidget*>(stack->parentWidget()))
                pages->setCurrentWidget(inner);
}

} // namespace

FormWindow::FormWindow(Form& form) : QWidget(nullptr, Qt::Dialog), form_(form) {}

// Widgets that are being destroyed still send signals, whose views may have gone.
FormWindow::~FormWindow()
{
    for (QObject* child : findChildren<QObject*>())
        if (child->isWidgetType())
            child->blockSignals(true);
}

bool FormWindow::run()
{
    QWidget* beneath = topWindow();
    auto* opener = dynamic_cast<FormWindow*>(beneath);
    {
        const OnTop onTop(*this);
        // Shows what the opener's running handler has changed so far, before this form covers it.
        if (opener)
            opener->refresh(false);
        // The flags are passed again because setParent() without them would turn the form into a
        // plain child widget.
        setParent(beneath, windowFlags());
        // Runs on an exception too. The Form owns this window, so it must not stay a child that
        // the window beneath would delete.
        const auto detach = qScopeGuard([this] {
            open_ = false;
            setParent(nullptr, windowFlags());
        });
        // Built once; a form that is run again keeps its widgets.
        if (!layout())
            buildContent(*this);
        // refresh() does nothing until this is set, and it must come before place(), which
        // measures what is then shown.
        open_ = true;
        refresh(true);
        place();
        show();
        activateWindow();
        sinceShown_.start();

        // Declared inside the block, so the timers die with it however the block is left.
        QObject timerOwner;
        for (const auto& [interval, action] : timers) {
            auto* timer = new QTimer(&timerOwner);
            connect(timer, &QTimer::timeout, [this, &action = action] { runTimer(action); });
            if (!driver())
                timer->start(interval);
        }
        // Makes the handle() call below run activated() straight after opened().
        activationDue_ = true;
        handle([this] { form_.opened(); });
        waitWhile([this] { return !ended_; });
    }
    // Reset so that the form can be run again; finished_ keeps the result.
    ended_ = false;
    form_.closed();
    // The opener's activated() then runs when its outermost handler ends. A prompt does not count
    // as a form that was opened.
    if (opener && objectName() != promptName)
        opener->activationDue_ = true;
    return finished_;
}

void FormWindow::place()
{
    // In a room of 1920 by 1040 this leaves 1904 by 980, so a register wanting 1600 by 1000
    // becomes 1600 by 980.
    const QRect room = screenRoom().adjusted(8, 52, -8, -8);
    constexpr QSize largestRegister(1600, 1000);
    layout()->activate();
    QSize wanted = fillsScreen ? largestRegister : sizeHint();
    // Room for the title, which the frame would cut short.
    wanted.setWidth(std::max(wanted.width(), std::min(fontMetrics().horizontalAdvance(windowTitle()) + 150, 900)));
    // Wrapped text needs a height that depends on the width, so this waits until the width is
    // settled.
    if (!fillsScreen && hasHeightForWidth())
        wanted.setHeight(heightForWidth(wanted.width()));
    resize(wanted.boundedTo(room.size()));
    // Centred by the size really obtained, since minimum sizes may have kept resize() from its
    // wish.
    setGeometry({room.center() - rect().center(), size()});
}

// The running handler still goes on to its end; if it calls this twice, the later result counts.
void FormWindow::end(bool finished)
{
    ended_ = true;
    finished_ = finished;
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The frame never closes the window itself. It presses the quit button, whose action decides,
    // and without a usable one nothing happens.
    event->ignore();
    if (View* quit = buttonThat(&Traits::quits); quit && topWindow() == this && (handlers_ == 0 || working_))
        press(*quit);
}

void FormWindow::runTimer(const Action& action)
{
    // A tick at a bad moment is dropped, not queued; the next one tries again.
    if (topWindow() == this && handlers_ == 0 && !ended_)
        handle(action);
}

bool FormWindow::carryOn()
{
    // Events could start other handlers, whose work would fall inside the open transaction.
    if (Store::inAnyTransaction())
        throw std::logic_error("Events handled inside a transaction");
    // Between two repaints a call costs little, so a loop can call this at every turn.
    if (driver() || sinceShown_.hasExpired(repaintInterval)) {
        const QScopedValueRollback working(working_, true);
        refresh(true);
        if (driver())
            driver()->working();
        QApplication::processEvents();
        // Counted from after the events, so a slow repaint does not make the next one due at once.
        sinceShown_.restart();
    }
    if (isEnding())
        throw ProgramEnd();
    return !ended_;
}

bool FormWindow::handle(const Action& action, bool ignoreBadEntries)
{
    Outcome outcome;
    {
        // While this is above 0, intercept() holds back new input. The inner block ends before
        // refresh(), so the count has dropped again by then.
        const QScopedValueRollback depth(handlers_, handlers_ + 1);
        outcome = guarded(action, ignoreBadEntries);
        if (outcome.field && !ignoreBadEntries)
            focusAt(outcome.field);
        // Only the outermost handler does this, after its own action, so activated() sees what the
        // action did.
        if (handlers_ == 1 && activationDue_ && !ended_ && !isEnding()) {
            const void* wantedByHandler = wanted_;
            guarded([this] { form_.activated(); });
            // A cursor position asked for by the handler beats one asked for by activated().
            wanted_ = wantedByHandler ? wantedByHandler : wanted_;
            // Cleared after activated(), so a form opened from there does not cause another round.
            activationDue_ = false;
            for (GridBase* grid : grids)
                grid->announceAgain();
        }
    }
    // An empty action still refreshes the controls, but leaves the grids unread.
    refresh(bool(action));
    return outcome.done;
}

void FormWindow::refresh(bool reread)
{
    // Refreshing widgets can set off signals that lead back here, so a nested call is ignored.
    if (refreshing_ || !open_ || ended_ || isEnding())
        return;
    const QScopedValueRollback refreshing(refreshing_, true);
    guarded([&] {
        if (reread) {
            // A row handler may change what another grid shows, even one that has been read already.
            bool announced = true;
            // Stops as soon as a pass announces nothing, and after three at the latest, so grids
            // that keep affecting each other cannot loop forever. The |= does not short-circuit,
            // so each pass reads every grid.
            for (int pass = 0; announced && pass < 3; ++pass) {
                announced = false;
                for (GridBase* grid : grids)
                    announced |= grid->reread();
            }
        }
        for (const auto& [show, condition] : optionalParts)
            show(condition());
        View* const before = active_;
        for (View* view : views)
            view->refresh();
        if (std::exchange(placeDue, false))
            place();
        settleCursor();
        // These two were refreshed before the cursor moved, so they are refreshed again; before is
        // null if no view had it.
        if (active_ != before)
            for (View* view : {before, active_})
                if (view)
                    view->refresh();
    });
}

void FormWindow::focusAt(const void* field)
{
    // Only noted until the next refresh, so the target may still be hidden or disabled now, and
    // the last call wins.
    wanted_ = field;
}

/// Honours focusAt, and takes the cursor out of a control that has been hidden or disabled.
void FormWindow::settleCursor()
{
    if (const void* field = std::exchange(wanted_, nullptr)) {
        const auto found = std::ranges::find_if(views, [field](const View* view) {
            // A control on a page that is turned away is not itself hidden, so it is found here
            // and turnTo() brings its page up.
            return (view->traits.address == field || &view->control == field) && !view->widget->isHidden();
        });
        if (found != views.end()) {
            turnTo(*(*found)->widget);
            enter(**found);
        }
    }
    if (!active_ || !active_->widget->isVisibleTo(this) || !active_->widget->isEnabled()) {
        auto order = views;
        // The search starts at the lost control and wraps round: with A, B, C, D and C hidden, the
        // order is C, D, A, B and D gets the cursor. With no active view the order stays as it is.
        std::ranges::rotate(order, std::ranges::find(order, active_));
        const auto next = std::ranges::find_if(order, &View::isTabStop);
        if (next != order.end())
            enter(**next);
    }
    if (active_ && focusWidget() != active_->focusTarget())
        active_->focusTarget()->setFocus();
}

// Runs no leave or enter handler; callers that want them call leave() before and handle onEnter
// after.
void FormWindow::enter(View& view)
{
    active_ = &view;
    if (view.traits.get)
        view.control.valueOnEntering = view.traits.get();
    view.focusTarget()->setFocus();
    view.entered();
}

bool FormWindow::leave(bool quitting)
{
    if (!active_)
        return true;
    View& view = *active_;
    const auto leaving = [&view] {
        // Committed first, so that the checks and the handler see what was typed.
        view.commit();
        if (view.traits.required && view.traits.get().isBlank())
            refuse("You Must Complete the " + view.widget->accessibleName());
        view.traits.onLeave();
        if (view.traits.get)
            view.control.valueOnEntering = view.traits.get();
    };
    // Only these can change what other controls show, so only they go through handle() and its
    // refresh; a plain field is just guarded.
    const bool mayChangeData = view.traits.onLeave || view.traits.type == Traits::Grid;
    if (view.traits.type == Traits::Grid && !view.traits.onLeave && !static_cast<GridBase&>(view.control).isEditing())
        return true;
    const bool left =
        mayChangeData ? handle({leaving, view.traits.onLeave.where()}, quitting) : guarded(leaving, quitting).done;
    // When quitting, a refused entry does not hold the cursor, but a form that has ended in the
    // meantime still yields false.
    return (left || quitting) && !ended_ && !isEnding();
}

bool FormWindow::moveTo(View& view)
{
    if (active_ == &view)
        return true;
    View* const from = active_;
    if (view.traits.quits && from)
        from->dropRefused();
    // A leave handler that put the cursor somewhere itself has the last word, unless a button is waiting to act.
    if (!leave(view.traits.quits || view.traits.insteadOfEntry) ||
        (active_ != from && active_ != &view && view.traits.type != Traits::Button)) {
        // Qt may already have moved the keyboard focus, for example by an access key; the refresh
        // puts it back on active_.
        refresh(false);
        return false;
    }
    enter(view);
    handle(view.traits.onEnter);
    return true;
}

void FormWindow::press(View& button)
{
    // Enabled is tested after moveTo(), because the leave handler may just have disabled the
    // button.
    if (topWindow() != this || !moveTo(button) || !button.widget->isEnabled())
        return;
    handle(button.traits.action);
    // If the action put the cursor elsewhere, active_ is no longer this button and home is left
    // alone.
    if (home && active_ == &button) {
        focusAt(home);
        refresh(false);
    }
}

void FormWindow::step(int direction)
{
    const auto count = std::ssize(views);
    const auto from = std::ranges::find(views, active_) - views.begin();
    View* const leaving = active_;
    // Left first, since its handler may enable or show the next field.
    if (!leave() || active_ != leaving)
        return refresh(false);
    for (auto steps = 1; steps <= count; ++steps) {
        // The second remainder keeps the index from going negative: with five views, one step back
        // from 0 gives -1, then 4. The last turn comes back to the starting view.
        View& next = *views[((from + direction * steps) % count + count) % count];
        if (next.isTabStop()) {
            enter(next);
            handle(next.traits.onEnter);
            return;
        }
    }
}

void FormWindow::pageTurned(QWidget& page)
{
    // Ignored while building, and while refreshing, when settleCursor() turns pages for a target
    // of its own.
    if (refreshing_ || !open_)
        return;
    for (View* view : views) {
        if (page.isAncestorOf(view->widget) && view->isTabStop()) {
            enter(*view);
            break;
        }
    }
    refresh(false);
}

View* FormWindow::viewOf(const QWidget& widget) const
{
    // Finds the view for an inner part as well, such as the edit line in a drop-down.
    const auto found =
        std::ranges::find_if(views, [&](const View* view) { return view->widget->isAncestorOf(&widget); });
    return found == views.end() ? nullptr : *found;
}

// does selects the flag to look for; the first button in order that is enabled and not hidden
// wins.
View* FormWindow::buttonThat(bool Traits::*does) const
{
    const auto found = std::ranges::find_if(views, [does](const View* view) {
        return view->traits.*does && view->widget->isEnabled() && !view->widget->isHidden();
    });
    return found == views.end() ? nullptr : *found;
}

// True means that the event has been dealt with and must not reach the receiver.
bool FormWindow::intercept(QWidget& receiver, QEvent& event)
{
    View* view = viewOf(receiver);
    const auto type = event.type();
    // Let through even during a handler, so a widget that got the press also gets its end.
    if (type == QEvent::MouseButtonRelease)
        return false;
    if (type == QEvent::FocusIn) {
        // An access key has moved Qt's focus directly, so moveTo() makes up for it by leaving the
        // old field properly.
        if (view && handlers_ == 0 && static_cast<QFocusEvent&>(event).reason() == Qt::ShortcutFocusReason)
            moveTo(*view);
        return false;
    }
    const bool escape = type == QEvent::KeyPress && static_cast<QKeyEvent&>(event).key() == Qt::Key_Escape;
    // During a handler all else is swallowed, except that while carryOn() handles events Esc and
    // the whileWorking controls get through.
    if (ended_ || (handlers_ > 0 && !(working_ && (escape || (view && view->traits.whileWorking)))))
        return true;

    if (type == QEvent::KeyPress)
        return interceptKey(static_cast<QKeyEvent&>(event));
    if (type == QEvent::Shortcut) {
        auto* button = qobject_cast<QAbstractButton*>(&receiver);
        // If several controls share the key, the widget handles it. A tab's access key is blocked
        // when the current field refuses to be left.
        if (!button || static_cast<QShortcutEvent&>(event).isAmbiguous())
            return qobject_cast<QTabBar*>(&receiver) && !leave();
        button->click();
        return true;
    }
    if (type == QEvent::ContextMenu)
        return view && view->traits.onRightClick;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    if (windowType() == Qt::SplashScreen)
        end(true);
    if (qobject_cast<QTabBar*>(&receiver))
        return !leave();
    return view && view->widget->isEnabled() && interceptMouse(*view, static_cast<QMouseEvent&>(event));
}

bool FormWindow::interceptMouse(View& view, QMouseEvent& mouse)
{
    const Traits& traits = view.traits;
    const bool right = mouse.button() == Qt::RightButton;
    const bool twice = mouse.type() == QEvent::MouseButtonDblClick;
    if (const Action& action = right   ? traits.onRightClick
                               : twice ? traits.onDoubleClick
                                       : Action();
        action && (right || traits.type != Traits::Grid)) {
        // A control that cannot take the cursor still has the current field committed before its
        // action runs.
        if (view.isTabStop() ? moveTo(view) : leave())
            handle(action);
        return true;
    }
    // A button takes the cursor when it acts, so that a message from the field left cannot cost it its click.
    if (traits.type == Traits::Button || view.focusTarget()->focusPolicy() == Qt::NoFocus || active_ == &view)
        return false;
    // The first click into a number, or into a box that shows its text at the right as a number stands, selects it
    // whole; a click beside a number at the right would otherwise put the cursor before its first digit.
    const ui::Entry& entry = view.control.entry;
    return !moveTo(view) || (traits.type == Traits::Box && (entry.type.kind == Kind::Number || entry.atRight));
}

bool FormWindow::interceptKey(QKeyEvent& key)
{
    // The active control has first call on a key, then its own onKeys, and only then the keys of
    // the form.
    if (active_ && active_->takes(key))
        return true;
    // The keypad flag is ignored, but Shift, Ctrl or Alt rule a match out.
    if (active_ && active_->traits.onKeys.contains(key.key()) && !(key.modifiers() & ~Qt::KeypadModifier)) {
        handle(active_->traits.onKeys.at(key.key()));
        return true;
    }
    const bool control = key.modifiers() & Qt::ControlModifier;
    const bool arrowsMove = active_ && (active_->traits.type == Traits::Box || active_->traits.type == Traits::Tick ||
                                        active_->traits.type == Traits::Button);
    switch (key.key()) {
    case Qt::Key_Escape:
        if (View* quit = buttonThat(&Traits::quits))
            press(*quit);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const int direction = key.key() == Qt::Key_Tab ? 1 : -1;
        if (auto* pages = findChild<QTabWidget*>(); !control || !pages)
            step(direction);
        else if (leave())
            pages->setCurrentIndex((pages->currentIndex() + pages->count() + direction) % pages->count());
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (View* preferred = buttonThat(&Traits::byDefault))
            press(*preferred);
        else
            step(1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (arrowsMove)
            step(key.key() == Qt::Key_Down ? 1 : -1);
        // Elsewhere, as in memos and lists, the arrows are left to the widget.
        return arrowsMove;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // In a box Left and Right move within the text, so they change field only from ticks and
        // buttons.
        if (!arrowsMove || active_->traits.type == Traits::Box)
            return false;
        step(key.key() == Qt::Key_Right ? 1 : -1);
        return true;
    default:
        return false;
    }
}

} // namespace qv::ui
