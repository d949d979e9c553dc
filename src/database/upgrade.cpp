// The steps of the upgrade. What each adds follows from the versions in the tables' declarations.
#include "database/upgrade.h"

#include "database/conversions.h"

#include <algorithm>

namespace qv {
namespace {

// Raises an older workshop one version at a time. upgrade() takes the maintenance lock and then
// exclusive use, and runSteps() goes from the stored version up to programVersion. For each
// version runStep() conforms the changed tables, runs the conversions that are due and stores the
// version, all in one transaction. A failure therefore leaves the last finished step in place, and
// a later run goes on from there.
bool changesAt(const TableDef& table, int version)
{
    const auto fieldChanges = [&](const FieldDef& field) {
        return field.history.since == version || field.history.widened == version;
    };
    return table.since == version || std::ranges::any_of(table.fields, fieldChanges) ||
           std::ranges::any_of(table.tags, [&](const TagDef& tag) { return tag.traits.since == version; });
}

bool isDue(Store& store, const Conversion& conversion)
{
    // A conversion that names no field runs whenever its version is reached.
    if (!conversion.field)
        return true;
    const auto stored = store.storedFields(conversion.table);
    return std::ranges::count(stored, conversion.field, &Store::StoredField::name) == 0;
}

// The first step looks over every table, since old workshops lack some tags that new ones are made with.
void runStep(Store& store, const Clock& clock, int version, bool isFirst)
{
    // Chosen before any table is conformed, because isDue() asks whether the field is still
    // absent. Asked afterwards, it would find the new column and drop the conversion.
    std::vector<const Conversion*> due;
    for (const auto& conversion : conversions())
        if (conversion.version == version && isDue(store, conversion))
            due.push_back(&conversion);
    // If the first step leads to 1.41, a table dating from 1.29 is conformed even without a change
    // at 1.41, while one dating from 1.46 waits for its own step.
    for (const TableDef* table : allTables())
        if (isFirst ? table->since <= version : changesAt(*table, version))
            store.conform(*table, version);
    for (const Conversion* conversion : due)
        conversion->run(store, clock);
    storeVersion(store, version);
}

void runSteps(Store& store, const Clock& clock, const std::function<void(const QString&)>& starting)
{
    const auto reached = knownVersion(store);
    if (!reached)
        throw Refusal("Database Version " + storedVersion(store) + " cannot be upgraded by this program");
    // From 1.72 this runs the steps 173 and 174; from 1.74 it runs none.
    for (int version = *reached + 1; version <= programVersion; ++version) {
        if (starting)
            starting(versionText(version));
        store.write([&] { runStep(store, clock, version, version == *reached + 1); });
    }
}

} // namespace

void upgrade(Workshop& workshop, const Clock& clock, const std::function<void(const QString&)>& starting)
{
    const MaintenanceLock lock(workshop.folder());
    try {
        const ExclusiveUse exclusive(workshop);
        runSteps(workshop.store(), clock, starting);
    } catch (const InUse&) {
        throw UpgradeBlocked("Cannot Update - the Project is in use by another User");
    } catch (const Busy&) {
        throw UpgradeBlocked("Cannot Update Structure - Project is either in use by another user, or locked by a "
                             "system process - such as a backup.");
    }
}

} // namespace qv
