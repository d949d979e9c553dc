// Where a grid's rows come from.
#pragma once

#include "platform/store/store.h"

namespace qv::ui {

/// A copy of a row, with its record number or its place in a vector.
struct GridRow {
    std::shared_ptr<void> data;
    qint64 id = 0;
};

class RowSource {
public:
    struct Walk {
        const GridRow* from = nullptr; ///< none for an end
        bool backwards = false;
        bool inclusive = false;
        qint64 skipped = 0;
    };

    virtual ~RowSource() = default;
    /// Looks at what is to be shown now. True when that is another set of rows than before.
    virtual bool update() { return false; }
    virtual void reading(const std::function<void()>& work) { work(); }
    virtual std::vector<GridRow> rows(const Walk& walk, int limit) = 0;
    /// A negative limit is none.
    virtual qint64 count(const Walk& walk, int limit) = 0;
    /// A new copy of the row as it stands now.
    virtual std::optional<GridRow> reread(const GridRow& row) = 0;
    virtual GridRow copy(const GridRow& row) = 0;
    virtual bool same(const GridRow& a, const GridRow& b) const { return a.id == b.id; }
    virtual void store(const GridRow& before, const GridRow& edited) = 0;
    virtual bool isInMemory() const { return false; }
};

std::unique_ptr<RowSource> tableSource(Store& store, std::function<Selection()> range,
                                       std::function<std::shared_ptr<Record>(const Record* like)> make);
std::unique_ptr<RowSource> vectorSource(std::function<qint64()> size,
                                        std::function<std::shared_ptr<void>(qint64)> copyOf,
                                        std::function<void(qint64, const void*)> assign);

} // namespace qv::ui
