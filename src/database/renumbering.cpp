/*
 * Changes a workshop's code in its own record and in the jobs, quotations and orders that carry it
 * as brand, in one transaction, and separately works out the matching folder path without renaming
 * anything on disk.
 */
#include "database/renumbering.h"

#include "platform/os/files.h"

namespace qv {
namespace {

template <class R> void recode(Store& store, Text<10> R::*field, const Text<10>& oldCode, const Text<10>& newCode)
{
    store.updateAll(allOf<R>().where(field, oldCode).reading(field), [&](R& row) { row.*field = newCode; });
}

} // namespace

void renumberWorkshop(Store& store, const Text<10>& oldCode, const Text<10>& newCode)
{
    store.write([&] {
        // Checked before any recoding, because afterwards the renamed record itself would be
        // found.
        if (store.find<QrnPj>(newCode))
            throw Refusal("A Brand with this Number Already Exists", "Error");
        store.require<QrnPj>(oldCode);
        recode(store, &QrnPj::projectNo, oldCode, newCode);
        recode(store, &QrnJob::brand, oldCode, newCode);
        recode(store, &QrnQuote::brand, oldCode, newCode);
        recode(store, &QrnOrder::brand, oldCode, newCode);
    });
}

std::optional<QString> renumberedFolder(const QString& folder, const Text<10>& oldCode, const Text<10>& newCode)
{
    // From BR01 to BR02, D:/BR01 gives D:/BR02, while a path that already contains BR02 gives
    // nothing.
    if (!folder.contains(oldCode.trimmed()) || folder.toUpper().contains(newCode.trimmed()))
        return std::nullopt;
    const QString renamed = QString(folder).replace(oldCode.trimmed(), encodedForFileName(newCode.trimmed()));
    return folderExists(folder) && !folderExists(renamed) ? std::optional(renamed) : std::nullopt;
}

} // namespace qv
