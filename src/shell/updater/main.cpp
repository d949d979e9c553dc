// The updater: waits for Quernvale to end, puts the new release in its place and starts it again.
#include "library/program_files.h"
#include "library/workstation.h"
#include "platform/os/files.h"
#include "platform/os/lock.h"
#include "platform/values/refusal.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace qv {
namespace {

bool waitForProgramToEnd(const Places& places)
{
    const QDeadlineTimer patience(std::chrono::minutes(1));
    while (FileLock::isHeld(handleFile(places))) {
        if (patience.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

void install(const Places& places)
{
    Workstation workstation(places);
    workstation.readIniFile({});
    if (workstation.updateLocation.isEmpty())
        return;
    const QString release = waitingProgram(places, workstation.updateLocation);
    // With the release's own date, so that it never again looks newer than itself.
    writeProgram(installedProgram(places), readFile(release), QFileInfo(release).lastModified());
}

} // namespace
} // namespace qv

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const auto places = qv::Places::ofThisSystem();
    try {
        if (!qv::waitForProgramToEnd(places))
            return 1;
        qv::install(places);
    } catch (const qv::Refusal& refusal) {
        qWarning("%s", refusal.what()); // the old release is whole, and says so itself when it starts
    }
    return QProcess::startDetached(qv::installedProgram(places), {}) ? 0 : 1;
}
