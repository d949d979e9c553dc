// Transactions, and the statements that read and write rows.
#include "platform/store/store.h"

#include "platform/store/connection.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace qv {
namespace {

// Counts open transaction levels on this thread across stores, whereas a connection's own depth
// covers one file; inTransaction raises it and a scoped rollback lowers it again.
thread_local int openTransactions = 0;

/// Turns a selection into the clauses of a statement.
class Query {
public:
    // Both arguments are kept by reference, so the selection and the cached table structure must
    // outlive the query. Tag parts whose column the file lacks are left out, so parts_ can be
    // shorter than the tag.
    Query(Connection& connection, const Selection& range) : range_(range), table_(connection.stored(*range.table))
    {
        if (range.tag)
            for (const auto& part : range.tag->parts)
                if (const auto* column = table_.column(part.offset))
                    parts_.push_back({column, part.computed});
        // Later code indexes parts_ without checking. With three parts and a key of two, a `from`
        // of one value passes (3), while one of two values (4) throws here instead of reading past
        // the end.
        if (range.key.size() + std::max({range.from.size(), range.to.size(), size_t(range.beginning.has_value())}) >
            parts_.size())
            throw std::logic_error("A key with more parts than its tag, on " + table_.name);
        // Two reversals cancel out: a descending tag read backwards comes out ascending.
        descending_ = range.backwards != (range.tag && range.tag->traits.descending);
    }

    // Tag columns are read even when `only` omits them, because addPlace takes their values from
    // the last row to find where the next batch starts.
    std::vector<const Connection::Column*> columnsRead() const
    {
        std::vector<const Connection::Column*> read;
        for (const auto& column : table_.columns)
            if (range_.only.empty() || std::ranges::count(range_.only, column.field->offset) ||
                std::ranges::count(parts_, &column, &Part::column))
                read.push_back(&column);
        return read;
    }

    void addSource(Sql& sql, const Store::Place& place) const
    {
        // The constant condition lets whatever follows start with AND. Parameters are positional,
        // so clauses and their values must be appended in the same order.
        sql << " FROM " << table_.name << " WHERE 1";
        // Ahead of the bounds, since SQLite seeks by the first of two like terms.
        if (place.row)
            addPlace(sql, place);
        for (size_t at = 0; at < range_.key.size(); ++at)
            addComparison(sql, at, " = ", {range_.key[at]});
        const size_t next = range_.key.size();
        // Bounds follow the tag's own direction and ignore `backwards`. On a descending tag, from
        // 9 to 5 becomes <= 9 and >= 5.
        const bool turned = range_.tag && range_.tag->traits.descending;
        addComparison(sql, next, turned ? " <= " : " >= ", range_.from);
        addComparison(sql, next, turned ? " >= " : " <= ", range_.to);
        if (range_.beginning)
            addBeginning(sql, parts_[next].sql(), *range_.beginning);
        for (const auto& condition : range_.conditions)
            addCondition(sql, condition);
    }

    // Parts fixed by the key are equal in all the rows found, so they are not sorted on. RECNO
    // breaks ties, giving the total order that addPlace needs; both must use the same parts in the
    // same direction.
    void addOrder(Sql& sql) const
    {
        const char* direction = descending_ ? " DESC" : "";
        sql << " ORDER BY ";
        for (size_t at = range_.key.size(); at < parts_.size(); ++at)
            sql << parts_[at].sql() << direction << ", ";
        sql << "RECNO" << direction;
    }

private:
    struct Part {
        const Connection::Column* column;
        TagPart::Computed computed;

        std::string sql() const { return expression(computed, column->name); }
    };

    // Compares row values from left to right: (a, b) >= (5, 2) accepts (5, 3) and (6, 0) but not
    // (5, 1). An empty key adds nothing, which leaves that side unbounded.
    void addComparison(Sql& sql, size_t first, const char* comparison, const Key& key) const
    {
        if (key.empty())
            return;
        sql << " AND (";
        for (size_t at = 0; at < key.size(); ++at)
            sql << (at ? ", " : "") << parts_[first + at].sql();
        sql << ")" << comparison << "(";
        // A computed part is compared by its result, so its key value is bound with a default type
        // and not with the column's.
        for (size_t at = 0; at < key.size(); ++at) {
            const Part& part = parts_[first + at];
            (sql << (at ? ", " : "")).bind(part.computed ? FieldType() : part.column->field->type, key[at]);
        }
        sql << ")";
    }

    // Resumes by value, not by looking the row up, so a deleted row still marks its place. After a
    // row with 7, 'B' and RECNO 40, an ascending range continues with (part, part, RECNO) > (7,
    // 'B', 40).
    void addPlace(Sql& sql, const Store::Place& place) const
    {
        // Placeholders are gathered apart because the column list is written first. The parameters
        // can be pushed at once, since that list holds none of its own.
        std::string values;
        sql << " AND (";
        for (size_t at = range_.key.size(); at < parts_.size(); ++at) {
            const FieldDef& field = *parts_[at].column->field;
            sql << parts_[at].sql() << ", ";
            values += expression(parts_[at].computed, "?") + ", ";
            sql.parameters.push_back(storedForm(field.type, field.of(*place.row)));
        }
        sql << "RECNO) " << (descending_ ? "<" : ">") << (place.inclusive ? "=" : "") << " (" << values;
        sql.bind(place.row->recNo) << ")";
    }

