/*
 * Finds the operators and functions of layout expressions by their upper-case names, and works the
 * ordinary ones. A table entry gives the fewest and most arguments, and either a function over
 * values already computed or, without one, a role that tells the evaluator what to do itself. The
 * helpers turn values of mixed kinds into numbers, bounded counts or text, and throw a Refusal
 * where a value does not fit. The table is built on the first call and never altered, so the
 * pointers handed out stay good.
 */
#include "platform/printing/functions.h"

#include "platform/values/refusal.h"

#include <map>
#include <ranges>

namespace qv::banded {
namespace {

using Arguments = const std::vector<Value>&;

// JOIN's separator counts towards this limit, which leaves it 39 values to join.
constexpr int many = 40;

// Clamps before narrowing to int, so that a huge number cannot overflow. With bounds of 0 and 9,
// 12 gives 9 and -3 gives 0.
int boundedWhole(const Value& value, int least, int most)
{
    return int(std::clamp<Decimal>(numberOf(value), least, most).whole());
}

// The lower bound matters to LEFT: QString::left returns the entire text for a negative length,
// whereas 0 gives an empty one.
int countOf(const Value& value)
{
    return boundedWhole(value, 0, 1'000'000);
}

int daysOf(const Value& value)
{
    return boundedWhole(value, -100'000, 100'000);
}

Value add(Arguments of)
{
    // Text on either side makes this a joining of texts, even beside a date. Only then is a date
    // looked for, and only on the left.
    if (of[0].kind() == Kind::Text || of[1].kind() == Kind::Text)
        return QString(of[0].shown() + of[1].shown());
    if (of[0].kind() == Kind::Date)
        return of[0].date() + daysOf(of[1]);
    return numberOf(of[0]) + numberOf(of[1]);
}

Value subtract(Arguments of)
{
    if (of[0].kind() != Kind::Date)
        return numberOf(of[0]) - numberOf(of[1]);
    // Two dates give their difference; a date and a number give an earlier date.
    return of[1].kind() == Kind::Date ? Value(of[0].date() - of[1].date()) : Value(of[0].date() - daysOf(of[1]));
}

int compared(Arguments of)
{
    if (of[0].kind() != of[1].kind())
        throw Refusal(QString("\"%1\" and \"%2\" are not of one kind").arg(of[0].shown(), of[1].shown()));
    // The second comparison yields a bool, so the result is -1, 0 or 1. Values of different kinds
    // are refused even for = and <>.
    return of[0] < of[1] ? -1 : of[1] < of[0];
}

// Takes values as well as plain texts. Empty ones are skipped, so "A", "" and "B" joined by ", "
// give "A, B" without a doubled separator.
Value joined(const QString& separator, auto&& values)
{
    QStringList filled;
    for (const auto& value : values) {
        if (const QString text = Value(value).shown().trimmed(); !text.isEmpty())
            filled << text;
    }
    return filled.join(separator);
}

// When all are blank the last one is returned, blank as it is. At least one argument is required,
// which the table's lower limit of 1 states.
Value firstFilled(Arguments of)
{
    const auto found = std::ranges::find_if_not(of, &Value::isBlank);
    return found == of.end() ? of.back() : *found;
}

// Not only for messages: NUMBER, CONTAINS and JOIN also see no more than these 100 characters.
QString shortText(const Value& value)
{
    return value.shown().left(100);
}

} // namespace

Decimal numberOf(const Value& value)
{
    if (value.kind() != Kind::Number && !value.isBlank())
        throw Refusal(QString("\"%1\" is not a number").arg(shortText(value)));
    return value.number();
}

Decimal quotient(const Decimal& dividend, const Decimal& divisor)
{
    return divisor.isZero() ? Decimal() : dividend / divisor;
}

const Function* functionNamed(const QString& upperCaseName)
{
    static const Function equal{2, 2, [](Arguments of) -> Value { return compared(of) == 0; }};
    static const Function unequal{2, 2, [](Arguments of) -> Value { return compared(of) != 0; }};
    static const std::map<QString, Function> functions{
        {"+", {2, 2, add}},
        {"-", {2, 2, subtract}},
        {"*", {2, 2, [](Arguments of) -> Value { return numberOf(of[0]) * numberOf(of[1]); }}},
        {"/", {2, 2, [](Arguments of) -> Value { return quotient(numberOf(of[0]), numberOf(of[1])); }}},
        {"=", equal},
        {"==", equal},
        {"<>", unequal},
        {"!=", unequal},
        {"<", {2, 2, [](Arguments of) -> Value { return compared(of) < 0; }}},
        {"<=", {2, 2, [](Arguments of) -> Value { return compared(of) <= 0; }}},
        {">", {2, 2, [](Arguments of) -> Value { return compared(of) > 0; }}},
        {">=", {2, 2, [](Arguments of) -> Value { return compared(of) >= 0; }}},
        {"NOT", {1, 1, [](Arguments of) -> Value { return of[0].isBlank(); }}},
        {"ABS", {1, 1, [](Arguments of) -> Value { return numberOf(of[0]).abs(); }}},
        {"ROUND", {2, 2, [](Arguments of) -> Value { return numberOf(of[0]).rounded(boundedWhole(of[1], 0, 9)); }}},
        {"NUMBER", {1, 1, [](Arguments of) -> Value { return Decimal::leading(shortText(of[0])); }}},
        {"TRIM", {1, 1, [](Arguments of) -> Value { return of[0].shown().trimmed(); }}},
        {"UPPER", {1, 1, [](Arguments of) -> Value { return of[0].shown().toUpper(); }}},
        {"LEFT", {2, 2, [](Arguments of) -> Value { return of[0].shown().left(countOf(of[1])); }}},
        {"LINE", {2, 2, [](Arguments of) -> Value { return linesOf(of[0].shown()).value(countOf(of[1]) - 1); }}},
        {"CONTAINS",
         {2, 2, [](Arguments of) -> Value { return matches(of[0].shown(), Match::Contains, shortText(of[1])); }}},
        {"JOIN", {2, many, [](Arguments of) { return joined(shortText(of[0]), of | std::views::drop(1)); }}},
        {"LINES", {1, many, [](Arguments of) { return joined("\n", of); }}},
        {"ONELINE", {1, 1, [](Arguments of) { return joined(", ", linesOf(of[0].shown())); }}},
        {"FIRST", {1, many, firstFilled}},
        {"WEEKDAY", {1, 1, [](Arguments of) -> Value { return of[0].date().dayName(); }}},
        {"IF", {2, 3, nullptr, Function::If}},
        {"AND", {2, 2, nullptr, Function::And}},
        {"OR", {2, 2, nullptr, Function::Or}},
        {"FIELD", {1, 1, nullptr, Function::Field}},
        {"SUM", {1, 1, nullptr, Function::Sum}},
        {"TOTAL", {1, 1, nullptr, Function::Total}},
        {"COUNT", {0, 1, nullptr, Function::Count}},
        {"AVERAGE", {1, 1, nullptr, Function::Average}},
        {"MIN", {1, 1, nullptr, Function::Least}},
        {"MAX", {1, 1, nullptr, Function::Greatest}},
    };
    // The map compares names exactly, so one in lower case is not found and gives null, as an
    // unknown one does.
    const auto found = functions.find(upperCaseName);
    return found == functions.end() ? nullptr : &found->second;
}

} // namespace qv::banded
