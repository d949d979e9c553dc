// The program's entry point.
#include "platform/forms/program.h"
#include "platform/forms/screen.h"
#include "shell/start_up.h"

#include <QApplication>

// Builds the QApplication before applying the look, the icon or the desktop, and turns the run's
// result into exit code 0 or 1.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    qv::applyLook();
    QApplication::setWindowIcon(qv::ui::iconNamed("quernvale"));
    qv::SystemDesktop desktop;
    return qv::runQuernvale(qv::Places::ofThisSystem(), desktop, QApplication::arguments().mid(1)) ? 0 : 1;
}
