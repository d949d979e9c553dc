// A desktop that records what it is asked, and fails when told to.
#pragma once

#include "platform/os/desktop.h"
#include "platform/os/files.h"

#include <QFileInfo>

namespace qv {

class FakeDesktop : public Desktop {
public:
    QStringList opened;         ///< files and web pages, in order
    QList<QStringList> started; ///< each a program followed by its arguments
    QString clipboard;
    QStringList clipboardFiles;
    QStringList sounds;
    QStringList printers{"Office Laser", "Label Printer"}; ///< the first is the default

    bool canOpen = true;
    bool canStart = true;
    bool canCopyFiles = true;

    bool openFile(const QString& path) override { return QFileInfo::exists(located(path)) && open(path); }
    bool openWebPage(const QString& address) override { return open(address); }
    bool startProgram(const QString& path, const QStringList& arguments) override
    {
        if (canStart)
            started << QStringList{path} + arguments;
        return canStart;
    }

    QString clipboardText() const override { return clipboard; }
    void copyText(const QString& text) override { clipboard = text; }
    bool copyFiles(const QStringList& paths) override
    {
        if (canCopyFiles)
            clipboardFiles = paths;
        return canCopyFiles;
    }

    QString defaultPrinter() const override { return printerNames().first(); }
    void alert(const QString& soundFile = {}) override { sounds << soundFile; }

private:
    QStringList installedPrinters() const override { return printers; }
    bool open(const QString& what)
    {
        if (canOpen)
            opened << what;
        return canOpen;
    }
};

} // namespace qv
