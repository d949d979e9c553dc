// A list whose codes are its order: "01" upwards, without gaps. Each change is one transaction.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

/// The row that follows in the range's order; with the range reversed, the one before.
template <class R> std::optional<R> rowAfter(Store& store, const Range<R>& range, const R& row)
{
    const auto next = store.page(range, {&row}, 1);
    return next.empty() ? std::nullopt : std::optional(next.front());
}

template <class R, class No> struct OrderedList {
    Range<R> range; ///< in the order of the code
    No R::*code;
    R blank;        ///< what a new row starts as
    QString things; ///< what the message at the limit calls the rows

    /// Adds a blank row at the end. Refused when the codes are used up.
    R add(Store& store) const
    {
        const QString most(No::width, '9');
        return store.write([&] {
            const int count = renumber(store);
            if (count >= most.toInt())
                throw Refusal("Sorry there are already " + most + " " + things + " - and you can't add more",
                              "Only " + most + " allowed");
            R row = blank;
            row.*code = codeOf(count + 1);
            return store.insert(row);
        });
    }

    /// Gives the row that stood before it, or else the new first.
    std::optional<R> erase(Store& store, const R& row) const
    {
        return store.write([&] {
            const auto before = rowAfter(store, range.reversed(), row);
            store.erase(row);
            renumber(store);
            return before ? before : store.first(range);
        });
    }

    void moveUp(Store& store, const R& row) const { swapWithNext(store, range.reversed(), row); }
    void moveDown(Store& store, const R& row) const { swapWithNext(store, range, row); }

private:
    static No codeOf(int place) { return padLeft(QString::number(place), No::width, '0'); }

    int renumber(Store& store) const
    {
        int place = 0;
        return store.updateAll(range, [&](R& row) { row.*code = codeOf(++place); });
    }

    void swapWithNext(Store& store, const Range<R>& order, const R& row) const
    {
        store.update(row, [&](R& moved) {
            if (const auto next = rowAfter(store, order, moved))
                store.update(*next, [&](R& other) { std::swap(moved.*code, other.*code); });
        });
    }
};

/// One of the lists of the parameter table.
inline OrderedList<QrnPm, Text<2>> orderedCodes(const Text<1>& list, const QString& things)
{
    return {QrnPm::byKey(list), &QrnPm::code, {.designator = list}, things};
}

} // namespace qv
