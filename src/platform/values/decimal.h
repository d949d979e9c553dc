// Exact decimal numbers. Rounding happens only on storing or showing, halves away from zero.
#pragma once

#include <QString>
#include <compare>
#include <concepts>
#include <optional>
#include <utility>

namespace qv {

class Decimal {
public:
    Decimal() = default;
    template <std::integral Whole>
    requires(!std::same_as<Whole, bool>) Decimal(Whole whole) : units_(whole) {}

    /// fromUnits(1250, 2) is 12.50.
    static Decimal fromUnits(qint64 units, int decimals);
    // Reading takes every digit; a figure with more digits than can be held (38 always can) is refused.
    /// Nothing unless the whole text, less outer blanks, is a number.
    static std::optional<Decimal> parse(const QString& text);
    /// The number that the text begins with; 0 when it begins with none.
    static Decimal leading(const QString& text);
    /// For a text that may hold anything, as typed into free text or kept in a file: the number that it begins with,
    /// with that many decimals; 0 when it begins with none, or with one too large to hold with them.
    static Decimal leadingOrZero(const QString& text, int decimals);

    int decimals() const { return decimals_; }
    bool isZero() const { return units_ == 0; }
    /// With exactly that many decimals.
    Decimal rounded(int decimals) const;
    /// The whole part, towards zero.
    qint64 whole() const;
    qint64 ceiling() const;
    /// The rounded value in units of its last decimal.
    qint64 units(int decimals) const;
    Decimal abs() const { return units_ < 0 ? -*this : *this; }
    /// Whether it can be written in `width` characters, sign and point included.
    bool fits(int width, int decimals) const;

    /// With the decimals that it has.
    QString shown() const;
    QString shown(int decimals) const { return rounded(decimals).shown(); }
    /// Right-aligned in `width` characters; a wider figure is shown whole.
    QString shown(int width, int decimals) const;
    /// With commas between the thousands.
    QString grouped(int decimals) const;
    /// Without trailing zeros: 2.50 is "2.5", 3.00 is "3".
    QString shortest() const;
    /// Only for file formats that store binary fractions.
    double toDouble() const;

    Decimal operator-() const { return {-units_, decimals_}; }
    Decimal& operator+=(const Decimal& other) { return *this = add(*this, other); }
    Decimal& operator-=(const Decimal& other) { return *this = add(*this, -other); }
    Decimal& operator*=(const Decimal& other) { return *this = multiply(*this, other); }
    friend Decimal operator+(const Decimal& a, const Decimal& b) { return add(a, b); }
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return add(a, -b); }
    friend Decimal operator*(const Decimal& a, const Decimal& b) { return multiply(a, b); }
    /// Keeps twelve decimals. Dividing by zero is refused.
    friend Decimal operator/(const Decimal& a, const Decimal& b) { return divide(a, b); }
    friend bool operator==(const Decimal& a, const Decimal& b) { return add(a, -b).isZero(); }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return add(a, -b).units_ <=> 0; }

private:
    Decimal(__int128 units, int decimals) : units_(units), decimals_(decimals) {}
    /// The number at the start of a text, and how many characters it took; none without a digit.
    static std::pair<Decimal, qsizetype> read(QStringView text);
    static Decimal add(const Decimal& a, const Decimal& b);
    static Decimal multiply(const Decimal& a, const Decimal& b);
    static Decimal divide(const Decimal& a, const Decimal& b);
    Decimal reduced() const;

    __int128 units_ = 0;
    int decimals_ = 0;
};

/// A number field of W characters with D decimals. It rounds what it is given; the store refuses what is too wide.
template <int W, int D> class Number : public Decimal {
public:
    static constexpr int width = W;
    static constexpr int places = D;

    Number() : Decimal(fromUnits(0, D)) {}
    Number(const Decimal& value) : Decimal(value.rounded(D)) {}
    template <std::integral Whole> Number(Whole whole) : Number(Decimal(whole)) {}

    Number& operator+=(const Decimal& other) { return *this = *this + other; }
    Number& operator-=(const Decimal& other) { return *this = *this - other; }
    Number& operator*=(const Decimal& other) { return *this = *this * other; }
};

/// 12.50_d
Decimal operator""_d(const char* digits);

/// The larger and the smaller of two numbers of any widths.
Decimal larger(const Decimal& a, const Decimal& b);
Decimal smaller(const Decimal& a, const Decimal& b);

} // namespace qv
