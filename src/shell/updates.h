// Finding a newer release, checking it, and handing over to the updater.
#pragma once

#include "library/app.h"

namespace qv {

/// Whether the update folder holds a program that is newer than this one, to the second.
bool isUpdateWaiting(const App& app);
/// Starts the updater and ends the program. When it cannot be started, refuses and leaves nothing behind.
[[noreturn]] void handOverToUpdater(App& app);

/// What the maker's page says of the latest release.
struct Release {
    /// A page whose version could be no part of a file name is taken to say nothing.
    explicit Release(const QString& page);

    bool isOurs() const { return product.startsWith(systemName); }
    bool isNewer() const;
    /// "Quernvale175A.zip"
    QString fileName() const;

    QString product;
    QString version;
    QString subVersion;
};

/// Refuses an archive that was not signed with the installation's key, given in hex.
void checkSignature(const QByteArray& archive, const QByteArray& signature, const QString& key);
/// Leaves the archive's program where the updater will look for it.
void unpackRelease(App& app, const QByteArray& archive);

} // namespace qv
