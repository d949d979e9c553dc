// The store's link to SQLite: statements, bound values, and failures turned into refusals. Private to the store.
#pragma once

#include "platform/store/table.h"

#include <chrono>
#include <map>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace qv {

/// A value in the form in which it is stored: an integer, UTF-8 text or bytes.
using Parameter = std::variant<qint64, std::string, QByteArray>;
Parameter storedForm(const FieldType& type, const Value& value);

/// A statement's text with its parameters.
struct Sql {
    std::string text;
    std::vector<Parameter> parameters;

    Sql(std::string text = {}) : text(std::move(text)) {}
    Sql(const char* text) : text(text) {}
    Sql& operator<<(std::string_view more);
    /// Each adds a "?" and its parameter.
    Sql& bind(qint64 number);
    Sql& bind(const QString& text);
    Sql& bind(const FieldType& type, const Value& value);
};

/// A table or column name as it stands in a statement.
std::string quoted(const QString& name);
/// A tag's part as an expression: of its column, or of the parameter that follows when `column` is "?".
std::string expression(TagPart::Computed computed, const std::string& column);

class Connection {
public:
    Connection(const QString& path, bool create);
    ~Connection();
    Connection(const Connection&) = delete;

    /// A running statement, which is reset when it goes out of scope.
    class Rows {
    public:
        Rows(Connection& connection, Sql sql);
        ~Rows();
        Rows(const Rows&) = delete;

        bool next();
        qint64 integer(int column) const;
        QString text(int column) const;
        Value value(int column, const FieldType& type) const;

    private:
        Connection& connection_;
        Sql sql_;
        sqlite3_stmt* statement_;
    };

    /// Runs a statement to its end, and says how many rows it changed.
    int run(Sql sql);
    qint64 lastRecNo() const;
    bool transactionIsOpen() const;
    void requireWritable() const;
    void copyTo(Connection& other);

    struct Column {
        const FieldDef* field;
        std::string name;
    };
    struct StoredTable {
        std::string name;
        std::vector<Column> columns;
        std::string inserting; ///< the statement that adds a row, with a parameter for each column

        const Column* column(std::ptrdiff_t offset) const;
    };
    /// Those of a table's fields that the file has. Refused when the file lacks the table.
    const StoredTable& stored(const TableDef& table);
    void forgetStructure() { tables_.clear(); }

    const QString path;
    std::chrono::milliseconds patience{15000};
    bool readOnly = false;
    int depth = 0;
    bool writing = false;

private:
    sqlite3_stmt* prepared(const std::string& text);
    void check(int result) const;
    static int waitForOthers(void* connection, int attempt);

    sqlite3* database_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    std::map<const TableDef*, StoredTable> tables_;
    std::chrono::steady_clock::time_point waitingSince_;
};

} // namespace qv
