/*
 * Matches typed activities, adds up hours, and lists or starts the sheets of a day.
 */
#include "shopfloor/timesheets.h"

namespace qv {

QString activityTyped(const QString& typed)
{
    // The codes begin with different letters, so the first letter settles it: " mill" gives
    // "MILL".
    for (const Activity& activity : activities)
        if (typed.trimmed().startsWith(activity.code[0], Qt::CaseInsensitive))
            return activity.code;
    return {};
}

Decimal hoursOf(const std::vector<QrnTshts>& lines, const QString& activity)
{
    Decimal hours;
    // Any text starts with an empty one, so giving no code adds all lines.
    for (const QrnTshts& line : lines)
        if (line.activity.startsWith(activity))
            hours += line.actHours;
    return hours.rounded(2);
}

std::vector<OperativeName> operativesWithSheets(Store& store, Date day)
{
    std::vector<OperativeName> names;
    // Comparing with the last name is enough only because the rows come in operative order.
    for (const QrnTshts& line : store.rows(QrnTshts::byKey(day)))
        if (names.empty() || names.back() != line.operative)
            names.push_back(line.operative);
    return names;
}

bool startTimesheet(Store& store, Date day, const OperativeName& operative)
{
    constexpr int linesPerSheet = 10;
    // Check and inserts share one write, so a sheet gets all ten lines or none.
    return store.write([&] {
        if (store.any(QrnTshts::byKey(day, operative)))
            return false;
        for (int line = 1; line <= linesPerSheet; ++line)
            store.insert(QrnTshts{.tDate = day, .operative = operative, .itemNo = runningNo(line)});
        return true;
    });
}

} // namespace qv