    // Stored text has no trailing blanks, but is compared as if it had.
    static void addBeginning(Sql& sql, const std::string& part, const QString& beginning)
    {
        (sql << " AND " << part << " >= ").bind(trimRight(beginning));
        (sql << " AND " << part << " < ").bind(beginning + QString::fromUcs4(U"\U0010FFFF"));
    }

    void addCondition(Sql& sql, const Selection::Condition& condition) const
    {
        // Indexed by the value of Is, so the entries must stay in the order of its enumerators.
        static constexpr const char* comparisons[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
        const FieldDef& field = range_.table->fieldAt(condition.offset);
        if (const auto* where = std::get_if<Match>(&condition.test)) {
            (sql << " AND matches(" << quoted(field.name) << ", ").bind(qint64(*where)) << ", ";
            sql.bind(condition.value.text()) << ")";
        } else {
            // The plus sign keeps SQLite on the range's own tag.
            sql << " AND +" << quoted(field.name) << comparisons[int(std::get<Is>(condition.test))];
            sql.bind(field.type, condition.value);
        }
    }

    const Selection& range_;
    const Connection::StoredTable& table_;
    std::vector<Part> parts_;
    bool descending_;
};

// RECNO is column 0 and the given columns follow from 1; fill reads by these positions and must
// get the same list.
Sql selecting(const std::vector<const Connection::Column*>& columns)
{
    Sql sql("SELECT RECNO");
    for (const auto* column : columns)
        sql << ", " << column->name;
    return sql;
}

// Fields outside `columns` keep what the record already held.
void fill(Record& row, const Connection::Rows& found, const std::vector<const Connection::Column*>& columns)
{
    int at = 0;
    row.recNo = found.integer(at);
    for (const auto* column : columns)
        column->field->in(row).set(found.value(++at, column->field->type));
}

// Applied to values about to be written by insert and save; keys and conditions go through
// storedForm or bind without this limit.
Parameter checkedForm(const FieldDef& field, const Value& value)
{
    if (field.type.kind == Kind::Number && !value.number().fits(field.type.width, field.type.decimals))
        throw Refusal("The figure " + value.shown() + " is too large to be stored (" + field.name + ")");
    return storedForm(field.type, value);
}

} // namespace

Store::Store(const QString& path, Opening opening)
    : connection_(std::make_unique<Connection>(path, opening == CreateIfMissing))
{
}

// Defined here, where Connection is a complete type, because unique_ptr cannot destroy the
// forward-declared one in the header.
Store::Store(Store&&) noexcept = default;
Store& Store::operator=(Store&&) noexcept = default;
Store::~Store() = default;

const QString& Store::path() const
{
    return connection_->path;
}

void Store::setReadOnly(bool readOnly)
{
    connection_->readOnly = readOnly;
}

bool Store::isReadOnly() const
{
    return connection_->readOnly;
}

void Store::setPatience(std::chrono::milliseconds patience)
{
    connection_->patience = patience;
}

bool Store::inAnyTransaction()
{
    return openTransactions > 0;
}

// The outermost call opens a real transaction, a nested write opens a savepoint, and a nested read
// just joins what is open.
void Store::inTransaction(bool writing, const std::function<void()>& work)
{
    Connection& connection = *connection_;
    if (writing)
        connection.requireWritable();
    const bool nested = connection.depth > 0;
    // SQLite may be unable to turn a read transaction into a write one once another connection has
    // written. A write within a read within a write is accepted, as the inner read leaves
    // `writing` set.
    if (nested && writing && !connection.writing)
        throw std::logic_error("A write inside a read transaction");
    // After some failures SQLite rolls everything back; what follows must not be stored on its own.
    if (nested && !connection.transactionIsOpen())
        throw Refusal("Unable to finish writing to " + path() + " - nothing has been changed");
    if (nested && !writing)
        return work();

    // IMMEDIATE takes the write lock before the work starts, so waiting for others happens here.
    // Being outside the try, a failed BEGIN triggers no rollback. Savepoints can share a name
    // because SQLite picks the most recent one.
    connection.run(nested ? "SAVEPOINT inner" : writing ? "BEGIN IMMEDIATE" : "BEGIN");
    const QScopedValueRollback depth(connection.depth, connection.depth + 1);
    const QScopedValueRollback mode(connection.writing, writing);
    const QScopedValueRollback counted(openTransactions, openTransactions + 1);
    try {
        work();
        // The work may have caught a statement's failure and returned normally, although SQLite
        // had already rolled everything back.
        if (!connection.transactionIsOpen())
            throw Refusal("Unable to finish writing to " + path() + " - nothing has been changed");
        connection.run(nested ? "RELEASE inner" : "COMMIT");
    } catch (...) {
        // The undone work may have changed tables, so the cached structure could be out of date.
        // References from stored() do not survive this.
        connection.forgetStructure();
        if (connection.transactionIsOpen()) {
            // ROLLBACK TO undoes the changes but leaves the savepoint on the stack, hence the
            // RELEASE after it.
            connection.run(nested ? "ROLLBACK TO inner" : "ROLLBACK");
            if (nested)
                connection.run("RELEASE inner");
        }
        throw;
    }
}

namespace {

/// One statement is all or nothing by itself, so inside a write it needs no savepoint.
int runWriting(Store& store, Connection& connection, Sql sql)
{
    // Otherwise write() makes a transaction, or throws when the caller is inside a read.
    if (connection.writing && connection.transactionIsOpen())
        return connection.run(std::move(sql));
    return store.write([&] { return connection.run(std::move(sql)); });
}

} // namespace

// Other refusals, such as a figure too large, also give false, with the work undone; a logic_error
// still reaches the caller.
bool Store::tryWrite(const std::function<void()>& work)
{
    const QScopedValueRollback patience(connection_->patience, std::chrono::milliseconds(0));
    try {
        write(work);
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

void Store::fetch(const Selection& range, const Place& place, int limit, const std::function<Record&()>& next)
{
    const Query query(*connection_, range);
    const auto columns = query.columnsRead();
    Sql sql = selecting(columns);
    query.addSource(sql, place);
    query.addOrder(sql);
    ((sql << " LIMIT ").bind(limit) << " OFFSET ").bind(place.skipped);
    for (Connection::Rows found(*connection_, std::move(sql)); found.next();)
        fill(next(), found, columns);
}

bool Store::fetchOne(const TableDef& table, qint64 recNo, Record& row)
{
    const Selection all{&table};
    const Query query(*connection_, all);
    const auto columns = query.columnsRead();
    Sql sql = selecting(columns);
    query.addSource(sql, {});
    Connection::Rows found(*connection_, (sql << " AND RECNO = ").bind(recNo));
    if (!found.next())
        return false;
    fill(row, found, columns);
    return true;
}

// The limit sits in the inner SELECT so that counting can stop early: any() passes 1 and gets 0 or
// 1 however long the range is.
qint64 Store::count(const Selection& range, const Place& place, int limit)
{
    Sql sql("SELECT count(*) FROM (SELECT 1");
    Query(*connection_, range).addSource(sql, place);
    Connection::Rows found(*connection_, (sql << " LIMIT ").bind(limit) << ")");
    found.next();
    return found.integer(0);
}

qint64 Store::insert(const TableDef& table, const Record& row)
{
    const auto& stored = connection_->stored(table);
    Sql sql(stored.inserting);
    // Values must follow the order of stored.columns, which is that of the placeholders in
    // `inserting`.
    sql.parameters.reserve(stored.columns.size());
    for (const auto& column : stored.columns)
        sql.parameters.push_back(checkedForm(*column.field, column.field->of(row)));
    runWriting(*this, *connection_, std::move(sql));
    return connection_->lastRecNo();
}

// Unchanged fields stay out of the UPDATE, so another workstation's edits to them survive. For a
// field changed on both sides, the later save wins.
void Store::save(const TableDef& table, const Record& original, const Record& edited)
{
    const auto& stored = connection_->stored(table);
    Sql sql("UPDATE " + stored.name + " SET ");
    for (const auto& column : stored.columns) {
        if (const Value value = column.field->of(edited); value != column.field->of(original)) {
            sql << (sql.parameters.empty() ? "" : ", ") << column.name << " = ?";
            sql.parameters.push_back(checkedForm(*column.field, value));
        }
    }
    // With nothing to change there is no UPDATE to count rows, so a SELECT finds out whether the
    // row still exists.
    bool there;
    if (sql.parameters.empty())
        there =
            Connection::Rows(*connection_, Sql("SELECT 1 FROM " + stored.name + " WHERE RECNO = ").bind(original.recNo))
                .next();
    else
        there = runWriting(*this, *connection_, (sql << " WHERE RECNO = ").bind(original.recNo)) > 0;
    if (!there)
        throw Vanished();
}

// Deleting a row that is already gone is no error, unlike in save.
void Store::erase(const TableDef& table, qint64 recNo)
{
    runWriting(*this, *connection_,
               Sql("DELETE FROM " + connection_->stored(table).name + " WHERE RECNO = ").bind(recNo));
}

// A selection without key, bounds or conditions empties the table.
int Store::eraseAll(const Selection& range)
{
    Sql sql("DELETE");
    Query(*connection_, range).addSource(sql, {});
    return runWriting(*this, *connection_, std::move(sql));
}

} // namespace qv
