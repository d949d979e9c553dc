// The entry point of every test program: an application that needs no screen.
#include "platform/forms/program.h"
#include "support/pdf.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_FILE);
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    testing::InitGoogleMock(&argc, argv);
    QApplication application(argc, argv);
    qv::applyLook();
    if (const QString gallery = qEnvironmentVariable("QUERNVALE_GALLERY"); !gallery.isEmpty())
        qv::keepDocumentsIn(gallery);
    return RUN_ALL_TESTS();
}
