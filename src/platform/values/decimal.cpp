/*
 * Calculates exactly with a 128-bit whole number of units and a count of decimals: 12.50 is 1250
 * with 2. Adding and comparing first bring both figures to the same decimals, while multiplying
 * adds the decimals up and dividing works to a fixed number of them. Results too large to hold end
 * in a Refusal from tooLarge().
 */
#include "platform/values/decimal.h"

#include "platform/values/refusal.h"

#include <algorithm>
#include <limits>

namespace qv {
namespace {

using Wide = __int128;
constexpr int quotientDecimals = 12;
// Decimals add up in a product, so a chain of multiplications would soon fill the 128 bits.
// multiply() rounds beyond this many.
constexpr int mostDecimals = 16;

[[noreturn]] void tooLarge()
{
    throw Refusal("The figure is too large to work with");
}

Wide times(Wide a, Wide b)
{
    Wide product;
    if (__builtin_mul_overflow(a, b, &product))
        tooLarge();
    return product;
}

// Zero or negative places leave the units as they are, which divide() relies on.
Wide shifted(Wide units, int places)
{
    for (; places > 0; --places)
        units = times(units, 10);
    return units;
}

Wide magnitude(Wide units)
{
    return units < 0 ? -units : units;
}

Wide roundedQuotient(Wide dividend, Wide divisor)
{
    const Wide rest = magnitude(dividend % divisor);
    // Compares with what is left of the divisor, because doubling the rest could overflow. For -25
    // / 10 the rest is 5 against 5, so -2 becomes -3. The direction comes from the signs of both
    // operands, since the quotient may be 0, as in -5 / 10.
    const bool away = rest >= magnitude(divisor) - rest;
    return dividend / divisor + (away ? ((dividend < 0) == (divisor < 0) ? 1 : -1) : 0);
}

qint64 narrowed(Wide units)
{
    if (magnitude(units) > std::numeric_limits<qint64>::max())
        tooLarge();
    return qint64(units);
}

} // namespace

Decimal Decimal::fromUnits(qint64 units, int decimals)
{
    return {units, decimals};
}

// Stops at the first character that cannot continue the number, a second point included: "12.5kg"
// gives 12.5 and length 4. A sign or point without digits gives length 0.
std::pair<Decimal, qsizetype> Decimal::read(QStringView text)
{
    const bool negative = text.startsWith('-');
    qsizetype at = negative || text.startsWith('+') ? 1 : 0;
    Wide units = 0;
    bool hasDigits = false;
    int decimals = 0;
    bool afterPoint = false;
    for (; at < text.size(); ++at) {
        if (text[at] == '.' && !afterPoint) {
            afterPoint = true;
        } else if (text[at] >= '0' && text[at] <= '9') {
            if (__builtin_add_overflow(times(units, 10), text[at].digitValue(), &units))
                tooLarge();
            hasDigits = true;
            decimals += afterPoint;
        } else {
            break;
        }
    }
    return {Decimal(negative ? -units : units, decimals), hasDigits ? at : 0};
}

std::optional<Decimal> Decimal::parse(const QString& text)
{
    const auto bare = QStringView(text).trimmed();
    const auto [number, length] = read(bare);
    // "5." and ".5" pass, but "." alone has no digit and gives nothing.
    return length > 0 && length == bare.size() ? std::optional(number) : std::nullopt;
}

Decimal Decimal::leading(const QString& text)
{
    return read(QStringView(text).trimmed()).first;
}

Decimal Decimal::leadingOrZero(const QString& text, int decimals)
{
    try {
        return leading(text).rounded(decimals);
    } catch (const Refusal&) {
        // More digits than can be held: not a figure that can be read.
        return fromUnits(0, decimals);
    }
}

// More decimals only multiply the units, which is exact but can be refused as too large. Fewer
// decimals round: 12.345 to 2 is 12345 / 10, so 1235, or 12.35.
Decimal Decimal::rounded(int decimals) const
{
    if (decimals >= decimals_)
        return {shifted(units_, decimals - decimals_), decimals};
    return {roundedQuotient(units_, shifted(1, decimals_ - decimals)), decimals};
}

qint64 Decimal::whole() const
{
    return narrowed(units_ / shifted(1, decimals_));
}

qint64 Decimal::ceiling() const
{
    // whole() cuts towards zero, so only a figure above it needs one more: 2.1 gives 3, but -2.5
    // gives -2.
    return whole() + (*this > whole() ? 1 : 0);
}

qint64 Decimal::units(int decimals) const
{
    return narrowed(rounded(decimals).units_);
}

bool Decimal::fits(int width, int decimals) const
{
    const Wide units = rounded(decimals).units_;
    return magnitude(units) < shifted(1, width - (decimals > 0) - (units < 0));
}

QString Decimal::shown() const
{
    QString text;
    // Builds the digits from the last to the first, and goes on until there is one before the
    // point. 0.05 has 5 units and 2 decimals, so it gives "500", then "50.0", and reversed "0.05".
    for (Wide rest = magnitude(units_); rest > 0 || text.size() <= decimals_; rest /= 10)
        text += QChar('0' + int(rest % 10));
    if (decimals_ > 0)
        text.insert(decimals_, '.');
    if (units_ < 0)
        text += '-';
    std::reverse(text.begin(), text.end());
    return text;
}

QString Decimal::shown(int width, int decimals) const
{
    return shown(decimals).rightJustified(width);
}

QString Decimal::grouped(int decimals) const
{
    QString text = shown(decimals);
    const int firstDigit = text.startsWith('-') ? 1 : 0;
    // Starts before the last three whole digits and moves left: 1234567.50 gets commas at 4 and
    // then 1. Stopping at the first digit keeps a comma from following the minus sign.
    for (auto at = text.size() - (decimals > 0 ? decimals + 1 : 0) - 3; at > firstDigit; at -= 3)
        text.insert(at, ',');
    return text;
}

QString Decimal::shortest() const
{
    return reduced().shown();
}

double Decimal::toDouble() const
{
    return double(units_) / double(shifted(1, decimals_));
}

Decimal Decimal::reduced() const
{
    Decimal result = *this;
    while (result.decimals_ > 0 && result.units_ % 10 == 0)
        result = {result.units_ / 10, result.decimals_ - 1};
    return result;
}

Decimal Decimal::add(const Decimal& a, const Decimal& b)
{
    // Taking the larger count means that nothing is rounded away. Comparisons come here too, so
    // 2.5 equals 2.50, and comparing very large figures can be refused.
    const int decimals = std::max(a.decimals_, b.decimals_);
    Wide sum;
    if (__builtin_add_overflow(a.rounded(decimals).units_, b.rounded(decimals).units_, &sum))
        tooLarge();
    return {sum, decimals};
}

Decimal Decimal::multiply(const Decimal& a, const Decimal& b)
{
    const Decimal product(times(a.units_, b.units_), a.decimals_ + b.decimals_);
    return product.decimals_ > mostDecimals ? product.rounded(mostDecimals) : product;
}

Decimal Decimal::divide(const Decimal& a, const Decimal& b)
{
    if (b.isZero())
        throw Refusal("A figure cannot be divided by zero");
    // Scales the dividend so that the quotient has twelve decimals: for 1.00 / 3 the shift is 10,
    // giving 10^12 / 3. If the dividend has too many decimals already, the shift is negative and
    // the divisor is scaled instead.
    const int shift = quotientDecimals + b.decimals_ - a.decimals_;
    return Decimal(roundedQuotient(shifted(a.units_, shift), shifted(b.units_, -shift)), quotientDecimals).reduced();
}

// Receives the literal as it is written, so no binary fraction comes between. A form that parse()
// does not read, such as 1e3_d, throws.
Decimal operator""_d(const char* digits)
{
    return Decimal::parse(digits).value();
}

// Of two equal figures the first is returned, with its own decimals.
Decimal larger(const Decimal& a, const Decimal& b)
{
    return std::max(a, b);
}

Decimal smaller(const Decimal& a, const Decimal& b)
{
    return std::min(a, b);
}

} // namespace qv
