#include "shopfloor/history.h"

#include "library/memo.h"

namespace qv {
namespace {

constexpr QStringView bookingMark = u"*[";

QString moment(Date date, const Text<5>& time)
{
    return "[" + (date.isEmpty() ? "  /  /    " : date.shown()) + "-" + time.padded() + "] ";
}

QString beginningOf(const Booking& booking)
{
    return bookingMark.toString() + booking.operative.padded() + "] " + moment(booking.date, booking.time);
}

/// Counted from 1, both included.
QString columns(const QString& line, int first, int last)
{
    return line.mid(first - 1, last - first + 1);
}

bool isCompletion(const QString& line)
{
    return line.startsWith(bookingMark) && columns(line, 33, 33) == "]" && columns(line, 54, 54) == "[" &&
           columns(line, 60, 60) == "]";
}

Booking bookingOf(const QString& line)
{
    return {columns(line, 3, 32), Date::parse(columns(line, 36, 45)).value_or(Date()), columns(line, 47, 51),
            isCompletion(line) ? columns(line, 55, 59) : QString()};
}

} // namespace

QString workshopLine(const Booking& booking, const QString& action)
{
    return beginningOf(booking) + action;
}

QString completionLine(const Booking& booking, const QString& action)
{
    return beginningOf(booking) + "[" + booking.duration.padded() + "] " + action;
}

QString startLine(const Text<3>& initials, const Clock& clock, const QString& action, const Text<30>& machine)
{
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

std::optional<Booking> newestBooking(const Memo& history)
{
    return history.startsWith(bookingMark) ? std::optional(bookingOf(memoLines(history).first())) : std::nullopt;
}

std::vector<Booking> completionsIn(const Memo& history)
{
    std::vector<Booking> completions;
    if (history.contains(bookingMark))
        for (const QString& line : memoLines(history))
            if (isCompletion(line))
                completions.push_back(bookingOf(line));
    return completions;
}

Memo withoutBooking(const Memo& history, const Booking& booking)
{
    Memo kept;
    for (const QString& line : memoLines(history))
        if (!line.startsWith(beginningOf(booking)))
            kept += line + crlf;
    return kept;
}

} // namespace qv
