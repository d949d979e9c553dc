// Making tables and tags, adding and widening columns, packing and copying the file.
#include "platform/store/connection.h"
#include "platform/store/store.h"

#include <QRegularExpression>
#include <algorithm>

namespace qv {
namespace {

using StoredFields = std::vector<Store::StoredField>;

// A field's size lives only in the declared type of its column, and declaredType() reads it back
// from there, so the two must change together. A number of width 8 with 2 decimals becomes
// INTEGER(8,2).
std::string declaration(const FieldType& type)
{
    const auto width = std::to_string(type.width);
    switch (type.kind) {
    case Kind::Text:
        return (type.isMemo() ? "TEXT" : "VARCHAR(" + width + ")") + " NOT NULL DEFAULT ''";
    case Kind::Number:
        return "INTEGER(" + width + "," + std::to_string(type.decimals) + ") NOT NULL DEFAULT 0";
    case Kind::Date:
        return "DATETEXT NOT NULL DEFAULT ''";
    case Kind::Logical:
        return "BOOLEAN NOT NULL DEFAULT 0";
    case Kind::Picture:
        break;
    }
    return "BLOB NOT NULL DEFAULT x''";
}

// The reverse of declaration(). VARCHAR(8) gives a text of width 8. TEXT has no brackets, so both
// captures are empty and its width is 0.
FieldType declaredType(const QString& declared)
{
    static const QRegularExpression sizes(R"(\((\d+)(?:,(\d+))?\))");
    if (declared == "DATETEXT")
        return {Kind::Date, 10};
    if (declared == "BOOLEAN")
        return {Kind::Logical, 1};
    if (declared == "BLOB")
        return {Kind::Picture};
    const auto size = sizes.match(declared);
    return {declared.startsWith("INTEGER") ? Kind::Number : Kind::Text, size.captured(1).toInt(),
            size.captured(2).toInt()};
}

const Store::StoredField* named(const StoredFields& fields, const QString& name)
{
    const auto found = std::ranges::find(fields, name, &Store::StoredField::name);
    return found == fields.end() ? nullptr : &*found;
}

/// The fields of that version, together with all that is stored already.
StoredFields wantedFields(const TableDef& table, int version, const StoredFields& stored)
{
    StoredFields wanted;
    for (const auto& field : table.fields) {
        const auto* present = named(stored, field.name);
        // A field newer than the version is left out, unless the file has it already.
        if (!present && field.history.since > version)
            continue;
        FieldType type = field.type;
        if (field.history.widened > version)
            type.width = field.history.formerWidth;
        // A stored column is never made narrower, since its values might no longer fit. With 10
        // stored and 8 wanted it stays 10, and a memo stays a memo.
        if (present && (present->type.isMemo() || (!type.isMemo() && present->type.width > type.width)))
            type = present->type;
        wanted.push_back({field.name, type});
    }
    // Columns that the definition does not know go to the end. rebuild() copies every stored
    // column by name, so each must exist in the new table too.
    for (const auto& field : stored)
        if (!table.field(field.name))
            wanted.push_back(field);
    return wanted;
}

// Besides making the table, this text is how conform() tells whether two structures differ, so the
// order of the fields counts as well.
std::string columnList(const StoredFields& fields)
{
    std::string list;
    for (const auto& field : fields)
        list += quoted(field.name) + " " + declaration(field.type) + ", ";
    return " (" + list + "RECNO INTEGER PRIMARY KEY AUTOINCREMENT)";
}

// RECNO has to stay the last column, so a changed table is made anew and filled from the old one.
void rebuild(Connection& connection, const QString& table, const StoredFields& stored, const StoredFields& wanted)
{
    std::string kept;
    for (const auto& field : stored)
        kept += quoted(field.name) + ", ";
    kept += "RECNO";
    connection.run("CREATE TABLE REBUILT" + columnList(wanted));
    // Carries the counter over before any row is copied, so that numbers of deleted records are
    // not given out again. If the counter is 120 and the last row left is 100, the next record
    // still gets 121.
    connection.run(
        Sql("INSERT INTO sqlite_sequence SELECT 'REBUILT', seq FROM sqlite_sequence WHERE name = ").bind(table));
    // Columns that are not named here are new, and take the default from their declaration. RECNO
    // is copied, so each row keeps its identity.
    connection.run("INSERT INTO REBUILT (" + kept + ") SELECT " + kept + " FROM " + quoted(table));
    // This deletes the table's indexes as well, which is why conform() builds tags only after a
    // rebuild.
    connection.run("DROP TABLE " + quoted(table));
    connection.run("ALTER TABLE REBUILT RENAME TO " + quoted(table));
}

void buildTag(Connection& connection, const TableDef& table, const TagDef& tag)
{
    // The table's name in front keeps index names apart, as SQLite has one set of them for the
    // whole file. storedTags() cuts it off again.
    const QString name = table.name + '_' + tag.traits.name;
    std::string parts;
    for (const auto& part : tag.parts)
        if (const auto* column = connection.stored(table).column(part.offset))
            parts += (parts.empty() ? "" : ", ") + expression(part.computed, column->name);
    // A descending tag is this index read from its end, so that the newest of equal keys comes first too.
    const std::string making = "CREATE INDEX " + quoted(name) + " ON " + quoted(table.name) + " (" + parts + ")";

    // SQLite keeps the text that made an index, so an equal text means that there is nothing to
    // do. Any change to the wording above makes existing indexes be built again.
    Sql same("SELECT 1 FROM sqlite_schema WHERE sql = ");
    if (Connection::Rows(connection, same.bind(QString::fromStdString(making))).next())
        return;
    connection.run("DROP INDEX IF EXISTS " + quoted(name));
    connection.run(making);
}

} // namespace

// Conforms the table only when it is missing; one that exists is left as it was found.
Store Store::freeTable(const QString& path, const TableDef& table)
{
    Store store(path, CreateIfMissing);
    if (!store.hasTable(table.name))
        store.conform(table);
    return store;
}

// SQLite lists no columns for an unknown table, so an empty list means that there is none.
bool Store::hasTable(const QString& name)
{
    return !storedFields(name).empty();
}

// Gives the columns in stored order, without RECNO, because columnList() adds that itself.
std::vector<Store::StoredField> Store::storedFields(const QString& table)
{
    StoredFields fields;
    Sql sql("SELECT name, type FROM pragma_table_info(");
    for (Connection::Rows rows(*connection_, sql.bind(table) << ") WHERE name <> 'RECNO'"); rows.next();)
        fields.push_back({rows.text(0), declaredType(rows.text(1))});
    return fields;
}

QStringList Store::storedTags(const QString& table)
{
    QStringList tags;
    Sql sql("SELECT name FROM sqlite_schema WHERE type = 'index' AND tbl_name = ");
    for (Connection::Rows rows(*connection_, sql.bind(table) << " ORDER BY name"); rows.next();)
        tags << rows.text(0).mid(table.size() + 1);
    return tags;
}

void Store::conform(const TableDef& table, int version)
{
    write([&] {
        const auto stored = storedFields(table.name);
        const auto wanted = wantedFields(table, version, stored);
        // Has to be read before a rebuild, which loses the indexes.
        const auto tags = storedTags(table.name);
        if (stored.empty())
            connection_->run("CREATE TABLE " + quoted(table.name) + columnList(wanted));
        else if (columnList(stored) != columnList(wanted))
            rebuild(*connection_, table.name, stored, wanted);
        // Must come before the tags, as buildTag() asks the connection which columns are stored.
        connection_->forgetStructure();

        for (const auto& tag : table.tags)
            if (tag.traits.since <= version || tags.contains(tag.traits.name))
                buildTag(*connection_, table, tag);
    });
}

void Store::drop(const QString& table)
{
    write([&] { connection_->run("DROP TABLE IF EXISTS " + quoted(table)); });
    connection_->forgetStructure();
}

void Store::reindex(const QString& table)
{
    write([&] { connection_->run("REINDEX " + quoted(table)); });
}

void Store::pack()
{
    // VACUUM fails inside a transaction, so it is run directly and not through write(), and the
    // check is made here.
    connection_->requireWritable();
    connection_->run("VACUUM");
}

bool Store::isIntact()
{
    try {
        // The argument stops the check at the first problem. A sound file gives the single row
        // "ok".
        Connection::Rows verdict(*connection_, "PRAGMA integrity_check(1)");
        return verdict.next() && verdict.text(0) == "ok";
    } catch (const Busy&) {
        // A busy file says nothing about its condition, so the caller gets to know instead of
        // being told of damage.
        throw;
    } catch (const std::runtime_error&) {
        // Damage can also make the check itself fail, which answers the question just as well.
        return false;
    }
}

void Store::copyTo(const QString& path)
{
    Connection copy(path, true);
    connection_->copyTo(copy);
}

} // namespace qv
