// A value as spreadsheet files hold it. Private to the two writers.
#pragma once

#include "platform/values/value.h"

namespace qv {

struct StoredCell {
    enum Type { Empty, Text, Number, Logical };

    explicit StoredCell(const Value& value);

    Type type = Empty;
    QString text;
    double number = 0; ///< a date is a count of days, and a logical 0 or 1
    QString format;    ///< empty for the general one
};

constexpr int longestCellText = 32'767;

/// With line feeds between its lines, no other control characters but tabs, and no longer than a cell may be.
QString cellText(QString text);

} // namespace qv
