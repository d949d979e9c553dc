// The back-up archive: a zip file of a workshop's container and free tables.
#pragma once

#include "database/workshop.h"

namespace qv {

/// "B7(Quernvale).ZIP"
QString archiveName(const Text<10>& code);

/// Told of each file as its turn comes; `place` counts from 1.
using FileProgress = std::function<void(const QString& name, int place, int count)>;

/// Makes the archive in the workshop's own folder, and gives its path. A damaged container is refused, so that it
/// cannot take the place of a good back-up.
QString makeArchive(Workshop& workshop, const ExclusiveUse&, const Text<10>& code, const FileProgress& progress = {});

/// The next opening will carry the restore through, and would wipe out any work done before then.
struct RestoreUnfinished : Refusal {
    using Refusal::Refusal;
};

/// Nothing is touched until the whole archive has been extracted and its container found sound. The workshop has to be
/// opened again afterwards, also after RestoreUnfinished.
void restoreArchive(Workshop& workshop, const ExclusiveUse&, const QString& archive, const FileProgress& progress = {});

/// Before a workshop is opened: completes a restore that was cut off after it had begun to replace files.
void finishAnyRestore(const QString& folder);

} // namespace qv
