/*
 * Builds a table's field list from a sample record: add() measures how far each member lies from
 * the sample's start, and valuesOf() uses that distance to read the same member of a given row.
 */
#include "platform/store/table.h"

#include <algorithm>
#include <stdexcept>

namespace qv {

void TableDef::add(const char* member, const Record& sample, FieldRef field, FieldHistory history)
{
    QString storedName = QString(member).toUpper();
    if (storedName.endsWith('_'))
        storedName.chop(1);
    const auto offset = static_cast<const char*>(field.address()) - reinterpret_cast<const char*>(&sample);
    fields.push_back({storedName, field.type(), history, offset});
}

// An offset without a field is a mistake in the program, so it throws. field() returns null
// instead, as wantedFields() asks it about columns that the definition may not have.
const FieldDef& TableDef::fieldAt(std::ptrdiff_t offset) const
{
    const auto found = std::ranges::find(fields, offset, &FieldDef::offset);
    if (found == fields.end())
        throw std::logic_error("A member that is no field of " + name.toStdString());
    return *found;
}

const FieldDef* TableDef::field(const QString& fieldName) const
{
    const auto found = std::ranges::find(fields, fieldName, &FieldDef::name);
    return found == fields.end() ? nullptr : &*found;
}

NamedValues TableDef::valuesOf(const Record& row) const
{
    NamedValues values;
    values.reserve(qsizetype(fields.size()));
    for (const auto& field : fields)
        values.insert(field.name, field.of(row));
    return values;
}

} // namespace qv
