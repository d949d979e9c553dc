/*
 * Sets and clears an operation's stamps together with its history. Each change goes through one
 * store.update(), so stamp and history line are altered side by side.
 */
#include "shopfloor/progress.h"

#include "library/dates.h"
#include "shopfloor/stamps.h"

namespace qv {
namespace {

/// The start time holds the duration of an operation that was never started.
void keepDuration(QrnRout& operation, const Text<5>& duration)
{
    // A start date means that the start time is a real one, which must not be overwritten.
    if (operation.startDate.isEmpty())
        operation.startTime = duration;
}

} // namespace

Text<5> durationBetween(const Text<5>& from, const Text<5>& to)
{
    // 09:30 to 11:15 gives 01:45, equal times give 00:00, and 22:00 to 06:00 gives the usual
    // 01:00.
    const int minutes = timeToMin(to) - timeToMin(from);
    return minutes < 0 ? usualDuration : minToTime(minutes);
}

void putWithWorkshop(Store& store, const QrnRout& shown, const OperativeEntry& entry)
{
    store.update(shown, [&](QrnRout& operation) {
        workshopStamp.set(operation, entry.date, entry.time);
        // The caption comes from `shown`, as `operation` already bears the new stamp.
        addHistory(operation.history, workshopLine(entry, workshopStamp.caption(shown)));
    });
}

void clearWorkshop(Store& store, const QrnRout& shown, const OperativeEntry& entry)
{
    store.update(shown, [&](QrnRout& operation) {
        workshopStamp.clear(operation);
        addHistory(operation.history, workshopLine(entry, workshopStamp.clearCaption(shown, pauseVerb)));
    });
}

void completeOperation(Store& store, const QrnRout& shown, const OperativeEntry& entry)
{
    store.update(shown, [&](QrnRout& operation) {
        completionStamp.set(operation, entry.date, entry.time);
        keepDuration(operation, entry.duration);
        addHistory(operation.history, completionLine(entry, completionStamp.caption(shown)));
    });
}

void clearCompletion(Store& store, const QrnRout& shown, const OperativeEntry& entry)
{
    store.update(shown, [&](QrnRout& operation) {
        completionStamp.clear(operation);
        keepDuration(operation, {});
        // The completion's line is taken out and none is added, so `entry` must carry the
        // operative, date and time that were written.
        operation.history = withoutEntry(operation.history, entry);
    });
}

} // namespace qv
