// What the finders search by, and their walk through a table. The form is in finder.h.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

/// A text that a field must start with, end with or contain, whatever its letter case. A blank one is no condition.
struct TextCriterion {
    /// The variable that the box is bound to, as a rule one of the App's find criteria.
    FieldRef text;
    Match where = Match::Contains;

    QString wanted() const { return text.get().text().trimmed(); }
    bool isGiven() const { return !wanted().isEmpty(); }
    bool passes(const QString& field) const { return matches(field, where, wanted()); }
    /// Those rows of the range whose field passes.
    template <class R, class T> Range<R> narrow(const Range<R>& range, T R::*field) const
    {
        return isGiven() ? range.where(field, where, wanted()) : range;
    }
};

/// What a company box asks for: a company's whole reference means that company, and any other text every reference
/// that begins with it. A blank one means all.
class CompanyCriterion {
public:
    CompanyCriterion(Store& store, const CompanyRef& entry);

    bool passes(const CompanyRef& ref) const { return whole_ ? ref == entry_ : ref.startsWith(entry_); }
    /// The tag must begin with the company.
    template <class R> Range<R> rowsBy(Tag<R> tag) const
    {
        return whole_ ? tag(entry_) : entry_.isBlank() ? tag() : tag().beginningWith(entry_);
    }

private:
    CompanyRef entry_;
    bool whole_;
};

/// The finders' test of a date raised. Unlike in the reports, the empty date lies before every From date.
bool isRaisedBetween(Date raised, Date from, Date to);

template <class R> struct Search {
    /// The rows to examine, in their order.
    Range<R> walk;
    std::function<bool(const R&)> passes;
    /// Optional, for speed: of the rows from `first` to `last` of the walk, those that may pass, in its order.
    /// The others count as examined without being read.
    std::function<std::vector<R>(const R& first, const R& last)> candidates;
    /// Optional, for the candidates: run once before the walk, outside any transaction, in batches of its own.
    /// `between` is asked after each batch whether to go on; false from it ends the search, and is given back.
    std::function<bool(const std::function<bool()>& between)> prepare;
};

/// Adds the rows that pass to `found`. Before each batch, outside any transaction, `carryOn` is told how many rows
/// have been examined (none while the search prepares), and may end the search.
template <class R>
void runSearch(Store& store, const Search<R>& search, std::vector<R>& found,
               const std::function<bool(qint64 examined)>& carryOn)
{
    constexpr int batchSize = 500;
    if (search.prepare && !search.prepare([&] { return carryOn(0); }))
        return;
    std::optional<R> reached;
    const auto nextBatch = [&] {
        const Store::Place place{reached ? &*reached : nullptr};
        if (search.candidates) {
            if (const auto last = store.page(search.walk, {place.row, false, batchSize - 1}, 1); !last.empty()) {
                const R first = store.page(search.walk, place, 1).front();
                reached = last.front();
                return search.candidates(first, *reached);
            }
        }
        auto batch = store.page(search.walk, place, batchSize);
        reached = std::ssize(batch) == batchSize ? std::optional(batch.back()) : std::nullopt;
        return batch;
    };
    for (qint64 examined = 0; carryOn(examined); examined += batchSize) {
        store.read([&] {
            for (R& row : nextBatch())
                if (search.passes(row))
                    found.push_back(std::move(row));
        });
        if (!reached)
            return;
    }
}

} // namespace qv
