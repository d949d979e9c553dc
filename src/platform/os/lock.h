// A lock on one byte of a file, which the operating system drops when its holder dies.
#pragma once

#include <QString>
#include <memory>
#include <optional>

class QFile;

namespace qv {

/// Two locks conflict even when one process holds both. Nothing here waits.
class FileLock {
public:
    enum Mode { Shared, Exclusive };

    /// Makes the file when it is missing. Nothing when another holder is in the way; a Refusal when the file
    /// cannot be opened or locked at all.
    static std::optional<FileLock> take(const QString& path, Mode mode, int byte = 0);
    /// Whether anybody holds the byte. A missing file is not held, and is not made.
    static bool isHeld(const QString& path, int byte = 0);

    FileLock(FileLock&&) noexcept;
    FileLock& operator=(FileLock&&) noexcept;
    ~FileLock();

    Mode mode() const { return mode_; }
    /// False when another holder is in the way; the lock is then as it was.
    [[nodiscard]] bool convert(Mode mode);

private:
    FileLock(std::unique_ptr<QFile> file, Mode mode, int byte);

    std::unique_ptr<QFile> file_;
    Mode mode_;
    int byte_;
};

} // namespace qv
