/*
 * Moves settings between a Settings object and the rows of the parameter table by way of bindings,
 * which the two setting lists expand into. Loading, saving and values() walk those bindings, so a
 * setting declared in a list needs no code of its own here. A binding points into the Settings
 * object it was made from, which must therefore outlive it. Values are converted on the way in and
 * out where the field's kind differs from the member's.
 */
#include "library/settings.h"

#include "library/lookups/parameters.h"

namespace qv {
namespace {

/// Where a setting is stored, and the variable that holds it.
struct Binding {
    const char* name;
    const char* row;
    FieldRef (*fieldOf)(QrnPm& row);
    FieldRef variable;
    bool isSpaced;
};

// The lambda captures nothing, so it converts to a plain function pointer and finds the field in
// whichever row it is given. The enclosing function must call its parameter `settings`.
#define QV_BINDING(Type, member, row, field, initial)                                                                  \
    {#member, row, [](QrnPm& stored) { return FieldRef(stored.field); }, settings.member,                              \
     std::same_as<Type, SpacedCaption>},

std::vector<Binding> editedBindings(Settings& settings)
{
    return {EDITED_SETTINGS(QV_BINDING)};
}

/// The date format comes before any date, which is read in it.
std::vector<Binding> allBindings(Settings& settings)
{
    return {OTHER_SETTINGS(QV_BINDING) EDITED_SETTINGS(QV_BINDING)};
}

/// Dates and the accounts version are stored as text.
Value decoded(const Value& stored, Kind wanted, DateOrder order)
{
    if (stored.kind() == wanted)
        return stored;
    if (wanted == Kind::Date)
        return Date::parse(stored.text(), order).value_or(Date());
    return Decimal::leading(stored.text());
}

Value encoded(const Value& value, Kind wanted, DateOrder order)
{
    if (value.kind() == wanted)
        return value;
    if (value.kind() == Kind::Date)
        return value.date().shown(order);
    return value.number().shown(10, 0);
}

void load(const Binding& binding, QrnPm row, DateOrder order)
{
    const Value value = decoded(binding.fieldOf(row).get(), binding.variable.type().kind, order);
    const bool isEmpty = binding.isSpaced ? isBlank(value.text().remove('^')) : value.isBlank();
    // An empty text leaves the default standing, but a logical is set even when false: a stored
    // false must be able to override simplePlan, whose default is true.
    if (value.kind() == Kind::Logical || !isEmpty)
        binding.variable.set(value);
}

void put(const Binding& binding, QrnPm& row, DateOrder order)
{
    const FieldRef field = binding.fieldOf(row);
    field.set(encoded(binding.variable.get(), field.type().kind, order));
}

/// A row that is added for one of its settings must not change the others from their defaults.
void addMissingRow(Store& store, const char* code)
{
    if (store.any(QrnPm::byKey(designator::settings, code)))
        return;
    Settings defaults;
    // If saving milestoneResources adds row "SP", an unset flag there would load as false and
    // override simplePlan's default of true. Texts need no such help, since load() keeps the
    // default for a blank.
    changeParameter(store, designator::settings, code, [&](QrnPm& row) {
        for (const Binding& binding : allBindings(defaults))
            if (row.code == binding.row && binding.variable.type().kind == Kind::Logical)
                put(binding, row, defaults.dateOrder());
    });
}

} // namespace

Date Settings::yearEnd(Date today) const
{
    const int month = yearEndMonth.str().toInt();
    const Date first(today.month() > month ? today.year() : today.year() - 1, month, 1);
    // With month "09", 15 October 2024 gives 30 September 2024, and 15 September 2024 gives 30
    // September 2023. In February the month's own last day is the earlier of the two.
    return std::min(first + 29, first.plusMonths(1) - 1);
}

NamedValues Settings::values() const
{
    Settings settings = *this;
    NamedValues named;
    for (const Binding& binding : allBindings(settings)) {
        const Value value = binding.variable.get();
        named[QString(binding.name).toUpper()] = binding.isSpaced ? SpacedCaption(value.text()).shown() : value;
    }
    return named;
}

Settings loadSettings(Store& store)
{
    const auto rows = store.rows(QrnPm::byKey(designator::settings));
    Settings settings;
    for (const Binding& binding : allBindings(settings)) {
        const auto row = std::ranges::find_if(rows, [&](const QrnPm& row) { return row.code == binding.row; });
        // The date order is asked for afresh each time, because the first binding loaded is
        // dateFormat and the dates after it depend on it.
        if (row != rows.end())
            load(binding, *row, settings.dateOrder());
    }
    return settings;
}

void saveEditedSettings(Store& store, Settings settings)
{
    store.write([&] {
        for (const Binding& binding : editedBindings(settings))
            changeParameter(store, designator::settings, binding.row, [&](QrnPm& row) {
                put(binding, row, settings.dateOrder());
                // A long caption also gives the row its description.
                if (binding.fieldOf(row).address() == &row.paramText1)
                    row.descrip = row.paramText1;
            });
    });
}

void saveSetting(Store& store, Settings& settings, const FieldRef& member)
{
    for (const Binding& binding : allBindings(settings)) {
        // Members are told apart by address, so `member` must refer into this same `settings`, not
        // into a copy.
        if (binding.variable.address() != member.address())
            continue;
        addMissingRow(store, binding.row);
        changeParameter(store, designator::settings, binding.row,
                        [&](QrnPm& row) { put(binding, row, settings.dateOrder()); });
    }
}

} // namespace qv
