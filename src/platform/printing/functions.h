// The operators and functions that every layout may use.
#pragma once

#include "platform/values/value.h"

#include <vector>

namespace qv::banded {

struct Function {
    /// All but Ordinary are worked by the evaluator, since they choose what to read and for which rows.
    enum Role { Ordinary, If, And, Or, Field, Sum, Total, Count, Average, Least, Greatest };

    int fewest = 0;
    int most = 0;
    Value (*apply)(const std::vector<Value>&) = nullptr;
    Role role = Ordinary;
};

const Function* functionNamed(const QString& upperCaseName);

/// Refuses anything but a number or a blank.
Decimal numberOf(const Value& value);
/// Nothing over nothing is an everyday case in a report, and gives 0.
Decimal quotient(const Decimal& dividend, const Decimal& divisor);

} // namespace qv::banded
