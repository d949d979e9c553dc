// Raising an older workshop to the program's structure version, a hundredth at a time.
#pragma once

#include "database/version.h"
#include "database/workshop.h"

namespace qv {

/// Somebody else is using the workshop's files.
struct UpgradeBlocked : Refusal {
    using Refusal::Refusal;
};

/// Runs every step from the stored version on, each all or nothing, with the workshop locked.
/// `starting` is told the version that each step leads to ("1.30"), outside any transaction.
/// Throws CannotLock or UpgradeBlocked, or a plain Refusal for a version from which no step leads.
void upgrade(Workshop& workshop, const Clock& clock, const std::function<void(const QString&)>& starting = {});

} // namespace qv
