/*
 * Counts in days worked, from the weekday names in the settings and the dates in the day-off
 * table, and draws shift patterns and bookings as text. WorkingDays copies both sources when it is
 * built, so a later toggle() does not reach an existing object. getDate() and workDays() step one
 * day at a time through its tests, and lateDays() combines them.
 */
#include "library/working_days.h"

#include "database/tables.h"
#include "library/settings.h"

namespace qv {
namespace {

constexpr int daysPerWeek = 7;
// Sunday stands first because inhibitDaysText() writes the names in this order.
constexpr std::array<std::pair<int, const char*>, daysPerWeek> weekdayNames{
    {{7, "SUN"}, {1, "MON"}, {2, "TUE"}, {3, "WED"}, {4, "THU"}, {5, "FRI"}, {6, "SAT"}}};

std::vector<QrnSpat> patternSlots(Store& store, bool alternate)
{
    return store.rows(QrnSpat::byKey().where(&QrnSpat::flag, alternate));
}

QString shiftTypes(Store& store, bool alternate)
{
    QString types;
    for (const QrnSpat& slot : patternSlots(store, alternate))
        types += slot.shiftType.padded();
    return types;
}

} // namespace

WorkingDays::WorkingDays(Store& store, const QString& inhibitDays, bool inhibitHols)
    : weekdaysOff_(weekdaysNamedIn(inhibitDays)), inhibitHols_(inhibitHols)
{
    // Imported settings can say that no weekday is worked, and then no date could ever be reached.
    if (weekdaysOff_.size() == daysPerWeek)
        weekdaysOff_.clear();
    // Rows with an empty date are spare ones, such as toggle() leaves behind.
    for (const QrnHol& row : store.rows(allOf<QrnHol>()))
        if (!row.hDate.isEmpty())
            daysOff_.insert(row.hDate);
}

Date WorkingDays::getDate(Date date, int days) const
{
    const int step = days > 0 ? 1 : -1;
    // Only days that count use up `left`: with Saturday and Sunday off, Friday plus 2 passes both
    // and ends on Tuesday. Zero days gives the date back, even if it is a day off.
    for (int left = std::abs(days); left > 0 && !date.isEmpty();) {
        date = date + step;
        if (!inhibitHols_ || isWorked(date))
            --left;
    }
    return date;
}

int WorkingDays::workDays(Date one, Date other) const
{
    if (one.isEmpty() || other.isEmpty())
        return 0;
    int days = 0;
    // With weekends off, Friday to Tuesday counts Friday and Monday, so 2.
    for (Date day = std::min(one, other); day < std::max(one, other); day = day + 1)
        days += inhibitHols_ ? isWorked(day) : isWeekdayWorked(day);
    return days;
}

QString WorkingDays::lateDays(int allowed, Date received, Date issued) const
{
    // With weekends off, 2 days allowed from Friday fall due on Tuesday; an issue on Thursday
    // counts Tuesday and Wednesday and gives "  2 Days".
    const Date due = getDate(received, allowed);
    return issued > due ? QString("%1 Days").arg(workDays(due, issued), 3) : QString();
}

std::set<int> weekdaysNamedIn(const QString& inhibitDays)
{
    std::set<int> weekdays;
    for (const auto& [weekday, name] : weekdayNames)
        if (inhibitDays.contains(name))
            weekdays.insert(weekday);
    return weekdays;
}

QString inhibitDaysText(const std::set<int>& weekdaysOff)
{
    QString text;
    for (const auto& [weekday, name] : weekdayNames)
        if (weekdaysOff.contains(weekday))
            text += QString(name) + ',';
    return text.isEmpty() ? "NONE" : text;
}

void toggle(Store& store, Date date)
{
    store.write([&] {
        if (const auto dayOff = store.find<QrnHol>(date)) {
            // The row is emptied, not deleted, and the next day off to be added can reuse it.
            store.update(*dayOff, [](QrnHol& row) { row.hDate = {}; });
            return;
        }
        const auto free = store.find<QrnHol>(Date());
        store.update(free ? *free : store.insert(QrnHol()), [&](QrnHol& row) { row.hDate = date; });
    });
}

QString machineUtilisation(Store& store, const Text<30>& machine, Date date)
{
    QHash<QString, QChar> marks;
    // Later assignments replace earlier ones, so reading in reverse lets the first row in key
    // order decide when a time has several.
    for (const QrnSched& slot : store.rows(QrnSched::byKey(machine, date).reading(&QrnSched::jobNo).reversed()))
        marks[slot.schedTime] = slot.jobNo.isBlank() ? '.' : 'X';
    QString day;
    for (const QrnSpat& slot : patternSlots(store, loadSettings(store).alternateShiftDay == date.dayName()))
        day += marks.value(slot.schedTime, ' ');
    return day;
}

QString shiftPattern(Store& store)
{
    const QString normal = shiftTypes(store, false);
    return loadSettings(store).alternateShiftDay == "N/A" ? normal : normal + crlf + shiftTypes(store, true);
}

Decimal percentLate(const Decimal& total, const Decimal& late, const Decimal& undelivered)
{
    // A zero total would divide by zero, so it gives zero. Of 10, 1 late and 1 undelivered make
    // 20.
    return total.isZero() ? Decimal() : (late + undelivered) * 100 / total;
}

} // namespace qv
