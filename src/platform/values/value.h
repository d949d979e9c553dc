// A value of any field type, and a reference to a variable of any field type.
#pragma once

#include "platform/values/date.h"
#include "platform/values/decimal.h"
#include "platform/values/text.h"

#include <QByteArray>
#include <QHash>
#include <variant>

namespace qv {

/// The bytes of an image file.
using Picture = QByteArray;

enum class Kind { Text, Number, Date, Logical, Picture };

class Value {
public:
    Value() = default;
    Value(QString text) : value_(std::move(text)) {}
    Value(const char* text) : value_(QString(text)) {}
    Value(const TextValue& text) : value_(text.str()) {}
    Value(const Decimal& number) : value_(number) {}
    Value(Date date) : value_(date) {}
    Value(Picture picture) : value_(std::move(picture)) {}
    template <std::integral Whole> Value(Whole whole)
    {
        if constexpr (std::same_as<Whole, bool>)
            value_ = whole;
        else
            value_ = Decimal(whole);
    }

    Kind kind() const { return Kind(value_.index()); }
    /// Each gives its own type's blank when the value is of another kind.
    QString text() const { return as<QString>(); }
    Decimal number() const { return as<Decimal>(); }
    Date date() const { return as<Date>(); }
    bool logical() const { return as<bool>(); }
    Picture picture() const { return as<Picture>(); }

    /// Blank text, zero, the empty date, false or no picture.
    bool isBlank() const;
    /// As a person reads it; a logical is "Yes" or "No".
    QString shown() const;

    bool operator==(const Value& other) const;
    /// Kinds first; texts as if padded with blanks.
    bool operator<(const Value& other) const;

private:
    template <class T> T as() const
    {
        const T* held = std::get_if<T>(&value_);
        return held ? *held : T();
    }

    std::variant<QString, Decimal, Date, bool, Picture> value_;
};

/// Values under upper-case names: a row as layouts and sheets read it.
using NamedValues = QHash<QString, Value>;

struct FieldType {
    Kind kind = Kind::Text;
    int width = 0; ///< 0 for a memo, or a number of no set width
    int decimals = 0;

    bool isMemo() const { return kind == Kind::Text && width == 0; }
};

/// Reads and writes a variable by Value, keeping to its width. It does not own the variable.
class FieldRef {
public:
    FieldRef() = default;
    template <int N> FieldRef(Text<N>& text) : at_(static_cast<TextValue*>(&text)), type_{Kind::Text, N} {}
    template <int W, int D>
    FieldRef(Number<W, D>& number) : at_(static_cast<Decimal*>(&number)), type_{Kind::Number, W, D}
    {
    }
    FieldRef(QString& memo) : at_(&memo), type_{Kind::Text} {}
    FieldRef(Decimal& number) : at_(&number), type_{Kind::Number, 0, 2} {}
    FieldRef(int& whole) : at_(&whole), type_{Kind::Number, 9}, isInt_(true) {}
    FieldRef(Date& date) : at_(&date), type_{Kind::Date, 10} {}
    FieldRef(bool& logical) : at_(&logical), type_{Kind::Logical, 1} {}
    FieldRef(Picture& picture) : at_(&picture), type_{Kind::Picture} {}
    /// A field of a record, found by its place.
    FieldRef(void* at, FieldType type) : at_(at), type_(type) {}

    const FieldType& type() const { return type_; }
    const void* address() const { return at_; }
    Value get() const;
    void set(const Value& value) const;

private:
    template <class T> T& as() const { return *static_cast<T*>(at_); }

    void* at_ = nullptr;
    FieldType type_;
    bool isInt_ = false;
};

} // namespace qv
