/*
 * Finds machines among the parameter rows listed under the machines designator. processNamedBy()
 * turns a name into a process, by which machinesOfProcess() can then list its machines.
 */
#include "shopfloor/machines.h"

#include "library/lookups/parameters.h"

namespace qv {

std::optional<QrnPm> findMachine(Store& store, const QString& codeOrName)
{
    if (codeOrName.size() == Code::width)
        return store.find<QrnPm>(designator::machines, codeOrName);
    if (codeOrName.isEmpty())
        return std::nullopt;
    const auto listed = store.rows(QrnPm::byKey(designator::machines));
    // An exact name goes first, so that LATHE is found even when LATHE 2 is listed before it.
    auto found = std::ranges::find(listed, Text<30>(codeOrName), &QrnPm::descrip);
    if (found == listed.end())
        found = std::ranges::find_if(listed, [&](const QrnPm& row) { return row.descrip.startsWith(codeOrName); });
    return found == listed.end() ? std::nullopt : std::optional(*found);
}

Text<30> processNamedBy(Store& store, const Text<30>& name)
{
    auto named = store.rows(QrnPm::byKey(designator::machines));
    std::erase_if(named, [&](const QrnPm& row) { return machineNameOf(row) != name; });
    // A row without a process is itself a process, and wins over a machine of the same name.
    if (std::ranges::any_of(named, [](const QrnPm& row) { return processOf(row).isBlank(); }))
        return name;
    return named.empty() ? Text<30>() : processOf(named.front());
}

std::vector<QrnPm> machinesOfProcess(Store& store, const Text<30>& process)
{
    auto machines = store.rows(QrnPm::byKey(designator::machines));
    // Without the blank test, a blank process would match the rows that have none.
    std::erase_if(machines, [&](const QrnPm& row) { return process.isBlank() || processOf(row) != process; });
    std::ranges::stable_sort(machines, {}, machineNameOf);
    return machines;
}

} // namespace qv
