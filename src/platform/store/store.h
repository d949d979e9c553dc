// One file of tables: reading by tag, writing in transactions, and changing its structure.
#pragma once

#include "platform/store/table.h"
#include "platform/values/refusal.h"

#include <chrono>
#include <functional>
#include <limits>
#include <memory>

namespace qv {

class Connection;

/// The row has been deleted since it was read.
struct Vanished : Refusal {
    Vanished() : Refusal("That record no longer exists - it may have been deleted at another workstation") {}
};

/// Another workstation kept the file to itself for longer than a fair wait.
struct Busy : Refusal {
    Busy() : Refusal("The data is busy at another workstation - please try again") {}
};

class Store {
public:
    enum Opening { Existing, CreateIfMissing };
    static constexpr int latestVersion = std::numeric_limits<int>::max();

    /// Refuses a file that is missing or is no store.
    explicit Store(const QString& path, Opening opening = Existing);
    Store(Store&&) noexcept;
    Store& operator=(Store&&) noexcept;
    ~Store();

    /// A free table: a file of its own, made empty when it is missing.
    template <class R> static Store freeTable(const QString& path) { return freeTable(path, R::table()); }
    static Store freeTable(const QString& path, const TableDef& table);

    const QString& path() const;
    /// While set, every write is refused.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    /// How long to wait for another workstation before refusing.
    void setPatience(std::chrono::milliseconds patience);

    // Transactions. They nest, and must be short: no prompt, form or event pumping inside one.
    // A single call that is in none makes its own.

    /// All of the work is stored, or (when it throws) none. Gives the work's result.
    template <class Work> auto write(Work&& work) { return transact(true, work); }
    /// The work sees one state of the data, and its look-ups are quicker.
    template <class Work> auto read(Work&& work) { return transact(false, work); }
    /// For a write that can as well be done another time: false, at once, when the store is busy or read-only.
    bool tryWrite(const std::function<void()>& work);
    /// Whether this thread is inside a transaction of any store.
    static bool inAnyTransaction();

    // Reading.

    template <class R> std::vector<R> rows(const Range<R>& range, int limit = -1) { return page(range, {}, limit); }
    template <class R> std::optional<R> first(const Range<R>& range)
    {
        std::optional<R> row;
        fetch(range, {}, 1, [&]() -> Record& { return row.emplace(); });
        return row;
    }
    template <class R> std::optional<R> last(const Range<R>& range) { return first(range.reversed()); }
    /// The first row, or a blank one.
    template <class R> R get(const Range<R>& range) { return first(range).value_or(R()); }
    /// The first row; Vanished when there is none.
    template <class R> R require(const Range<R>& range) { return orVanished(first(range)); }
    bool any(const Selection& range) { return count(range, {}, 1) > 0; }
    qint64 count(const Selection& range) { return count(range, {}, -1); }

    /// The same three by the table's first tag: store.find<QrnItem>(job, itemNo).
    template <class R> std::optional<R> find(const auto&... key) { return first(Tag<R>{0}(key...)); }
    template <class R> R get(const auto& part, const auto&... rest) { return get(Tag<R>{0}(part, rest...)); }
    template <class R> R require(const auto& part, const auto&... rest) { return require(Tag<R>{0}(part, rest...)); }

    /// The row as it stands now.
    template <class R> std::optional<R> reread(const R& row)
    {
        R fresh;
        return fetchOne(R::table(), row.recNo, fresh) ? std::optional(std::move(fresh)) : std::nullopt;
    }

    /// Visits a long range in short batches, each one read transaction, so that other workstations can save.
    /// `visit` may return false to stop. So may `between`, which runs outside the batches and may show progress.
    template <class R, class Visit>
    void each(const Range<R>& range, Visit&& visit, const std::function<bool()>& between = {})
    {
        std::optional<R> reached;
        const auto visitBatch = [&] {
            auto batch = page(range, {reached ? &*reached : nullptr}, batchSize);
            for (const R& row : batch) {
                if constexpr (std::is_void_v<decltype(visit(row))>)
                    visit(row);
                else if (!visit(row))
                    return false;
            }
            if (std::ssize(batch) < batchSize)
                return false;
            reached = std::move(batch.back());
            return true;
        };
        while (read(visitBatch) && (!between || between())) {
        }
    }

