/*
 * Wraps one SQLite database: opens it with settings for a file that several workstations share,
 * turns result codes into exceptions, and runs statements whose text and parameters are gathered
 * together in an Sql. Rows binds the parameters to a cached statement, steps through the results
 * and resets the statement when it is destroyed; run() does the same where the rows do not matter.
 * Values go in through storedForm() and come back through Rows::value(), so those two have to
 * agree. Prepared statements and table descriptions are kept for reuse by the connection.
 */
#include "platform/store/connection.h"

#include "platform/store/store.h"

#include <QRandomGenerator>
#include <algorithm>
#include <sqlite3.h>
#include <thread>

namespace qv {
namespace {

std::string_view bytesOf(sqlite3_value* value)
{
    // The text is asked for before its length, because the call may convert the value and the
    // length must be that of the result. The view lasts no longer than SQLite's own value.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {bytes, size_t(sqlite3_value_bytes(value))};
}

QString textOf(sqlite3_value* value)
{
    return QString::fromUtf8(bytesOf(value));
}

// Nearly all values are short and plain, and so need no allocation.
std::string utf8(const QString& text)
{
    // Starts from one byte for each character; the first character beyond 0x7f drops that attempt
    // and has the whole text converted.
    std::string bytes(text.size(), 0);
    const QChar* next = text.constData();
    for (char& byte : bytes) {
        if (next->unicode() > 0x7f)
            return text.toStdString();
        byte = char(next++->unicode());
    }
    return bytes;
}

// Ours, since not every build of SQLite has one.
void soundex(sqlite3_context* context, int, sqlite3_value** arguments)
{
    constexpr std::string_view sounds = "01230120022455012623010202";
    std::string code;
    char previous = 0;
    for (const char letter : textOf(arguments[0]).toUpper().toLatin1()) {
        if (letter < 'A' || letter > 'Z')
            continue;
        // Robert gives R163: the letter R itself, then 1 for B, 6 for R and 3 for T, while the
        // vowels have 0 and add nothing.
        const char sound = sounds[letter - 'A'];
        if (code.empty())
            code += letter;
        else if (sound != '0' && sound != previous)
            code += sound;
        if (code.size() == 1 || (letter != 'H' && letter != 'W'))
            previous = sound;
    }
    // Pads or cuts to four: Lee gives L000, and a text without letters 0000.
    code.resize(4, '0');
    // The code is a local variable, so SQLite has to take a copy.
    sqlite3_result_text(context, code.c_str(), 4, SQLITE_TRANSIENT);
}

/// A quick way to be rid of most rows of a search, without decoding their text. It can tell only for a plain target.
bool surelyLacks(std::string_view text, std::string_view wanted)
{
    // Setting this bit makes A equal to a, but also @ equal to the backquote. Such a false hit
    // only passes the row on to matches(), which decides.
    constexpr char caseBit = 0x20;
    // Beyond ASCII, capital and small letters can differ in more than one bit, so false is
    // returned, which means only that it cannot tell.
    if (wanted.empty() || std::ranges::any_of(wanted, [](char byte) { return byte & 0x80; }))
        return false;
    return std::ranges::search(text, wanted, [](char a, char b) { return (a | caseBit) == (b | caseBit); }).empty();
}

void textMatches(sqlite3_context* context, int, sqlite3_value** arguments)
{
    constexpr int wantedAt = 2;
    if (surelyLacks(bytesOf(arguments[0]), bytesOf(arguments[wantedAt])))
        return sqlite3_result_int(context, false);
    // While the third argument stays constant through a statement, SQLite can keep its decoded
    // text from row to row, so that it is not decoded each time.
    const auto* kept = static_cast<QString*>(sqlite3_get_auxdata(context, wantedAt));
    const QString wanted = kept ? *kept : textOf(arguments[wantedAt]);
    sqlite3_result_int(context, matches(textOf(arguments[0]), Match(sqlite3_value_int(arguments[1])), wanted));
    // Comes last and hands over a separate copy, since SQLite owns it from here and may delete it
    // at once.
    if (!kept)
        sqlite3_set_auxdata(context, wantedAt, new QString(wanted), [](void* p) { delete static_cast<QString*>(p); });
}

} // namespace

Sql& Sql::operator<<(std::string_view more)
{
    text += more;
    return *this;
}

Sql& Sql::bind(qint64 number)
{
    // The parameter and its question mark are added together, so that the order of the bind calls
    // is the order in which Rows numbers them.
    parameters.emplace_back(number);
    return *this << "?";
}

Sql& Sql::bind(const QString& value)
{
    parameters.emplace_back(utf8(value));
    return *this << "?";
}

Sql& Sql::bind(const FieldType& type, const Value& value)
{
    parameters.push_back(storedForm(type, value));
    return *this << "?";
}

Parameter storedForm(const FieldType& type, const Value& value)
{
    // A mismatch is a mistake in the calling code and not in the user's data, hence no Refusal.
    if (value.kind() != type.kind)
        throw std::logic_error("A value of the wrong kind for its field");
    switch (type.kind) {
    case Kind::Text:
        // Cut to the width first and trimmed after, so that no blanks are left at the cut: with
        // width 3, "ab cd" is stored as "ab". A memo is kept whole.
        return utf8(type.isMemo() ? value.text() : trimRight(value.text().left(type.width)));
    case Kind::Number:
        return value.number().units(type.decimals);
    case Kind::Date:
        return utf8(value.date().key());
    case Kind::Logical:
        return qint64(value.logical());
    case Kind::Picture:
        break;
    }
    return value.picture();
}

std::string quoted(const QString& name)
{
    return '"' + QString(name).replace('"', "\"\"").toStdString() + '"';
}

// The column is put in as it stands, so it must be quoted already.
std::string expression(TagPart::Computed computed, const std::string& column)
{
    switch (computed) {
    case TagPart::YesWhenBlank:
        return "iif(" + column + " = '', 'Y', 'N')";
    case TagPart::Soundex:
        return "soundex(" + column + ")";
    case TagPart::Plain:
        break;
    }
    return column;
}

Connection::Connection(const QString& path, bool create) : path(path)
{
    try {
        // Without the create flag a missing file is refused and not made. NOMUTEX leaves out
        // SQLite's own locking, so only one thread at a time may use the connection.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
        check(sqlite3_open_v2(path.toUtf8().constData(), &database_, flags, nullptr));
        sqlite3_busy_handler(database_, waitForOthers, this);
        sqlite3_db_config(database_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        // With this off, a name in double quotes that matches no column is an error; otherwise
        // SQLite would take it for a text.
        sqlite3_db_config(database_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        // Deterministic allows the functions in an index, and innocuous allows them in the schema
        // although trusted_schema is turned off below.
        constexpr int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
        sqlite3_create_function(database_, "soundex", 1, pure, nullptr, soundex, nullptr, nullptr);
        sqlite3_create_function(database_, "matches", 3, pure, nullptr, textMatches, nullptr, nullptr);
        // The file is usually on a network drive, where only the rollback journal and plain reads are safe.
        check(sqlite3_exec(database_,
                           "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; PRAGMA mmap_size = 0;"
                           "PRAGMA trusted_schema = OFF; PRAGMA cache_size = -16000",
                           nullptr, nullptr, nullptr));
    } catch (...) {
        // The destructor does not run when the constructor throws, and SQLite can hand out a
        // handle even when opening fails.
        sqlite3_close(database_);
        throw;
    }
}

Connection::~Connection()
{
    // The statements go first, since sqlite3_close refuses to close while one is left.
    for (const auto& [text, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(database_);
}

// Short waits of uneven length, so that no workstation keeps missing its turn.
int Connection::waitForOthers(void* connection, int attempt)
{
    auto& self = *static_cast<Connection*>(connection);
    const auto now = std::chrono::steady_clock::now();
    // SQLite counts the attempts of each wait from 0, so the clock starts afresh here. Returning 0
    // once patience runs out makes the call fail as busy, which check() throws as Busy.
    if (attempt == 0)
        self.waitingSince_ = now;
    if (now - self.waitingSince_ >= self.patience)
        return 0;
    std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::system()->bounded(500, 5000)));
    return 1;
}

void Connection::check(int result) const
{
    // The low byte is the basic code and the rest only detail: 266, a failed read, becomes 10,
    // which is SQLITE_IOERR.
    switch (result & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw Busy();
    case SQLITE_FULL:
        throw Refusal("There is no room left on the disk for " + path);
    case SQLITE_READONLY:
    case SQLITE_PERM:
        throw Refusal("Unable to write to " + path);
    case SQLITE_CANTOPEN:
        throw Refusal("Unable to open " + path);
    case SQLITE_IOERR:
        throw Refusal("Unable to read or write " + path + " - check the disk and the network");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        throw Refusal(path + " is damaged, or is not a data file of this program");
    default:
        throw std::runtime_error(sqlite3_errmsg(database_));
    }
}

// The same text gives the same statement, so one Rows must be gone before another with equal text
// is made. A text that fails to prepare is not cached, as check() throws first.
sqlite3_stmt* Connection::prepared(const std::string& text)
{
    if (const auto known = statements_.find(text); known != statements_.end())
        return known->second;
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v3(database_, text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    return statements_[text] = statement;
}

Connection::Rows::Rows(Connection& connection, Sql sql)
    : connection_(connection), sql_(std::move(sql)), statement_(connection.prepared(sql_.text))
{
    int at = 0;
    for (const auto& parameter : sql_.parameters) {
        // SQLite numbers parameters from 1.
        ++at;
        if (const auto* number = std::get_if<qint64>(&parameter)) {
            connection.check(sqlite3_bind_int64(statement_, at, *number));
        } else if (const auto* text = std::get_if<std::string>(&parameter)) {
            // SQLITE_STATIC means that SQLite makes no copy. The bytes stay in place because sql_
            // belongs to this object until the destructor has cleared the bindings.
            connection.check(sqlite3_bind_text(statement_, at, text->c_str(), int(text->size()), SQLITE_STATIC));
        } else {
            const auto& bytes = std::get<QByteArray>(parameter);
            connection.check(sqlite3_bind_blob(statement_, at, bytes.constData(), int(bytes.size()), SQLITE_STATIC));
        }
    }
}

Connection::Rows::~Rows()
{
    // Resetting ends the statement's hold on the database and readies it for its next use from the
    // cache. Its result is ignored, as next() has already reported a failed step.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

bool Connection::Rows::next()
{
    const int result = sqlite3_step(statement_);
    connection_.check(result);
    // Once this has given false, another call would run the statement again from the start.
    return result == SQLITE_ROW;
}

qint64 Connection::Rows::integer(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

QString Connection::Rows::text(int column) const
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    const int length = sqlite3_column_bytes(statement_, column);
    // A stored NULL and an empty text both come back as a null QString.
    return length > 0 ? QString::fromUtf8(bytes, length) : QString();
}

Value Connection::Rows::value(int column, const FieldType& type) const
{
    switch (type.kind) {
    case Kind::Text:
        return text(column);
    case Kind::Number:
        return Decimal::fromUnits(integer(column), type.decimals);
    case Kind::Date:
        return Date::fromKey(text(column));
    case Kind::Logical:
        return integer(column) != 0;
    case Kind::Picture:
        break;
    }
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return Picture(bytes, sqlite3_column_bytes(statement_, column));
}

int Connection::run(Sql sql)
{
    // Steps to the end, since a statement may finish its work only then. The count returned is
    // that of the latest INSERT, UPDATE or DELETE; another kind of statement leaves the earlier
    // count standing.
    for (Rows rows(*this, std::move(sql)); rows.next();) {
    }
    return sqlite3_changes(database_);
}

qint64 Connection::lastRecNo() const
{
    return sqlite3_last_insert_rowid(database_);
}

bool Connection::transactionIsOpen() const
{
    // SQLite itself keeps this state, so a transaction that it rolled back after an error counts
    // as closed too.
    return !sqlite3_get_autocommit(database_);
}

void Connection::requireWritable() const
{
    if (readOnly)
        throw Refusal("Your user rights are View Only - nothing has been changed");
}

void Connection::copyTo(Connection& other)
{
    sqlite3_backup* backup = sqlite3_backup_init(other.database_, "main", database_, "main");
    // SQLite leaves the errors of a backup with the destination, so that is the connection asked,
    // here and below.
    if (!backup)
        other.check(sqlite3_errcode(other.database_));
    const int copied = sqlite3_backup_step(backup, -1);
    // Finishing frees the backup, so it comes before either check can throw. It does not repeat a
    // busy or locked result of the step, which is why both results are checked.
    const int finished = sqlite3_backup_finish(backup);
    other.check(copied);
    other.check(finished);
}

const Connection::Column* Connection::StoredTable::column(std::ptrdiff_t offset) const
{
    for (const auto& column : columns)
        if (column.field->offset == offset)
            return &column;
    return nullptr;
}

// Asks the file itself which columns it has and keeps those that the definition knows, in the
// file's order. The result is cached by the address of the definition, which must therefore stay
// where it is.
const Connection::StoredTable& Connection::stored(const TableDef& table)
{
    if (const auto known = tables_.find(&table); known != tables_.end())
        return known->second;

    StoredTable found{quoted(table.name)};
    for (Rows rows(*this, Sql("SELECT name FROM pragma_table_info(").bind(table.name) << ")"); rows.next();)
        if (const FieldDef* field = table.field(rows.text(0)))
            found.columns.push_back({field, quoted(field->name)});
    // A missing table gives no rows rather than an error, so it shows only here.
    if (found.columns.empty())
        throw Refusal("The table " + table.name + " is missing from " + path);
    std::string names, values;
    for (const auto& column : found.columns) {
        names += column.name + ", ";
        values += "?, ";
    }
    // Columns A and B give the names "A", "B", RECNO and the values ?, ?, NULL, so parameters must
    // be bound in the order of columns. lastRecNo() gives the row number that SQLite chose.
    found.inserting = "INSERT INTO " + found.name + " (" + names + "RECNO) VALUES (" + values + "NULL)";
    return tables_[&table] = std::move(found);
}

} // namespace qv
