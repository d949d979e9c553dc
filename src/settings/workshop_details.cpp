/*
 * Gathers what the settings editor shows from the workshop's row, its settings and its shift
 * patterns, and stores it again. Days off are kept as text in the settings but edited as seven
 * ticks from Sunday, so loading and saving translate between the two. Saving does its store work
 * in one write, and only then changes the running program's title and settings.
 */
#include "settings/workshop_details.h"

#include "library/lookups/parameters.h"
#include "library/review_date.h"
#include "platform/values/checks.h"

namespace qv {
namespace {

constexpr int proposedExportDays = 90;

// The ticks count from Sunday as 0, whereas the days off are numbered from Monday as 1 to Sunday
// as 7. Only Sunday needs changing, from 0 to 7.
int weekdayAt(int placeFromSunday)
{
    return placeFromSunday ? placeFromSunday : 7;
}

/// The editor's stand-in for an empty caption is shorter than the one that a workshop opens with.
void useEditorsSerialCaption(Store& store, Settings& settings)
{
    if (getDescByRef(store, designator::settings, "SE").isBlank())
        settings.labelSerialNo = "Serial Numbers";
}

QString daysOffText(const WorkshopDetails& details)
{
    std::set<int> off;
    for (int day = 0; day < std::ssize(details.worked); ++day)
        if (!details.worked[day])
            off.insert(weekdayAt(day));
    return inhibitDaysText(off);
}

/// Dates that are stored as text must keep their meaning. The earliest export date is about to be saved anyway.
void storeDateOrder(Store& store, DateOrder order)
{
    // The former order has to be read before the new one is saved below, since the old texts can
    // be understood only through it. A text meaning 3 April in day-first order would otherwise be
    // taken for 4 March. Texts that are empty or do not parse are left as they are.
    const DateOrder former = loadSettings(store).dateOrder();
    const auto rewrite = [&](const Range<QrnPm>& rows, auto field) {
        store.updateAll(rows, [&](QrnPm& row) {
            if (const Date date = Date::parse(row.*field, former).value_or(Date()); !date.isEmpty())
                row.*field = date.shown(order);
        });
    };
    if (order != former) {
        rewrite(QrnPm::byKey(designator::settings, "BK"), &QrnPm::descrip);
        rewrite(QrnPm::byKey(designator::qaForms, reviewDateCode), &QrnPm::paramText1);
    }
    saveSetting(store, &Settings::dateFormat, order == DateOrder::MonthFirst ? "US" : "UK");
}

/// The main menu takes up the working days, and the next opening the back-up warning.
void putInForce(App& app)
{
    const Settings former = app.settings;
    app.reloadSettings();
    useEditorsSerialCaption(app.store(), app.settings);
    app.settings.inhibitDays = former.inhibitDays;
    app.settings.backupWarning = former.backupWarning;
}

} // namespace

WorkshopDetails loadWorkshopDetails(App& app)
{
    Store& store = app.store();
    WorkshopDetails details{.title = store.get<QrnPj>(app.project).projTitle,
                            .settings = loadSettings(store),
                            .shifts = loadShiftPatterns(store)};
    Settings& settings = details.settings;
    useEditorsSerialCaption(store, settings);
    // An empty date is proposed as 90 days before today. The proposal becomes the stored value if
    // the user saves the form.
    if (settings.earliestExport.isEmpty())
        settings.earliestExport = app.today() - proposedExportDays;
    details.dateOrder = settings.dateOrder();
    const auto off = weekdaysNamedIn(settings.inhibitDays);
    for (int day = 0; day < std::ssize(details.worked); ++day)
        details.worked[day] = !off.contains(weekdayAt(day));
    return details;
}

void saveWorkshopDetails(App& app, const WorkshopDetails& details)
{
    // Checked before the write begins, so a week without working days changes nothing.
    if (details.workingDays() == 0)
        refuse("You will need to set some days of the week as being 'Working Days'.", "Error");
    Store& store = app.store();
    store.write([&] {
        // The row is looked up afresh, because it may have been removed while the editor was open.
        const auto record = store.find<QrnPj>(app.project);
        if (!record)
            refuse("WorkShop Has Vanished", "Error");
        store.update(*record, [&](QrnPj& row) { row.projTitle = details.title; });

        storeDateOrder(store, details.dateOrder);
        Settings settings = details.settings;
        // details.settings still carries the date format from when the editor opened.
        // storeDateOrder has just stored the chosen one, so it is read back here; otherwise
        // saveEditedSettings would be handed the old format. The days off likewise come from the
        // ticks and not from the loaded text.
        settings.dateFormat = loadSettings(store).dateFormat;
        settings.inhibitDays = daysOffText(details);
        saveEditedSettings(store, settings);
        saveShiftPatterns(store, details.shifts);
    });
    // Reached only when the write has gone through, so the running program does not take on
    // details that were refused.
    app.projTitle = details.title;
    putInForce(app);
}

} // namespace qv
