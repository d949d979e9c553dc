// Expressions, and texts with expressions in braces, as read from a layout.
#pragma once

#include "platform/printing/fault.h"
#include "platform/values/value.h"

#include <vector>

namespace qv::banded {

struct Function;

struct Expression {
    enum Form { Constant, Name, RowName, RunName, Call };

    Form form = Constant;
    QString name; ///< in upper case
    Value constant;
    std::vector<Expression> arguments;
    const Function* function = nullptr; ///< none in a call of one of the application's procedures
};

struct Format {
    enum Manner { Plain, Decimals, Money, Quantity, LongDate, Tick, Raw };

    Manner manner = Plain;
    int decimals = 0;
    bool blankWhenZero = false;

    bool isNumeric() const { return manner == Decimals || manner == Money || manner == Quantity; }
    QString shown(const Value& value) const;
};

struct Template {
    /// Fixed text, and the value that follows it.
    struct Piece {
        QString before;
        Expression expression;
        Format format;
    };

    std::vector<Piece> pieces;
    QString ending;
    Place place;

    /// "Total {sum(QTY):2}"
    static Template ofText(const QString& text, const Place& place);
    /// "QTY > 0"
    static Template ofExpression(const QString& expression, const Place& place);

    bool isEmpty() const { return pieces.empty() && ending.isEmpty(); }
    /// One expression and nothing else, so that it keeps its value's kind.
    bool isSingleValue() const { return pieces.size() == 1 && pieces[0].before.isEmpty() && ending.isEmpty(); }
};

} // namespace qv::banded
