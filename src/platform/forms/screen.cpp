/*
 * Keeps the stack of open windows, waits on them, and carries failures and the program's end past
 * Qt. OnTop puts a window on the stack, waitWhile then handles events in a nested loop until that
 * window is done, and the input gate keeps forms beneath from being used. Ending works through one
 * flag: closing the main window or catching ProgramEnd sets it, each waitWhile that sees it throws
 * ProgramEnd, and guarded catches that before it reaches Qt and sets the flag again for the next
 * loop out. runProgram is the outermost guard and clears it.
 */
#include "platform/forms/screen.h"

#include "platform/forms/form_window.h"
#include "platform/forms/program.h"
#include "platform/store/store.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <cxxabi.h>
#include <system_error>

namespace qv {
namespace ui {
namespace {

// There is one screen and one keyboard.
struct {
    // Not owned. OnTop adds and removes them in strict last-in, first-out order.
    std::vector<QWidget*> windows;
    QWidget* mainWindow = nullptr;
    Driver* driver = nullptr;
    // Once set, no window opens and each wait throws, until runProgram clears it.
    bool ending = false;
    // Tells an end by failure from an ordinary one, for the result of runProgram.
    bool failed = false;
    Date startUpDate;
} screen;

/// Forms are not modal in Qt's sense, which would lock the main window's Edit menu and close box too.
/// Instead all input passes here, and only the top form's is let through.
class InputGate : public QObject {
public:
    using QObject::QObject;

    // Returning true swallows the event. Only widgets inside a FormWindow are held back: the main
    // window and Qt's own dialogs get their input even while forms are open.
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!receiver->isWidgetType() || !isInput(*event) || screen.windows.empty())
            return false;
        auto* widget = static_cast<QWidget*>(receiver);
        auto* form = dynamic_cast<FormWindow*>(widget->window());
        if (!form)
            return false;
        QWidget* top = screen.windows.back();
        if (form == top)
            return form->intercept(*widget, *event);
        // A click or key on a form beneath brings the top window forward, so the user sees what is
        // waiting for an answer.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
            top->raise();
            top->activateWindow();
        }
        // Focus changes and button releases still reach the form beneath; the other kinds of input
        // stop here.
        return event->type() != QEvent::FocusIn && event->type() != QEvent::MouseButtonRelease;
    }

private:
    static bool isInput(const QEvent& event)
    {
        using E = QEvent;
        constexpr E::Type inputs[] = {E::MouseButtonPress,
                                      E::MouseButtonRelease,
                                      E::MouseButtonDblClick,
                                      E::Wheel,
                                      E::KeyPress,
                                      E::Shortcut,
                                      E::ContextMenu,
                                      E::FocusIn,
                                      E::Drop};
        return std::ranges::count(inputs, event.type()) > 0;
    }
};

class Backdrop : public QMainWindow {
    void closeEvent(QCloseEvent* event) override
    {
        // Only sets the flag, as an exception must not pass through Qt; the innermost waitWhile
        // throws once this event is done. The window itself stays open until MainWindow is
        // destroyed.
        ui::screen.ending = true;
        event->ignore();
    }
};

QString failureText(const std::exception& failure, const std::source_location& where)
{
    const auto* system = dynamic_cast<const std::system_error*>(&failure);
    // The readable type name comes from malloc, hence free as its deleter.
    const std::unique_ptr<char, decltype(&free)> kind(
        abi::__cxa_demangle(typeid(failure).name(), nullptr, nullptr, nullptr), free);
    return QStringList{"Sorry! An Error Has Occurred: ",
                       "Error No.: " + QString::number(system ? system->code().value() : 1),
                       "Nature: " + QString(failure.what()),
                       "Details:" + QString(kind.get()),
                       "Procedure:" + QString(where.function_name()).section('(', 0, 0).section(' ', -1),
                       "Line No.:" + QString::number(where.line()),
                       "",
                       "It would be very helpful if you wrote down the ",
                       "details above when calling for assistance.",
                       ""}
        .join(crlf);
}

} // namespace

Driver* driver()
{
    return screen.driver;
}

void setDriver(Driver* driver)
{
    screen.driver = driver;
}

const std::vector<QWidget*>& openWindows()
{
    return screen.windows;
}

QWidget* topWindow()
{
    return screen.windows.empty() ? screen.mainWindow : screen.windows.back();
}

QRect screenRoom()
{
    return (topWindow() ? topWindow()->screen() : QApplication::primaryScreen())->availableGeometry();
}

