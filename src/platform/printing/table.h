// A table in the making: its headings, its lines and their running totals.
#pragma once

#include "platform/printing/composer.h"

namespace qv::banded {

class Table {
public:
    using Sums = std::vector<Decimal>;

    /// The first row, when there is one, shows which columns hold figures and so are set to the right.
    Table(Composer& composer, const Element& table, const Scope& scope, const Scope* firstRow, const Room& room);

    Block headings();
    /// Adds the row to the totals. `beneath` goes under its cells, above the rule.
    Block line(const Scope& row, Block beneath = {});
    const Sums& sums() const { return sums_; }
    /// Of everything, or of the lines since the sums stood at `since`. Nothing when no column has a total.
    Block totals(const QString& label, const Sums* since = nullptr) const;

private:
    struct Column {
        const Element* entry;
        Scope scope;
        const NamedValues* listRow; ///< of a repeated column
        double left;
        Room room;

        const Element& content() const { return entry->children[0]; }
    };

    bool holdsFigures(const Column& column, const Scope* firstRow) const;
    void addUprights(Block& block) const;

    Composer& composer_;
    Room room_;
    bool grid_;
    std::vector<Column> columns_;
    Sums sums_;
};

} // namespace qv::banded
