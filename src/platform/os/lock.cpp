// File locks that belong to an open file rather than to a process.
#include "platform/os/lock.h"

#include "platform/values/refusal.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace qv {
namespace {

Refusal cannotLock(const QFile& file, const QString& reason)
{
    return Refusal("Unable to lock " + file.fileName() + "\n" + reason);
}

#ifdef Q_OS_WIN

HANDLE handleOf(const QFile& file)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
}

// False means only that another lock is in the way; a failure of any other kind is thrown. Failing
// immediately is what keeps take() and convert() from waiting.
bool lockByte(const QFile& file, FileLock::Mode mode, int byte)
{
    OVERLAPPED place{};
    place.Offset = byte;
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (mode == FileLock::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (LockFileEx(handleOf(file), flags, 0, 1, 0, &place))
        return true;
    if (GetLastError() == ERROR_LOCK_VIOLATION)
        return false;
    throw cannotLock(file, qt_error_string());
}

// Windows has no conversion: a shared lock may be laid over one's own exclusive one, but not the other way round.
bool convertByte(const QFile& file, FileLock::Mode mode, int byte)
{
    const auto unlock = [&] { UnlockFile(handleOf(file), byte, 0, 1, 0); };
    if (mode == FileLock::Shared) {
        // The shared lock is laid over the exclusive one, and the single unlock then removes the
        // exclusive one first, so the byte is not free in between.
        const bool taken = lockByte(file, mode, byte);
        if (taken)
            unlock();
        return taken;
    }
    // One's own shared lock would block the exclusive one, so it goes first, and for a moment the
    // byte is free. If the exclusive lock fails, the shared one is taken back; if that fails too,
    // the lock is lost and a Refusal says so.
    unlock();
    if (lockByte(file, mode, byte))
        return true;
    if (!lockByte(file, FileLock::Shared, byte))
        throw cannotLock(file, "Another user has taken it");
    return false;
}

bool isByteHeld(const QFile& file, int byte)
{
    // Finds out by trying. A lock gained this way is not undone here but ends with the file that
    // isHeld() opened for the question.
    return !lockByte(file, FileLock::Exclusive, byte);
}

bool isStillInPlace(const QFile&)
{
    return true;
}

#else

struct flock request(FileLock::Mode mode, int byte)
{
    const short type = mode == FileLock::Exclusive ? F_WRLCK : F_RDLCK;
    // The unnamed l_pid becomes 0, which the F_OFD commands require.
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = byte, .l_len = 1};
}

bool lockByte(const QFile& file, FileLock::Mode mode, int byte)
{
    auto wanted = request(mode, byte);
    // An F_OFD lock belongs to the open file, so two openings within one process conflict, and
    // closing one of them leaves the other's lock alone.
    if (fcntl(file.handle(), F_OFD_SETLK, &wanted) == 0)
        return true;
    if (errno == EAGAIN || errno == EACCES)
        return false;
    throw cannotLock(file, qt_error_string());
}

bool convertByte(const QFile& file, FileLock::Mode mode, int byte)
{
    // Locking a byte that the same open file has locked already changes the mode of that lock; a
    // refused change leaves it as it was.
    return lockByte(file, mode, byte);
}

bool isByteHeld(const QFile& file, int byte)
{
    auto wanted = request(FileLock::Exclusive, byte);
    // Only asks whether an exclusive lock could be had, and takes none. The answer overwrites the
    // request: F_UNLCK when nothing is in the way, otherwise the type of the lock that is.
    if (fcntl(file.handle(), F_OFD_GETLK, &wanted) != 0)
        throw cannotLock(file, qt_error_string());
    return wanted.l_type != F_UNLCK;
}

// The last holder may erase the file between our opening and our locking it; such a lock would stop nobody.
bool isStillInPlace(const QFile& file)
{
    struct stat opened;
    // An erased file lives on while it is open, but with no links. When fstat itself fails the
    // file counts as in place, so that take() does not go round again for it.
    return fstat(file.handle(), &opened) != 0 || opened.st_nlink > 0;
}

#endif

} // namespace

std::optional<FileLock> FileLock::take(const QString& path, Mode mode, int byte)
{
    auto file = std::make_unique<QFile>(path);
    do {
        // Does nothing on the first pass. On a later one it drops the lock on the erased file, and
        // the opening below makes or finds the file that now bears the name.
        file->close();
        // A user who may only read the folder can still share.
        if (!file->open(QFile::ReadWrite) && !(mode == Shared && file->open(QFile::ReadOnly)))
            throw cannotLock(*file, file->errorString());
        if (!lockByte(*file, mode, byte))
            return std::nullopt;
    } while (!isStillInPlace(*file));
    return FileLock(std::move(file), mode, byte);
}

bool FileLock::isHeld(const QString& path, int byte)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) && isByteHeld(file, byte);
}

FileLock::FileLock(std::unique_ptr<QFile> file, Mode mode, int byte) : file_(std::move(file)), mode_(mode), byte_(byte)
{
}

// Defaulted here rather than in the header, where QFile is only declared and unique_ptr could not
// delete it.
FileLock::FileLock(FileLock&&) noexcept = default;
FileLock& FileLock::operator=(FileLock&&) noexcept = default;
FileLock::~FileLock() = default;

bool FileLock::convert(Mode mode)
{
    // The same mode is left alone: on Windows, converting exclusive to exclusive would unlock the
    // byte for a moment.
    if (mode != mode_ && !convertByte(*file_, mode, byte_))
        return false;
    mode_ = mode;
    return true;
}

} // namespace qv
