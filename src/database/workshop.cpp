// Opening a workshop, and taking and giving up its locks.
#include "database/workshop.h"

#include "platform/os/files.h"

namespace qv {
namespace {

// Two lock files keep workstations apart. An open Workshop holds the presence file shared,
// ExclusiveUse converts that same lock for as long as it lives, and claim() takes numbered locks
// in the same file. The maintenance file bars a second MaintenanceLock by merely existing, so
// clear() has to remove one that a killed run left behind.
const QString presenceFile = "Quernvale.LCK";
const QString maintenanceFile = "LOCKED.DCT";

FileLock enter(const QString& folder, Store::Opening opening)
{
    // Tested first, so that a folder that holds no workshop is left without a lock file.
    if (opening == Store::Existing && !Workshop::existsIn(folder))
        throw Refusal("Unable to open " + nativePath(Workshop::containerIn(folder)));
    // Nothing comes back while another workstation holds the file exclusively.
    auto presence = FileLock::take(fileIn(folder, presenceFile), FileLock::Shared);
    if (!presence)
        throw SystemLocked(folder);
    return std::move(*presence);
}

} // namespace

InUse::InUse()
    : Refusal("Sorry - unable to get exclusive use of database.\n\nGet all other users to exit Quernvale and retry")
{
}

SystemLocked::SystemLocked(const QString& folder)
    : Refusal("System Is Locked - Try Later", nativePath(asFolder(folder)) + maintenanceFile + " exists")
{
}

QString Workshop::containerIn(const QString& folder)
{
    return fileIn(folder, "Quernvale.DBC");
}

bool Workshop::existsIn(const QString& folder)
{
    return fileExists(containerIn(folder));
}

// The members are initialised in the order of their declaration, which matters here: the store
// opens only once the presence lock is held, and it closes before that lock is released.
Workshop::Workshop(const QString& folder, Store::Opening opening)
    : folder_(asFolder(located(folder))), presence_(enter(folder_, opening)), store_(containerIn(folder_), opening)
{
}

QString Workshop::file(const QString& name) const
{
    return fileIn(folder_, name);
}

std::optional<FileLock> Workshop::claim(Claim table)
{
    // Schedule locks under number 1 and AccountsExport under 2, so holding one leaves the other
    // free.
    return FileLock::take(file(presenceFile), FileLock::Exclusive, int(table));
}

bool Workshop::isClaimed(Claim table) const
{
    return FileLock::isHeld(file(presenceFile), int(table));
}

// The former mode is noted before converting, so an ExclusiveUse inside another gives back
// Exclusive, not Shared.
ExclusiveUse::ExclusiveUse(Workshop& workshop) : presence_(workshop.presence_), formerMode_(presence_.mode())
{
    if (!presence_.convert(FileLock::Exclusive))
        throw InUse();
}

ExclusiveUse::~ExclusiveUse()
{
    try {
        std::ignore = presence_.convert(formerMode_);
    } catch (const Refusal&) {
        // The folder can no longer be reached, which the next read will report.
    }
}

MaintenanceLock::MaintenanceLock(const QString& folder) : path_(fileIn(folder, maintenanceFile))
{
    try {
        if (!fileExists(path_))
            lock_ = FileLock::take(path_, FileLock::Exclusive);
    } catch (const Refusal&) {
        throw CannotLock(false);
    }
    // Reached with no lock either when the file existed already or when somebody else took it just
    // after the test.
    if (!lock_)
        throw CannotLock(true);
}

MaintenanceLock::~MaintenanceLock()
{
    // Released before erasing, since a system may refuse to delete a file that is still open.
    lock_.reset();
    try {
        eraseFile(path_);
    } catch (const Refusal&) {
        // Nobody holds it now, so the next opening clears it.
    }
}

void MaintenanceLock::clear(const QString& folder)
{
    const QString path = fileIn(folder, maintenanceFile);
    // A held file means that maintenance is running; one that nobody holds is a leftover.
    if (FileLock::isHeld(path))
        throw SystemLocked(folder);
    try {
        eraseFile(path);
    } catch (const Refusal&) {
        throw SystemLocked(folder);
    }
}

} // namespace qv
