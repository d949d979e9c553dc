// The log of the unattended export: LOG.DBF in the program folder, which trims itself.
#pragma once

#include "platform/os/lock.h"
#include "platform/store/store.h"

namespace qv {

// clang-format off
#define LOG_FIELDS(F) \
    F(Date, eDate) \
    F(Text<8>, eTime) \
    F(Text<250>, note)
#define LOG_TAGS(T) \
    T(newestFirst, (.name = "LOG", .descending = true), &R::eDate, &R::eTime)
// clang-format on

struct LogLine : Record {
    DECLARE_TABLE(LogLine, LOG_FIELDS, LOG_TAGS)
};

class ActivityLog {
public:
    /// Makes the log when it is missing, and keeps it to itself. Refused while another export has it.
    ActivityLog(const QString& programFolder, const Clock& clock);

    Store& store() { return store_; }

    /// A notice that keeps coming names its beginning as `duplicate`, and is left out while the newest line has it.
    /// `replaceLast` writes over the newest line.
    void logUpdate(const QString& description, const QString& duplicate = {}, bool replaceLast = false);

private:
    LogLine stamped(const QString& note) const;
    void trim();

    FileLock lock_;
    Store store_;
    const Clock& clock_;
};

} // namespace qv
