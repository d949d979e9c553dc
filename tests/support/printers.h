// How values read in a failed expectation.
#pragma once

#include "platform/values/colour.h"
#include "platform/values/value.h"

#include <ostream>

// Stands outside the namespace because GoogleTest finds PrintTo() through the type of its
// argument, and QString is a global one.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace qv {

// The quotes show blanks at either end, and tell the text "12" from the number 12.
inline std::ostream& operator<<(std::ostream& out, const TextValue& text)
{
    return out << '"' << text.str().toStdString() << '"';
}

inline std::ostream& operator<<(std::ostream& out, const Decimal& number)
{
    return out << number.shown().toStdString();
}

// Braces set a date apart from a quoted text.
inline std::ostream& operator<<(std::ostream& out, const Date& date)
{
    return out << '{' << date.shown().toStdString() << '}';
}

inline std::ostream& operator<<(std::ostream& out, const Rgb& colour)
{
    return out << "RGB(" << colour.red << ',' << colour.green << ',' << colour.blue << ')';
}

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << value.shown().toStdString();
}

} // namespace qv
