// What the program asks of the user's desktop: other programs, the clipboard, printers and sound.
#pragma once

#include <QStringList>
#include <functional>

class QPagedPaintDevice;

namespace qv {

/// The built-in printer, which needs no driver.
inline const QString pdfFilePrinter = QStringLiteral("PDF file");

struct PrintJob {
    QString printer; ///< an installed one
    QString title;
    int copies = 1;
    /// Paints one copy, and says whether it could.
    std::function<bool(QPagedPaintDevice&)> paint;
};

/// No command shell is ever involved. Whatever gives a bool says whether it was done.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// With its default program.
    [[nodiscard]] virtual bool openFile(const QString& path) = 0;
    /// Only http and https addresses.
    [[nodiscard]] virtual bool openWebPage(const QString& address) = 0;
    /// The program runs on after this one ends.
    [[nodiscard]] virtual bool startProgram(const QString& path, const QStringList& arguments) = 0;

    virtual QString clipboardText() const = 0;
    virtual void copyText(const QString& text) = 0;
    /// As a list of files, for pasting into a mail message.
    [[nodiscard]] virtual bool copyFiles(const QStringList& paths) = 0;

    /// The installed printers, then the built-in one.
    QStringList printerNames() const { return installedPrinters() << pdfFilePrinter; }
    /// The system's default; the built-in printer when it has none.
    virtual QString defaultPrinter() const = 0;
    [[nodiscard]] virtual bool print(const PrintJob& job) = 0;

    /// Plays a sound file without waiting for it; the ordinary alert when there is none, or it cannot be played.
    virtual void alert(const QString& soundFile = {}) = 0;

private:
    virtual QStringList installedPrinters() const = 0;
};

class SystemDesktop : public Desktop {
public:
    bool openFile(const QString& path) override;
    bool openWebPage(const QString& address) override;
    bool startProgram(const QString& path, const QStringList& arguments) override;
    QString clipboardText() const override;
    void copyText(const QString& text) override;
    bool copyFiles(const QStringList& paths) override;
    QString defaultPrinter() const override;
    bool print(const PrintJob& job) override;
    void alert(const QString& soundFile = {}) override;

private:
    QStringList installedPrinters() const override;
};

/// Gives the memory that the process no longer uses back to the system.
void reduceMemory();

} // namespace qv
