// Calendar dates that may be empty, and the clock that says what today is.
#pragma once

#include <QDateTime>
#include <QString>
#include <compare>
#include <optional>

namespace qv {

enum class DateOrder { DayFirst, MonthFirst };

/// The order in which every date is shown and typed. Like a locale, it holds for the whole process.
DateOrder dateOrder();
void setDateOrder(DateOrder order);

/// The empty date sorts first, and stays empty in arithmetic.
class Date {
public:
    Date() = default;
    /// Empty when there is no such day.
    Date(int year, int month, int day);
    explicit Date(QDate date);

    /// From yyyymmdd; empty when the text is anything else.
    static Date fromKey(const QString& key);
    /// As typed, with any separators or none; years 60-99 are 19xx and 00-59 are 20xx.
    /// A blank text is the empty date; anything that is no date gives nothing.
    static std::optional<Date> parse(const QString& text, DateOrder order = dateOrder());

    bool isEmpty() const { return julianDay_ == 0; }
    QDate toQDate() const;
    int year() const { return toQDate().year(); }
    int month() const { return toQDate().month(); }
    int day() const { return toQDate().day(); }
    /// 1 for Monday to 7 for Sunday.
    int weekday() const { return toQDate().dayOfWeek(); }
    QString dayName() const;
    QString monthName() const;
    Date plusMonths(int months) const { return Date(toQDate().addMonths(months)); }

    /// yyyymmdd, or the empty text.
    QString key() const;
    /// dd/mm/yyyy or mm/dd/yyyy, or the empty text.
    QString shown(DateOrder order = dateOrder()) const;

    friend Date operator+(Date date, qint64 days) { return Date(date.toQDate().addDays(days)); }
    friend Date operator-(Date date, qint64 days) { return date + -days; }
    /// Days between the two; 0 when either is empty.
    friend int operator-(Date later, Date earlier) { return int(earlier.toQDate().daysTo(later.toQDate())); }
    auto operator<=>(const Date&) const = default;

private:
    int julianDay_ = 0;
};

class Clock {
public:
    QDateTime now() const { return stoppedAt_.value_or(QDateTime::currentDateTime()); }
    Date today() const { return Date(now().date()); }
    /// hh:mm
    QString time() const { return now().toString("HH:mm"); }
    /// hh:mm:ss
    QString timeToSecond() const { return now().toString("HH:mm:ss"); }

    /// Stops the clock at that moment.
    void set(Date date, QTime time = QTime(12, 0)) { stoppedAt_ = QDateTime(date.toQDate(), time); }

private:
    std::optional<QDateTime> stoppedAt_;
};

} // namespace qv
