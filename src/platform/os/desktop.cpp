// The real desktop.
#include "platform/os/desktop.h"

#include "platform/os/files.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <malloc.h>
#endif

namespace qv {
namespace {

QString absolutePath(const QString& path)
{
    return QFileInfo(located(path)).absoluteFilePath();
}

#ifdef Q_OS_WIN

bool openWithDefaultProgram(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool play(const QString& soundFile)
{
    return PlaySoundW(nativePath(soundFile).toStdWString().c_str(), nullptr, SND_FILENAME | SND_ASYNC);
}

#else

// The opener either fails at once or stays for as long as the program that it started. QDesktopServices would report
// success in both cases.
bool openWithDefaultProgram(const QUrl& url)
{
    constexpr int timeToFailMs = 400;
    if (QStandardPaths::findExecutable("xdg-open").isEmpty())
        return QDesktopServices::openUrl(url);
    auto opener = std::make_unique<QProcess>();
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->start("xdg-open", {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    if (!opener->waitForStarted())
        return false;
    if (opener->waitForFinished(timeToFailMs))
        return opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
    QProcess* running = opener.release(); // destroying it would close the user's document
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    return true;
}

bool play(const QString& soundFile)
{
    return std::ranges::any_of(std::array{"pw-play", "paplay", "aplay"}, [&](const char* player) {
        const QString program = QStandardPaths::findExecutable(player);
        return !program.isEmpty() && QProcess::startDetached(program, {soundFile});
    });
}

#endif

} // namespace

bool SystemDesktop::openFile(const QString& path)
{
    return QFileInfo::exists(located(path)) && openWithDefaultProgram(QUrl::fromLocalFile(absolutePath(path)));
}

bool SystemDesktop::openWebPage(const QString& address)
{
    const QUrl url(address.trimmed());
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && openWithDefaultProgram(url);
}

bool SystemDesktop::startProgram(const QString& path, const QStringList& arguments)
{
    return fileExists(path) && QProcess::startDetached(absolutePath(path), arguments);
}

QString SystemDesktop::clipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

void SystemDesktop::copyText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

bool SystemDesktop::copyFiles(const QStringList& paths)
{
    QList<QUrl> urls;
    QByteArray forFileManagers = "copy";
    for (const QString& path : paths) {
        urls << QUrl::fromLocalFile(absolutePath(path));
        forFileManagers += '\n' + urls.last().toEncoded();
    }
    auto* files = new QMimeData;
    files->setUrls(urls);
    files->setData("x-special/gnome-copied-files", forFileManagers);
    QGuiApplication::clipboard()->setMimeData(files);
    const QMimeData* taken = QGuiApplication::clipboard()->mimeData();
    return taken && taken->urls() == urls;
}

QStringList SystemDesktop::installedPrinters() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString SystemDesktop::defaultPrinter() const
{
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? pdfFilePrinter : name;
}

bool SystemDesktop::print(const PrintJob& job)
{
    // Given a name that it does not know, QPrinter would quietly print somewhere else.
    const QPrinterInfo installed = QPrinterInfo::printerInfo(job.printer);
    if (installed.isNull())
        return false;
    QPrinter printer(installed, QPrinter::HighResolution);
    printer.setDocName(job.title);
    printer.setFullPage(true);
    printer.setCollateCopies(true);
    printer.setCopyCount(printer.supportsMultipleCopies() ? job.copies : 1);
    for (int made = 0; made < job.copies; made += printer.copyCount()) {
        if (!job.paint(printer) || printer.printerState() == QPrinter::Error)
            return false;
    }
    return true;
}

void SystemDesktop::alert(const QString& soundFile)
{
    if (!fileExists(soundFile) || !play(absolutePath(soundFile)))
        QApplication::beep();
}

void reduceMemory()
{
#ifdef Q_OS_WIN
    SetProcessWorkingSetSize(GetCurrentProcess(), SIZE_T(-1), SIZE_T(-1));
#else
    malloc_trim(0);
#endif
}

} // namespace qv
