// Reading and writing the version row of the parameter table.
#include "database/version.h"

#include "database/tables.h"

namespace qv {
namespace {

// The version is kept as text such as "1.41" in descrip of this parameter row, while the program
// counts in hundredths, 141. versionText() makes the text from the number, and knownVersion()
// finds the number by comparing texts. structureOf() sets the stored text against programVersion.
const QrnPm blankVersionRow{.designator = "0", .code = "-1"};

std::optional<QrnPm> versionRow(Store& store)
{
    return store.find<QrnPm>(blankVersionRow.designator, blankVersionRow.code);
}

Decimal asNumber(int version)
{
    return Decimal::fromUnits(version, 2);
}

} // namespace

QString versionText(int version)
{
    return asNumber(version).shown();
}

QString storedVersion(Store& store)
{
    // A store without the parameter table reads as blank, which knownVersion() takes for the first
    // version.
    const auto row = store.hasTable(QrnPm::table().name) ? versionRow(store) : std::nullopt;
    return row ? row->descrip.str() : QString();
}

std::optional<int> knownVersion(Store& store)
{
    const QString stored = storedVersion(store);
    if (stored.isEmpty())
        return firstVersion;
    // The match is on the exact text: "1.30" gives 130, but "1.3" gives nothing.
    for (int version = firstVersion; version <= programVersion; ++version)
        if (stored == versionText(version))
            return version;
    return std::nullopt;
}

void storeVersion(Store& store, int version)
{
    store.write([&] {
        const auto row = versionRow(store);
        store.update(row ? *row : store.insert(blankVersionRow),
                     [&](QrnPm& edited) { edited.descrip = versionText(version); });
    });
}

Structure structureOf(Store& store)
{
    const QString stored = storedVersion(store);
    if (Text<8>(stored) == versionText(programVersion))
        return Structure::Current;
    // "1.80" is Newer and "1.60" Older. A text that differs from the program's but has the same
    // number also counts as Older.
    return Decimal::leading(stored) > asNumber(programVersion) ? Structure::Newer : Structure::Older;
}

} // namespace qv
