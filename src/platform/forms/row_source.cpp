/*
 * Gives a grid its rows as copies, either from a range of a table in the store or from a vector
 * reached through functions. Both sources answer the same Walk: a row to start from or an end, a
 * direction, whether the starting row counts, and how many rows to skip. The copies are held as
 * shared_ptr<void>, and only the source that made them knows their type. For a table, update must
 * run before anything else, since it fetches the selection that the other methods work on.
 */
#include "platform/forms/row_source.h"

#include <algorithm>

namespace qv::ui {
namespace {

const Record& recordOf(const GridRow& row)
{
    // Right only for rows of TableSource, whose data was a shared_ptr<Record> before it became
    // void. A pointer to a derived type stored directly would not be sure to survive this cast.
    return *static_cast<const Record*>(row.data.get());
}

class TableSource : public RowSource {
public:
    TableSource(Store& store, std::function<Selection()> range,
                std::function<std::shared_ptr<Record>(const Record*)> make)
        : store_(store), wanted_(std::move(range)), make_(std::move(make))
    {
    }

    bool update() override
    {
        // The first call has no table to compare with and reports no change. Later calls compare
        // only the keys, but the new selection is kept in either case.
        const Selection before = std::exchange(range_, wanted_());
        return before.table && before.key != range_.key;
    }
    void reading(const std::function<void()>& work) override { store_.read(work); }

    std::vector<GridRow> rows(const Walk& walk, int limit) override
    {
        std::vector<GridRow> found;
        // For each record found the store asks for an empty one to fill. The row keeps it alive
        // through its shared pointer.
        store_.fetch(rangeOf(walk), placeOf(walk), limit, [&]() -> Record& {
            const auto record = make_(nullptr);
            found.push_back({record});
            return *record;
        });
        // Only now, because the records were still empty when their rows were made.
        for (auto& row : found)
            row.id = recordOf(row).recNo;
        return found;
    }
    qint64 count(const Walk& walk, int limit) override { return store_.count(rangeOf(walk), placeOf(walk), limit); }

    std::optional<GridRow> reread(const GridRow& row) override
    {
        std::optional<GridRow> fresh;
        // Looks in the whole table rather than the range, starting at the row itself and taking
        // one record.
        store_.fetch(Selection{range_.table}, {&recordOf(row), true}, 1, [&]() -> Record& {
            const auto record = make_(nullptr);
            fresh = {record, row.id};
            return *record;
        });
        // Another record number means that the search landed on a neighbour, so the row itself is
        // gone.
        return fresh && recordOf(*fresh).recNo == row.id ? fresh : std::nullopt;
    }
    GridRow copy(const GridRow& row) override { return {make_(&recordOf(row)), row.id}; }
    bool same(const GridRow& a, const GridRow& b) const override
    {
        // Compares field by field, so a row with the same number but changed contents is not the
        // same.
        return a.id == b.id && std::ranges::all_of(range_.table->fields, [&](const FieldDef& field) {
                   return field.of(recordOf(a)) == field.of(recordOf(b));
               });
    }
    void store(const GridRow& before, const GridRow& edited) override
    {
        store_.save(*range_.table, recordOf(before), recordOf(edited));
    }

private:
    Selection rangeOf(const Walk& walk) const
    {
        Selection range = range_;
        // Two reversals cancel out: walking backwards through a selection that already runs
        // backwards goes forwards.
        range.backwards ^= walk.backwards;
        return range;
    }
    static Store::Place placeOf(const Walk& walk)
    {
        // The place points into the walk's own row, which must live until the store call returns.
        return {walk.from ? &recordOf(*walk.from) : nullptr, walk.inclusive, walk.skipped};
    }

    Store& store_;
    std::function<Selection()> wanted_;
    std::function<std::shared_ptr<Record>(const Record*)> make_;
    Selection range_;
};

class VectorSource : public RowSource {
public:
    VectorSource(std::function<qint64()> size, std::function<std::shared_ptr<void>(qint64)> copyOf,
                 std::function<void(qint64, const void*)> assign)
        : size_(std::move(size)), copyOf_(std::move(copyOf)), assign_(std::move(assign))
    {
    }

    std::vector<GridRow> rows(const Walk& walk, int limit) override
    {
        std::vector<GridRow> found;
        // The count is taken first and bounds the loop, so copyOf_ is asked only for places inside
        // the vector.
        for (qint64 at = startOf(walk), left = count(walk, limit); left > 0; at += walk.backwards ? -1 : 1, --left)
            found.push_back({copyOf_(at), at});
        return found;
    }
    qint64 count(const Walk& walk, int limit) override
    {
        // Of 10 rows, going on from row 4 without it, 5 are left forwards (5 to 9) and 4 backwards
        // (3 to 0). A start beyond either end gives a negative number, which becomes 0.
        const qint64 all = std::max<qint64>(walk.backwards ? startOf(walk) + 1 : size_() - startOf(walk), 0);
        return limit < 0 ? all : std::min<qint64>(all, limit);
    }
    std::optional<GridRow> reread(const GridRow& row) override
    {
        // A row is known by its place alone, so this gives whatever stands there now, or nothing
        // when the vector has become shorter.
        return row.id < size_() ? std::optional(copy(row)) : std::nullopt;
    }
    GridRow copy(const GridRow& row) override { return {copyOf_(row.id), row.id}; }
    void store(const GridRow& before, const GridRow& edited) override
    {
        // An edit to a place that no longer exists is dropped.
        if (before.id < size_())
            assign_(before.id, edited.data.get());
    }
    bool isInMemory() const override { return true; }

private:
    qint64 startOf(const Walk& walk) const
    {
        const qint64 past = walk.inclusive ? 0 : 1;
        // Held to the last row, both for a walk from the end and for one from a row that the
        // vector has lost. With 10 rows, no starting row and 2 skipped, it starts at 9 - 2 = 7.
        if (walk.backwards)
            return std::min(walk.from ? walk.from->id - past : size_(), size_() - 1) - walk.skipped;
        return (walk.from ? walk.from->id + past : 0) + walk.skipped;
    }

    std::function<qint64()> size_;
    std::function<std::shared_ptr<void>(qint64)> copyOf_;
    std::function<void(qint64, const void*)> assign_;
};

} // namespace

std::unique_ptr<RowSource> tableSource(Store& store, std::function<Selection()> range,
                                       std::function<std::shared_ptr<Record>(const Record*)> make)
{
    return std::make_unique<TableSource>(store, std::move(range), std::move(make));
}

std::unique_ptr<RowSource> vectorSource(std::function<qint64()> size,
                                        std::function<std::shared_ptr<void>(qint64)> copyOf,
                                        std::function<void(qint64, const void*)> assign)
{
    return std::make_unique<VectorSource>(std::move(size), std::move(copyOf), std::move(assign));
}

} // namespace qv::ui
