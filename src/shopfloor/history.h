// The lines of an operation's history, newest first. Those that begin with "*[" are read back by their columns:
//
//     *[J SMITH                       ] [15/05/2024-16:00] [02:00] Completed Now...
#pragma once

#include "platform/values/value.h"

namespace qv {

using OperativeName = Text<30>;

/// Who did something to an operation, and when.
struct OperativeEntry {
    OperativeName operative;
    Date date;
    Text<5> time;
    Text<5> duration; ///< only of a completion

    bool operator==(const OperativeEntry&) const = default;
};

/// `action` is the caption that the pressed button showed.
QString workshopLine(const OperativeEntry& entry, const QString& action);
QString completionLine(const OperativeEntry& entry, const QString& action);
QString startLine(const Text<3>& initials, const Clock& clock, const QString& action, const Text<30>& machine);
QString importLine(Date imported, const QString& operative, const QString& workDate, const Decimal& hours);
void addHistory(Memo& history, const QString& line);

/// Of the first line, when that is a workshop or completion line.
std::optional<OperativeEntry> newestEntry(const Memo& history);
std::vector<OperativeEntry> completionsIn(const Memo& history);
/// Without the workshop and completion lines of that operative, date and time.
Memo withoutEntry(const Memo& history, const OperativeEntry& entry);

/// A copy that was `edited` since it was `read`, put together with the history as it stands `now`. The other writers
/// only put lines in front or take a completion's lines out, and so the lines that they put in front go before the
/// edited text, and those that they took out are taken out of it.
Memo mergedHistory(const Memo& now, const Memo& read, const Memo& edited);

} // namespace qv
