/*
 * Cuts, pads, compares and recodes the strings used in keys, memos and exchanged files. The free
 * functions keep no state. TextValue::assign builds on them and so keeps its text free of trailing
 * blanks; equality between two TextValues relies on that, as it compares them unpadded. Both
 * Windows-1252 conversions read one table, where a character's place plus 128 is its byte.
 */
#include "platform/values/text.h"

#include <algorithm>
#include <string_view>

namespace qv {
namespace {

// Windows-1252 differs from Latin-1 only in these 32 codes, from 128.
constexpr std::u16string_view highCodes = u"\u20AC\x81\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039"
                                          u"\u0152\x8D\u017D\x8F\x90\u2018\u2019\u201C\u201D\u2022\u2013\u2014"
                                          u"\u02DC\u2122\u0161\u203A\u0153\x9D\u017E\u0178";

} // namespace

QString trimRight(QString text)
{
    auto length = text.size();
    while (length > 0 && text.at(length - 1) == ' ')
        --length;
    text.truncate(length);
    return text;
}

QString padRight(const QString& text, int width)
{
    return text.leftJustified(width, ' ', true);
}

QString cutTo(const QString& text, int width)
{
    // A low surrogate just past the cut means its other half would be the last unit kept, so one
    // unit fewer is taken: at width 5, a pair at places 4 and 5 leaves 4 units.
    const bool splitsPair = text.size() > width && text.at(width).isLowSurrogate();
    return text.left(splitsPair ? width - 1 : width);
}

QString padLeft(const QString& text, int width, QChar fill)
{
    return text.rightJustified(width, fill);
}

bool isBlank(const QString& text)
{
    return std::ranges::all_of(text, [](QChar letter) { return letter.isSpace(); });
}

std::strong_ordering comparePadded(const QString& left, const QString& right)
{
    // Places past the end read as a blank, so "AB" equals "AB " but sorts after "AB" with a tab,
    // whose code is lower.
    const auto codeAt = [](const QString& text, qsizetype at) { return at < text.size() ? text[at].unicode() : u' '; };
    for (qsizetype at = 0; at < std::max(left.size(), right.size()); ++at)
        if (const auto order = codeAt(left, at) <=> codeAt(right, at); order != 0)
            return order;
    return std::strong_ordering::equal;
}

QStringList linesOf(const QString& memo)
{
    // Splitting an empty memo still gives one empty piece, so last() is valid, and dropping that
    // piece leaves no lines.
    auto lines = withCrLf(memo).split(crlf);
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString withCrLf(QString memo)
{
    // CR LF must be folded first, or its CR and LF would each become a line end.
    return memo.replace(crlf, "\n").replace('\r', '\n').replace('\n', crlf);
}

bool matches(const QString& text, Match where, const QString& wanted)
{
    // Not left to Qt: its null string, which a blank memo may be, starts and ends with no string but a null one.
    if (wanted.isEmpty())
        return true;
    const auto bare = QStringView(text).trimmed();
    switch (where) {
    case Match::Starts:
        return bare.startsWith(wanted, Qt::CaseInsensitive);
    case Match::Ends:
        return bare.endsWith(wanted, Qt::CaseInsensitive);
    case Match::Contains:
        break;
    }
    return bare.contains(wanted, Qt::CaseInsensitive);
}

QByteArray toWindows1252(const QString& text)
{
    QByteArray bytes;
    // Only the high half of a surrogate pair adds a "?", so a character outside the 16-bit range
    // becomes one "?", not two.
    for (const QChar letter : text) {
        const char16_t code = letter.unicode();
        if (code < 128 || (code >= 160 && code < 256))
            bytes += char(code);
        else if (const auto at = highCodes.find(code); at != highCodes.npos)
            bytes += char(128 + at);
        else if (!letter.isLowSurrogate())
            bytes += '?';
    }
    return bytes;
}

QString fromWindows1252(const QByteArray& bytes)
{
    QString text;
    for (const unsigned char code : bytes)
        text += QChar(code >= 128 && code < 160 ? highCodes[code - 128] : char16_t(code));
    return text;
}

bool TextValue::startsWith(const QString& beginning) const
{
    // The text is cut or filled to the length of the beginning, so "AB" starts with "AB ".
    return padRight(text_, int(beginning.size())) == beginning;
}

QString TextValue::trimmed() const
{
    QString bare = text_.trimmed();
    return bare.isEmpty() ? QString() : bare;
}

void TextValue::assign(const QString& text, int width)
{
    // Trimming follows the cut because the cut can expose a blank: "AB CD" at width 3 becomes "AB
    // ", then "AB".
    text_ = trimRight(cutTo(text, width));
    if (text_.isEmpty())
        text_ = QString();
}

} // namespace qv