    /// A place in a range's order: just after a row (which need not exist any more), or at it.
    struct Place {
        const Record* row = nullptr; ///< none for the start
        bool inclusive = false;
        qint64 skipped = 0;
    };
    template <class R> std::vector<R> page(const Range<R>& range, const Place& place, int limit)
    {
        std::vector<R> found;
        fetch(range, place, limit, [&]() -> Record& { return found.emplace_back(); });
        return found;
    }
    /// Fills the blank record that `next` gives for each row. A negative limit is none.
    void fetch(const Selection& range, const Place& place, int limit, const std::function<Record&()>& next);
    qint64 count(const Selection& range, const Place& place, int limit);

    // Writing. A number too wide for its field is refused.

    /// Adds the row and gives it with its new identity.
    template <class R> R insert(R row)
    {
        row.recNo = insert(R::table(), row);
        return row;
    }
    /// Changes the row as it stands now, and gives the result; Vanished when it is gone.
    template <class R, class Change> R update(const R& row, Change&& change)
    {
        return write([&] { return changed(orVanished(reread(row)), change); });
    }
    /// Writes only the fields in which `edited` differs from `original`; Vanished when the row is gone.
    template <class R> void save(const R& original, const R& edited) { save(R::table(), original, edited); }
    /// Changes each row of the range, and says how many there were.
    template <class R, class Change> int updateAll(const Range<R>& range, Change&& change)
    {
        return write([&] {
            const auto found = rows(range);
            for (const R& row : found)
                changed(row, change);
            return int(found.size());
        });
    }
    template <std::derived_from<Record> R> void erase(const R& row) { erase(R::table(), row.recNo); }
    int eraseAll(const Selection& range);

    qint64 insert(const TableDef& table, const Record& row);
    void save(const TableDef& table, const Record& original, const Record& edited);

    // Structure. Fields that the stored table does not have yet read as blank and are not written.

    struct StoredField {
        QString name;
        FieldType type;
    };
    bool hasTable(const QString& name);
    /// In stored order; none when the table is missing.
    std::vector<StoredField> storedFields(const QString& table);
    QStringList storedTags(const QString& table);
    /// Makes the table as it was at that version, or adds and widens what it lacks of that form; then builds the
    /// tags of that version that are missing or out of date. Nothing is ever taken away.
    void conform(const TableDef& table, int version = latestVersion);
    void drop(const QString& table);
    /// Builds the table's tags again from its rows.
    void reindex(const QString& table);
    /// Writes the file anew, which gives back the space of deleted rows.
    void pack();
    bool isIntact();
    /// A consistent copy of the whole file, replacing any store at `path`.
    void copyTo(const QString& path);

private:
    static constexpr int batchSize = 500;

    template <class Work> auto transact(bool writing, Work& work)
    {
        if constexpr (std::is_void_v<decltype(work())>) {
            inTransaction(writing, std::ref(work));
        } else {
            std::optional<decltype(work())> result;
            inTransaction(writing, [&] { result.emplace(work()); });
            return std::move(*result);
        }
    }
    template <class R> static R orVanished(std::optional<R> row)
    {
        if (!row)
            throw Vanished();
        return std::move(*row);
    }
    template <class R, class Change> R changed(const R& original, Change& change)
    {
        R edited = original;
        change(edited);
        save(original, edited);
        return edited;
    }
    void inTransaction(bool writing, const std::function<void()>& work);
    bool fetchOne(const TableDef& table, qint64 recNo, Record& row);
    void erase(const TableDef& table, qint64 recNo);

    std::unique_ptr<Connection> connection_;
};

} // namespace qv
