// "Select Range of Dates".
#include "library/app_form.h"
#include "library/forms/calendar.h"
#include "library/period.h"
#include "scheduling/scheduling.h"

namespace qv {
namespace {

// The dialog works on its own copy of the application's two dates, and only Ok hands that copy
// back through finish().
class SelDates : public Dialog<Period> {
public:
    explicit SelDates(App& running) : Dialog(running, "SELDATES", "Select Range of Dates")
    {
        layOut(heading("Select Range of Dates"), Fields{boxFor("From", period.from), boxFor("To", period.to)},
               Buttons{primary("&Ok", [this] { finish(period); }), quit()});
    }

private:
    // The field is one of the form's own dates, taken by reference, so F7, the calendar button and
    // Clear all change the same value that Ok returns.
    Item boxFor(const QString& caption, Date& field)
    {
        const auto pick = [this, &field] { field = pickDate(app, field); };
        return Row{date(caption, field).look({.ink = Rgb{0, 0, 255}}).onKey(Qt::Key_F7, pick),
                   calendarButton(*this, app, field), button("Clear", [&field] { field = {}; }).compact(), Stretch()};
    }

    void activated() override { focus(period.from); }

    Period period{app.fromDate, app.toDate};
};

} // namespace

// Without Ok there is no period: the application's dates stay as they were, and the answer is
// false.
bool selectDates(App& app)
{
    const auto period = SelDates(app).run();
    if (period) {
        app.fromDate = period->from;
        app.toDate = period->to;
    }
    return period.has_value();
}

} // namespace qv
