// Declaring a table once, and naming a range of its rows.
//
// A table is two list macros. One has a line for each field, in stored order:
//     F(Text<8>, nameRef)              stored as NAMEREF (and default_ as DEFAULT)
//     F(Money, price, .since = 141)    with its FieldHistory
// and the other a line for each tag, the main one first:
//     T(byRef, ("PARTS1"), &R::nameRef)                  its TagTraits in brackets, then its TagParts
// DECLARE_TABLE makes the record's members of them, and DEFINE_TABLE its description.
#pragma once

#include "platform/values/value.h"

#include <optional>
#include <vector>

namespace qv {

/// What every row has: its identity, which is also the record order. 0 until the row is stored.
struct Record {
    qint64 recNo = 0;
};

/// Versions are whole numbers of the application's choosing; 0 means from the beginning.
struct FieldHistory {
    int since = 0;
    int widened = 0; ///< the version at which it got its present width
    int formerWidth = 0;
};

struct FieldDef {
    QString name;
    FieldType type;
    FieldHistory history;
    std::ptrdiff_t offset = 0;

    FieldRef in(Record& row) const { return {reinterpret_cast<char*>(&row) + offset, type}; }
    Value of(const Record& row) const { return in(const_cast<Record&>(row)).get(); }
};

/// Where in its record a member lies.
template <class R, class T> std::ptrdiff_t offsetOf(T R::*member)
{
    static const R sample;
    return reinterpret_cast<const char*>(&(sample.*member)) -
           reinterpret_cast<const char*>(static_cast<const Record*>(&sample));
}

struct TagPart {
    enum Computed { Plain, YesWhenBlank, Soundex };

    template <class R, class T>
    TagPart(T R::*member, Computed computed = Plain) : offset(offsetOf(member)), computed(computed)
    {
    }

    std::ptrdiff_t offset;
    Computed computed;
};

struct TagTraits {
    const char* name;
    int since = 0;
    bool descending = false;
};

struct TagDef {
    TagTraits traits;
    std::vector<TagPart> parts;
};

struct TableDef {
    QString name;
    int since = 0;
    std::vector<FieldDef> fields;
    std::vector<TagDef> tags;

    void add(const char* member, const Record& sample, FieldRef field, FieldHistory history);
    const FieldDef& fieldAt(std::ptrdiff_t offset) const;
    const FieldDef* field(const QString& name) const;
    NamedValues valuesOf(const Record& row) const;
};

/// A row by field name, as layouts and sheets read it.
template <class R> NamedValues valuesOf(const R& row)
{
    return R::table().valuesOf(row);
}

/// The values of a tag's leading parts. A type with parts() stands for several.
using Key = std::vector<Value>;

template <class... Parts> Key keyOf(const Parts&... parts)
{
    Key key;
    [[maybe_unused]] const auto add = [&key](const auto& part) {
        if constexpr (requires { part.parts(); }) {
            for (const Value& value : part.parts())
                key.push_back(value);
        } else {
            key.emplace_back(part);
        }
    };
    (add(parts), ...);
    return key;
}

enum class Is { Equal, NotEqual, Less, AtMost, Greater, AtLeast };

/// A Range without its record type.
struct Selection {
    struct Condition {
        std::ptrdiff_t offset;
        std::variant<Is, Match> test;
        Value value;
    };

    const TableDef* table = nullptr;
    const TagDef* tag = nullptr; ///< none for record order
    Key key;
    Key from;
    Key to;
    std::optional<QString> beginning;
    std::vector<Condition> conditions;
    std::vector<std::ptrdiff_t> only;
    bool backwards = false;
};

/// Some rows of a table in some order: QrnItem::byKey(job).where(&QrnItem::status, "P").reversed().
template <class R> struct Range : Selection {
    /// Bounds, both inclusive, on the tag's parts that follow the fixed key.
    Range startingAt(const auto&... parts) const { return with(&Selection::from, keyOf(parts...)); }
    Range endingAt(const auto&... parts) const { return with(&Selection::to, keyOf(parts...)); }
    /// The part that follows the fixed key begins with this text.
    Range beginningWith(const QString& text) const { return with(&Selection::beginning, text); }
    Range reversed() const { return with(&Selection::backwards, !backwards); }

    template <class T> Range where(T R::*field, const Value& value) const { return where(field, Is::Equal, value); }
    /// A Match ignores letter case and outer white space.
    template <class T> Range where(T R::*field, std::variant<Is, Match> test, const Value& value) const
    {
        Range narrowed = *this;
        narrowed.conditions.push_back({offsetOf(field), test, value});
        return narrowed;
    }

    /// For long scans: reads these fields and the tag's, and leaves the others blank.
    Range reading(auto... fields) const { return with(&Selection::only, std::vector{offsetOf(fields)...}); }

private:
    template <class T> Range with(T Selection::*setting, auto value) const
    {
        Range changed = *this;
        changed.*setting = std::move(value);
        return changed;
    }
};

/// Called with a whole or leading key, a tag gives the rows that have it, in its order; with none, all rows.
template <class R> struct Tag {
    int index;

    Range<R> operator()(const auto&... key) const { return {{&R::table(), &R::table().tags[index], keyOf(key...)}}; }
};

/// Every row, in record order.
template <class R> Range<R> allOf()
{
    return {{&R::table()}};
}

} // namespace qv

#define QV_MEMBER(Type, member, ...) Type member{};
#define QV_TAG_NUMBER(member, ...) member##Number,
#define QV_TAG(member, ...) static constexpr qv::Tag<R> member{member##Number};
#define QV_FIELD_DEF(Type, member, ...) def.add(#member, sample, sample.member, {__VA_ARGS__});
#define QV_TRAITS(...)                                                                                                 \
    {                                                                                                                  \
        __VA_ARGS__                                                                                                    \
    }
#define QV_TAG_DEF(member, traits, ...) def.tags.push_back({QV_TRAITS traits, {__VA_ARGS__}});

/// Inside a struct derived from Record: its members, its tags, and table(), which describes them.
#define DECLARE_TABLE(Name, FIELDS, TAGS)                                                                              \
    using R = Name;                                                                                                    \
    FIELDS(QV_MEMBER)                                                                                                  \
    enum { TAGS(QV_TAG_NUMBER) tagCount };                                                                             \
    TAGS(QV_TAG)                                                                                                       \
    static const qv::TableDef& table();

/// In one source file: the description of a declared table, and the version at which it came if that is not 0.
#define DEFINE_TABLE(Name, storedName, FIELDS, TAGS, ...)                                                              \
    const qv::TableDef& Name::table()                                                                                  \
    {                                                                                                                  \
        static const qv::TableDef described = [] {                                                                     \
            qv::TableDef def{storedName, __VA_ARGS__};                                                                 \
            Name sample;                                                                                               \
            FIELDS(QV_FIELD_DEF)                                                                                       \
            TAGS(QV_TAG_DEF)                                                                                           \
            return def;                                                                                                \
        }();                                                                                                           \
        return described;                                                                                              \
    }
