// An open workshop: its folder, its store, and the locks by which workstations keep out of each other's way.
#pragma once

#include "database/tables.h"
#include "platform/os/lock.h"
#include "platform/store/store.h"

namespace qv {

/// Another workstation has the workshop open.
struct InUse : Refusal {
    InUse();
};

/// Another workstation has the workshop to itself.
struct SystemLocked : Refusal {
    explicit SystemLocked(const QString& folder);
};

/// LOCKED.DCT could not be taken.
struct CannotLock : Refusal {
    explicit CannotLock(bool fileIsThere) : Refusal("Unable to Lock System", "Error"), fileIsThere(fileIsThere) {}

    bool fileIsThere; ///< if not, it could not be made
};

/// The tables that one workstation can claim while the others go on working.
enum class Claim { Schedule = 1, AccountsExport };

class Workshop {
public:
    /// The path of Quernvale.DBC, whether or not it exists.
    static QString containerIn(const QString& folder);
    static bool existsIn(const QString& folder);

    /// SystemLocked while another workstation has exclusive use.
    explicit Workshop(const QString& folder, Store::Opening opening = Store::Existing);

    /// Ends with a separator.
    const QString& folder() const { return folder_; }
    Store& store() { return store_; }
    /// The path of a file of the workshop's folder, whatever its letter case.
    QString file(const QString& name) const;

    /// Held until the result is dropped; nothing when somebody else holds it.
    [[nodiscard]] std::optional<FileLock> claim(Claim table);
    bool isClaimed(Claim table) const;

private:
    friend class ExclusiveUse;

    QString folder_;
    FileLock presence_;
    Store store_;
};

/// While this lives no other workstation can open the workshop. InUse when one has it open already.
class ExclusiveUse {
public:
    explicit ExclusiveUse(Workshop& workshop);
    ~ExclusiveUse();
    ExclusiveUse(const ExclusiveUse&) = delete;

private:
    FileLock& presence_;
    FileLock::Mode formerMode_;
};

/// LOCKED.DCT, which marks a folder while its tables are being made, packed or upgraded.
class MaintenanceLock {
public:
    /// CannotLock when the file is there already, held or not.
    explicit MaintenanceLock(const QString& folder);
    ~MaintenanceLock();
    MaintenanceLock(const MaintenanceLock&) = delete;

    /// Before opening a workshop: erases a file that a killed run left. SystemLocked when it is held.
    static void clear(const QString& folder);

private:
    QString path_;
    std::optional<FileLock> lock_;
};

} // namespace qv