OnTop::OnTop(QWidget& window)
{
    // Waiting for the user would hold the transaction open for as long as they take. Both checks
    // come before the window joins the stack, because no destructor would take it off again after
    // a throw.
    if (Store::inAnyTransaction())
        throw std::logic_error("A window opened inside a transaction: " + window.windowTitle().toStdString());
    if (screen.ending)
        throw ProgramEnd();
    // A static's first value is worked out once, so the gate is installed with the first window
    // and not again. The application owns it.
    [[maybe_unused]] static const bool gated = (qApp->installEventFilter(new InputGate(qApp)), true);
    screen.windows.push_back(&window);
}

OnTop::~OnTop()
{
    // Takes off the last window without looking which it is, so OnTop objects must end in the
    // reverse order of their making, and before their windows do.
    screen.windows.back()->hide();
    screen.windows.pop_back();
    if (QWidget* beneath = topWindow())
        beneath->activateWindow();
}

void waitWhile(const Condition& open)
{
    // The condition is checked again after each round of events. A handler in such a round may
    // open a window and wait here itself, so calls nest as deeply as windows do.
    while (open() && !screen.ending) {
        if (screen.driver)
            screen.driver->idle();
        else
            QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::EventLoopExec);
    }
    // The end of the program wins even when the condition has failed in the same round, so callers
    // never go on with an answer then.
    if (screen.ending)
        throw ProgramEnd();
}

bool runDialog(QDialog& dialog)
{
    const OnTop onTop(dialog);
    bool open = true;
    // The connection ends with this object, so a signal sent after this function is left, even by
    // an exception, cannot write to the dead variable.
    QObject listener;
    QObject::connect(&dialog, &QDialog::finished, &listener, [&open] { open = false; });
    dialog.open();
    waitWhile([&open] { return open; });
    return dialog.result() == QDialog::Accepted;
}

void paintPending()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

bool isEnding()
{
    return screen.ending;
}

Outcome guarded(const Action& action, bool ignoreBadEntries)
{
    Outcome outcome;
    std::optional<Refusal> trouble;
    bool fatal = false;
    try {
        action();
        outcome.done = true;
    } catch (const ProgramEnd&) {
        screen.ending = true;
    } catch (const BadEntry& bad) {
        // The field is reported even when the message is empty or to be ignored; only the warning
        // is left out.
        outcome.field = bad.field;
        if (!ignoreBadEntries && !bad.message().isEmpty())
            trouble = bad;
    } catch (const Refusal& refusal) {
        trouble = refusal;
    } catch (const std::exception& failure) {
        trouble = Refusal(failureText(failure, action.where()), "Error");
        fatal = screen.failed = true;
    }
    // The warning waits for the user, and the program may be ended meanwhile. The flag is set by
    // then, so the exception has nothing more to tell.
    try {
        if (trouble)
            warn(trouble->message(), trouble->title());
    } catch (const ProgramEnd&) {
    }
    // Set only after the warning: with the flag already up, no window would open and the user
    // would not learn of the failure.
    screen.ending |= fatal;
    return outcome;
}

Date startUpDate()
{
    return screen.startUpDate.isEmpty() ? Clock().today() : screen.startUpDate;
}

} // namespace ui

void endProgram()
{
    throw ui::ProgramEnd();
}

void setStartUpDate(Date date)
{
    ui::screen.startUpDate = date;
}

bool runProgram(const Action& work)
{
    // A refusal or an ordinary end still gives true. Both flags are reset, so another run can
    // follow.
    ui::guarded(work);
    ui::screen.ending = false;
    return !std::exchange(ui::screen.failed, false);
}

MainWindow::MainWindow(const QString& title)
{
    auto window = std::make_unique<ui::Backdrop>();
    window->setObjectName("MENUMAIN.MPR");
    window->setWindowTitle(title);
    window->setCentralWidget(new QWidget);
    window->centralWidget()->setStyleSheet("background: rgb(0,0,255)");
    // The box is looked up when it is needed, in the top window instead of the active one, since
    // opening the menu makes the main window active. A window remembers its focus widget even
    // then.
    ui::fillEditMenu(*window->menuBar()->addMenu("&Edit"),
                     [] { return ui::topWindow() ? ui::topWindow()->focusWidget() : nullptr; });
    window->setGeometry(ui::screenRoom());
    window->showMaximized();
    ui::screen.mainWindow = window.get();
    window_ = std::move(window);
}

MainWindow::~MainWindow()
{
    // Cleared before the member window_ is destroyed, so topWindow cannot return a window that is
    // going away.
    ui::screen.mainWindow = nullptr;
}

void setMainWindowTitle(const QString& title)
{
    if (ui::screen.mainWindow)
        ui::screen.mainWindow->setWindowTitle(title);
}

} // namespace qv
