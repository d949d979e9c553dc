/*
 * Loads and stores the two shift patterns, with a row for each slot that is keyed by its time and
 * carries a flag for the alternate pattern. Loading turns the stored letters into Shift values,
 * and saving turns them back. Both patterns go through a single read or a single write, so they
 * are handled as one unit.
 */
#include "settings/shift_patterns.h"

#include "database/tables.h"

namespace qv {
namespace {

// The place in this list is the value of Shift: 0 for None, 1 for Day, 2 for Night. The two orders
// must change together, as loading and saving both rely on the match.
const QStringList shiftTypes{"", "D", "N"};

/// As it is stored, or as it would be added.
QrnSpat slotRow(Store& store, int slot, bool alternate)
{
    const QString time = minToTime(slot * minutesPerSlot);
    return store.first(QrnSpat::byKey(time).where(&QrnSpat::flag, alternate))
        .value_or(QrnSpat{.schedTime = time, .flag = alternate});
}

ShiftSlots load(Store& store, bool alternate)
{
    ShiftSlots pattern;
    // indexOf gives -1 for an unknown type, and max lifts that to 0, which is None.
    for (int slot = 0; slot < std::ssize(pattern); ++slot)
        pattern[slot] = Shift(std::max(int(shiftTypes.indexOf(slotRow(store, slot, alternate).shiftType.str())), 0));
    return pattern;
}

void save(Store& store, const ShiftSlots& pattern, bool alternate)
{
    for (int slot = 0; slot < std::ssize(pattern); ++slot) {
        const QrnSpat stored = slotRow(store, slot, alternate);
        QrnSpat edited = stored;
        edited.shiftType = shiftTypes[int(pattern[slot])];
        // A row that slotRow made up has no record number yet and must be inserted; one that was
        // found is saved against its stored state.
        if (stored.recNo)
            store.save(stored, edited);
        else
            store.insert(edited);
    }
}

} // namespace

ShiftPatterns loadShiftPatterns(Store& store)
{
    return store.read([&] { return ShiftPatterns{load(store, false), load(store, true)}; });
}

void saveShiftPatterns(Store& store, const ShiftPatterns& patterns)
{
    store.write([&] {
        save(store, patterns.normal, false);
        save(store, patterns.alternate, true);
    });
}

} // namespace qv
