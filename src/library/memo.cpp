// Memo lines and the memo escape.
#include "library/memo.h"

namespace qv {
namespace {

// Counted in UTF-16 units, as QString counts its size.
constexpr int memoWidth = 280;

struct Escape {
    const char* sequence;
    const char* character;
};

// No sequence contains a character that another stands for, so the order of replacement does not
// matter when coding.
constexpr Escape escapes[] = {{"%/C%", "\r"}, {"%/N%", "\n"}, {"%/L%", "'"}, {"%/Q%", "\""}};

void addWrapped(QStringList& lines, QStringView line)
{
    while (line.size() > memoWidth) {
        // The search starts at index 280, so a blank right after 280 characters still allows a
        // full line.
        const auto blank = line.lastIndexOf(u' ', memoWidth);
        // Without a usable blank the cut is at 280, or at 279 where it would split a surrogate
        // pair: 600 letters give lines of 280, 280 and 40. A blank at index 0 does not count, as
        // it would give an empty line.
        const auto length = blank > 0 ? blank : memoWidth - line[memoWidth].isLowSurrogate();
        lines << line.first(length).toString();
        line = line.sliced(blank > 0 ? length + 1 : length);
        // Blanks left over after a cut make no line of their own.
        if (line.trimmed().isEmpty())
            return;
    }
    lines << line.toString();
}

} // namespace

QStringList memoLines(const Memo& memo)
{
    QStringList lines;
    for (const QString& line : linesOf(memo))
        addWrapped(lines, line);
    return lines;
}

Memo memoTrim(const Memo& memo, Tidying tidying)
{
    // Decoding comes first, so that coded line ends split the text and the blank lines they make
    // are tidied too.
    QStringList lines = memoLines(uncodeText(memo));
    if (tidying.allBlanks)
        lines.removeIf(isBlank);
    while (!lines.isEmpty() && isBlank(lines.last()))
        lines.removeLast();
    // Here the last line gets a line end as well, so more text can follow directly; the trimmed
    // form below ends without one.
    if (!tidying.trimAll)
        return lines.isEmpty() ? Memo() : lines.join(crlf) + crlf;
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join(crlf);
}

QString uncodeText(QString text)
{
    if (!text.contains("%/"))
        return text;
    for (const auto& [sequence, character] : escapes)
        text.replace(sequence, character);
    // Lower-case spellings such as "%/c%" are decoded too.
    for (const auto& [sequence, character] : escapes)
        text.replace(QString(sequence).toLower(), character);
    return text;
}

QString encodeText(const Memo& memo)
{
    // memoTrim decodes first, so text that is already coded is wrapped and tidied like plain text
    // before it is coded again.
    QString text = memoTrim(memo);
    for (const auto& [sequence, character] : escapes)
        text.replace(character, sequence);
    return text;
}

} // namespace qv
