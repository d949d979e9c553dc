// The program as a whole: its look, its main window, and the frame in which all forms run.
#pragma once

#include "platform/forms/control.h"

namespace qv {

/// Once, after the QApplication has been made.
void applyLook();
/// The date that F8 types.
void setStartUpDate(Date date);
/// Whether typing replaces what stands at the cursor. The Insert key turns it over.
void setOvertyping(bool is);

/// Runs the work until it returns or the program is ended. False when an unexpected failure ended it.
bool runProgram(const Action& work);

/// The blue backdrop with the Edit menu. Closing it ends the program without a question.
class MainWindow {
public:
    explicit MainWindow(const QString& title);
    ~MainWindow();

private:
    std::unique_ptr<QWidget> window_;
};

/// Does nothing while there is no main window.
void setMainWindowTitle(const QString& title);

} // namespace qv
