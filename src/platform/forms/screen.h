// The stack of open windows, waiting on them, and the guard round every handler. For the toolkit and its drivers.
#pragma once

#include "platform/forms/control.h"

#include <QIcon>
#include <QRect>

class QDialog;
class QMenu;

namespace qv::ui {

inline const QString promptName = "PROMPT";
constexpr int repaintInterval = 150; // milliseconds

/// Takes the place of the person at the keyboard.
class Driver {
public:
    virtual ~Driver() = default;
    /// Called, instead of waiting for input, for as long as a window is open.
    virtual void idle() = 0;
    /// Called from each Form::carryOn.
    virtual void working() = 0;
    virtual void noticed(const QString& text) = 0;
};
Driver* driver();
void setDriver(Driver* driver);

/// The open forms and dialogs, the one in use last.
const std::vector<QWidget*>& openWindows();
/// The last of them, or else the main window, or none.
QWidget* topWindow();
QRect screenRoom();

/// While it lives, the window is the one in use and those beneath it take no input.
class OnTop {
public:
    explicit OnTop(QWidget& window);
    ~OnTop();
    OnTop(const OnTop&) = delete;
};

/// Handles events until the condition fails; throws ProgramEnd when the program ends meanwhile.
void waitWhile(const Condition& open);
/// For Qt's own dialogs. True when accepted.
bool runDialog(QDialog& dialog);
/// Repaints, taking no input.
void paintPending();

struct ProgramEnd {};
bool isEnding();

struct Outcome {
    bool done = false;
    const void* field = nullptr; ///< where a failed check wants the cursor
};
/// Runs a handler, letting nothing be thrown through Qt: a refusal is a warning, anything else ends the program.
Outcome guarded(const Action& action, bool ignoreBadEntries = false);

Date startUpDate();
QIcon iconNamed(const QString& name);
QColor toQColor(Rgb colour);
void showEditPopup(QWidget& box, QPoint where);
void fillEditMenu(QMenu& menu, const std::function<QWidget*()>& box);

} // namespace qv::ui
