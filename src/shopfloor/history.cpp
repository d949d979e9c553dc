/*
 * Writes the lines of an operation's history and reads some of them back by fixed columns.
 * Workshop and completion lines share the beginning that beginningOf() makes; entryOf() and
 * isCompletion() cut it up by position, and withoutEntry() finds it again by its text, so a change
 * to the layout must be made in all of them. mergedHistory() joins an edited copy with a history
 * that has changed meanwhile.
 */
#include "shopfloor/history.h"

#include "library/memo.h"

namespace qv {
namespace {

constexpr QStringView entryMark = u"*[";

QString moment(Date date, const Text<5>& time)
{
    // An empty date becomes ten characters, as wide as 15/05/2024, so that the columns after it
    // stay in place.
    return "[" + (date.isEmpty() ? "  /  /    " : date.shown()) + "-" + time.padded() + "] ";
}

QString beginningOf(const OperativeEntry& entry)
{
    return entryMark.toString() + entry.operative.padded() + "] " + moment(entry.date, entry.time);
}

/// Counted from 1, both included.
QString columns(const QString& line, int first, int last)
{
    return line.mid(first - 1, last - first + 1);
}

bool isCompletion(const QString& line)
{
    // A workshop line has its action from column 54, where a completion has its bracketed
    // duration. In a line that is too short, columns() gives less or nothing and the test fails.
    return line.startsWith(entryMark) && columns(line, 33, 33) == "]" && columns(line, 54, 54) == "[" &&
           columns(line, 60, 60) == "]";
}

OperativeEntry entryOf(const QString& line)
{
    return {columns(line, 3, 32), Date::parse(columns(line, 36, 45)).value_or(Date()), columns(line, 47, 51),
            isCompletion(line) ? columns(line, 55, 59) : QString()};
}

/// Each with its line end, which plays no part when lines are compared.
QStringList piecesOf(const Memo& memo)
{
    QStringList pieces;
    for (qsizetype from = 0; from < memo.size();) {
        // The last piece may lack a line end: "a\r\nb" gives "a\r\n" and "b".
        const qsizetype end = memo.indexOf('\n', from);
        const qsizetype next = end < 0 ? memo.size() : end + 1;
        pieces << memo.mid(from, next - from);
        from = next;
    }
    return pieces;
}

QString withoutLineEnd(const QString& piece)
{
    qsizetype length = piece.size();
    while (length > 0 && (piece[length - 1] == '\n' || piece[length - 1] == '\r'))
        --length;
    return piece.left(length);
}

} // namespace

QString workshopLine(const OperativeEntry& entry, const QString& action)
{
    return beginningOf(entry) + action;
}

QString completionLine(const OperativeEntry& entry, const QString& action)
{
    return beginningOf(entry) + "[" + entry.duration.padded() + "] " + action;
}

QString startLine(const Text<3>& initials, const Clock& clock, const QString& action, const Text<30>& machine)
{
    // Begins with "[" and not "*[", so it is not read back as an entry.
    return "[" + initials + "] " + moment(clock.today(), clock.time()) + action + " on " + machine.padded();
}

QString importLine(Date imported, const QString& operative, const QString& workDate, const Decimal& hours)
{
    // A line break in a cell would start a line of its own, which could pass for a completion.
    const QString cells = linesOf(operative + " " + workDate).join(' ');
    return imported.shown() + " - " + cells + " " + hours.shown(10, 2);
}

void addHistory(Memo& history, const QString& line)
{
    history.prepend(line + crlf);
}

std::optional<OperativeEntry> newestEntry(const Memo& history)
{
    // A start or import line on top gives none, even when an entry lies below.
    return history.startsWith(entryMark) ? std::optional(entryOf(memoLines(history).first())) : std::nullopt;
}

std::vector<OperativeEntry> completionsIn(const Memo& history)
{
    std::vector<OperativeEntry> completions;
    if (history.contains(entryMark))
        for (const QString& line : memoLines(history))
            if (isCompletion(line))
                completions.push_back(entryOf(line));
    return completions;
}

// The duration is not compared, and each line kept ends in a line break.
Memo withoutEntry(const Memo& history, const OperativeEntry& entry)
{
    Memo kept;
    for (const QString& line : memoLines(history))
        if (!line.startsWith(beginningOf(entry)))
            kept += line + crlf;
    return kept;
}

Memo mergedHistory(const Memo& now, const Memo& read, const Memo& edited)
{
    if (edited == read)
        return now;
    if (now == read)
        return edited;
    // Counts rather than a set, so that equal lines are matched one for one. With B, A read, C, B
    // now and B, A, X edited, the first loop keeps C and leaves A unmatched; the second drops A,
    // and the result is C, B, X.
    QHash<QString, int> unmatched;
    for (const QString& piece : piecesOf(read))
        ++unmatched[withoutLineEnd(piece)];
    Memo merged;
    for (const QString& piece : piecesOf(now)) {
        if (int& count = unmatched[withoutLineEnd(piece)]; count > 0)
            --count;
        else
            merged += withoutLineEnd(piece) + crlf;
    }
    // What is still unmatched was taken out meanwhile.
    for (const QString& piece : piecesOf(edited)) {
        if (int& count = unmatched[withoutLineEnd(piece)]; count > 0)
            --count;
        else
            merged += piece;
    }
    return merged;
}

} // namespace qv
