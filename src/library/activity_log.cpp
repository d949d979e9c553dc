// Writing and trimming the activity log.
#include "library/activity_log.h"

#include "platform/os/files.h"

namespace qv {
namespace {

constexpr int mostLines = 100'000;
constexpr int linesKept = 19'999;

// The lock is ActivityLog's first member, so it is taken before LOG.DBF is opened and released
// after the store is gone.
FileLock lockIn(const QString& folder)
{
    auto lock = FileLock::take(fileIn(folder, "LOG.LCK"), FileLock::Exclusive);
    if (!lock)
        throw Refusal("A scanner is already running from this program folder");
    return std::move(*lock);
}

} // namespace

DEFINE_TABLE(LogLine, "LOG", LOG_FIELDS, LOG_TAGS)

ActivityLog::ActivityLog(const QString& programFolder, const Clock& clock)
    : lock_(lockIn(programFolder)), store_(Store::freeTable<LogLine>(fileIn(programFolder, "LOG.DBF"))), clock_(clock)
{
}

void ActivityLog::logUpdate(const QString& description, const QString& duplicate, bool replaceLast)
{
    const auto newest = store_.first(LogLine::newestFirst());
    // Every text starts with an empty one, so without the isEmpty() test no line would be written
    // after the first.
    if (newest && !duplicate.isEmpty() && newest->note.startsWith(duplicate))
        return;
    store_.write([&] {
        if (newest && replaceLast)
            store_.erase(*newest);
        store_.insert(stamped(description));
    });
    if (store_.count(allOf<LogLine>()) > mostLines)
        trim();
}

LogLine ActivityLog::stamped(const QString& note) const
{
    return {{}, clock_.today(), clock_.timeToSecond(), note};
}

void ActivityLog::trim()
{
    store_.write([&] {
        // Inserted before the page is read, so this line counts towards those kept.
        store_.insert(stamped("Trimming Log"));
        for (const LogLine& line : store_.page(LogLine::newestFirst(), {.skipped = linesKept}, -1))
            store_.erase(line);
    });
    store_.pack();
}

} // namespace qv
