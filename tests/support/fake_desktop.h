// A desktop that records what it is asked, and fails when told to.
#pragma once

#include "platform/os/desktop.h"
#include "platform/os/files.h"
#include "support/pdf.h"

#include <QFileInfo>

namespace qv {

struct PrintedJob {
    QString printer;
    int copies = 1;
    QByteArray pdf; ///< what the printer would have put on paper

    std::string text() const { return textOfPdf(pdf); }
};

class FakeDesktop : public Desktop {
public:
    QStringList opened;         ///< files and web pages, in order
    QList<QStringList> started; ///< each a program followed by its arguments
    QString clipboard;
    QStringList clipboardFiles;
    QStringList sounds;
    std::vector<PrintedJob> printed;
    QStringList printers{"Office Laser", "Label Printer"}; ///< the first is the default

    bool canOpen = true;
    bool canStart = true;
    bool canCopyFiles = true;
    bool canPrint = true;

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
    bool print(const PrintJob& job) override
    {
        if (!canPrint || !printers.contains(job.printer))
            return false;
        printed.push_back({job.printer, job.copies, pdfPaintedBy(job.paint)});
        return true;
    }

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
