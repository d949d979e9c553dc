/*
 * Tests, shows and compares values of mixed kinds, and moves them between a Value and a plain
 * variable. FieldRef keeps only an untyped address, so get and set choose their cast by type_ and
 * isInt_. A type that does not match the variable would make them read or write it as the wrong
 * object.
 */
#include "platform/values/value.h"

namespace qv {

bool Value::isBlank() const
{
    // The accessors of kinds not held give blanks, so only the held one can make this false.
    return qv::isBlank(text()) && number().isZero() && date().isEmpty() && !logical() && picture().isEmpty();
}

QString Value::shown() const
{
    switch (kind()) {
    case Kind::Number:
        return number().shown();
    case Kind::Date:
        return date().shown();
    case Kind::Logical:
        return logical() ? "Yes" : "No";
    default:
        return text();
    }
}

bool Value::operator==(const Value& other) const
{
    return value_ == other.value_;
}

bool Value::operator<(const Value& other) const
{
    // The variant alone would put "AB" before "AB "; padded, neither is less.
    if (kind() == Kind::Text && other.kind() == Kind::Text)
        return comparePadded(text(), other.text()) < 0;
    return value_ < other.value_;
}

Value FieldRef::get() const
{
    switch (type_.kind) {
    case Kind::Text:
        return type_.isMemo() ? as<QString>() : as<TextValue>().str();
    case Kind::Number:
        // Rounded on reading too, since the variable can be changed without going through set.
        return isInt_ ? Decimal(as<int>()) : as<Decimal>().rounded(type_.decimals);
    case Kind::Date:
        return as<Date>();
    case Kind::Logical:
        return as<bool>();
    case Kind::Picture:
        break;
    }
    return as<Picture>();
}

void FieldRef::set(const Value& value) const
{
    switch (type_.kind) {
    case Kind::Text:
        if (type_.isMemo())
            as<QString>() = value.text();
        else
            as<TextValue>().assign(value.text(), type_.width);
        break;
    case Kind::Number:
        if (isInt_)
            as<int>() = int(value.number().whole());
        else
            as<Decimal>() = value.number().rounded(type_.decimals);
        break;
    case Kind::Date:
        as<Date>() = value.date();
        break;
    case Kind::Logical:
        as<bool>() = value.logical();
        break;
    case Kind::Picture:
        as<Picture>() = value.picture();
    }
}

} // namespace qv
