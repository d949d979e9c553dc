// Fixed-width text, and the small text routines that keys and exchanged files need.
#pragma once

#include <QString>
#include <QStringList>
#include <compare>

namespace qv {

inline const QString crlf = QStringLiteral("\r\n");

/// Without trailing blanks; leading ones are part of a right-aligned key.
QString trimRight(QString text);
/// Exactly `width` characters: cut, or filled with blanks on the right.
QString padRight(const QString& text, int width);
/// At most `width` UTF-16 units, never ending in half of a surrogate pair.
QString cutTo(const QString& text, int width);
/// At least `width` characters, filled on the left.
QString padLeft(const QString& text, int width, QChar fill = ' ');
/// Nothing but blanks, tabs and line breaks.
bool isBlank(const QString& text);
/// By character code, the shorter text being filled with blanks.
std::strong_ordering comparePadded(const QString& left, const QString& right);
/// The lines of a memo, whichever line ends it uses. A final line end starts no further line.
QStringList linesOf(const QString& memo);
/// Every line end made CR LF, as memos are stored.
QString withCrLf(QString memo);

enum class Match { Starts, Ends, Contains };
/// Whether `text`, less its outer white space, holds `wanted` in the given place, whatever the letter case. Every
/// text holds an empty one.
bool matches(const QString& text, Match where, const QString& wanted);

/// Characters that Windows-1252 lacks become "?".
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);

/// What all widths of Text share. It holds no trailing blanks, and an empty one is the null string, however it came
/// to be empty: a box emptied again holds what one never typed into does, as does a blank read from the store.
class TextValue {
public:
    const QString& str() const { return text_; }
    operator const QString&() const { return text_; }
    /// Null when nothing is left.
    QString trimmed() const;
    bool isBlank() const { return qv::isBlank(text_); }
    bool startsWith(const QString& beginning) const;

    friend bool operator==(const TextValue& a, const TextValue& b) { return a.text_ == b.text_; }
    friend bool operator==(const TextValue& a, const QString& b) { return comparePadded(a.text_, b) == 0; }
    friend bool operator==(const TextValue& a, const char* b) { return a == QString(b); }
    friend auto operator<=>(const TextValue& a, const TextValue& b) { return comparePadded(a.text_, b.text_); }
    friend auto operator<=>(const TextValue& a, const QString& b) { return comparePadded(a.text_, b); }
    friend auto operator<=>(const TextValue& a, const char* b) { return comparePadded(a.text_, b); }

    friend QString operator+(const TextValue& a, const TextValue& b) { return a.text_ + b.text_; }
    friend QString operator+(const TextValue& a, const QString& b) { return a.text_ + b; }
    friend QString operator+(const QString& a, const TextValue& b) { return a + b.text_; }
    friend QString operator+(const TextValue& a, const char* b) { return a.text_ + b; }
    friend QString operator+(const char* a, const TextValue& b) { return a + b.text_; }
    friend size_t qHash(const TextValue& text, size_t seed = 0) { return qHash(text.text_, seed); }

protected:
    TextValue() = default;
    TextValue(const QString& text, int width) { assign(text, width); }

private:
    friend class FieldRef;
    void assign(const QString& text, int width);

    QString text_;
};

/// Text cut to N characters and compared as if padded with blanks.
template <int N> class Text : public TextValue {
public:
    static constexpr int width = N;

    Text() = default;
    Text(const QString& text) : TextValue(text, N) {}
    Text(const char* text) : TextValue(text, N) {}
    Text(const TextValue& text) : TextValue(text.str(), N) {}

    QString padded() const { return padRight(str(), N); }
};

/// Text of any length, with CR LF between its lines.
using Memo = QString;

} // namespace qv
