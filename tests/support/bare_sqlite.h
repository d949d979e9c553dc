// Looks at a store's file with SQLite alone, as another program would.
#pragma once

#include <QStringList>
#include <sqlite3.h>
#include <stdexcept>

namespace qv {

class BareSqlite {
public:
    explicit BareSqlite(const QString& path) { sqlite3_open(qUtf8Printable(path), &database_); }
    ~BareSqlite() { sqlite3_close(database_); }
    BareSqlite(const BareSqlite&) = delete;

    /// The rows that the statements give, with "|" between the columns.
    QStringList run(const QString& sql)
    {
        QStringList rows;
        const auto addRow = [](void* found, int count, char** values, char**) {
            *static_cast<QStringList*>(found) << QStringList(values, values + count).join('|');
            return 0;
        };
        if (sqlite3_exec(database_, qUtf8Printable(sql), addRow, &rows, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(database_));
        return rows;
    }

private:
    sqlite3* database_ = nullptr;
};

} // namespace qv
