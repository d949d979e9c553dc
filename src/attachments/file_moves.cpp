// Renaming files, and renaming them back.
#include "attachments/file_moves.h"

#include "platform/os/files.h"
#include "platform/values/refusal.h"
#include "platform/values/text.h"

namespace qv {

// Renames a file at once and notes it only if that worked. The destructor undoes the noted moves
// newest first, because a later move may have taken a name that an earlier one freed.
FileMoves::~FileMoves()
{
    for (; !done_.empty(); done_.pop_back())
        QDir().rename(done_.back().to, done_.back().from);
}

void FileMoves::move(const QString& from, const QString& to)
{
    if (!QDir().rename(from, to))
        throw Refusal("Unable to rename this file - it may be in use:" + crlf + '[' + nativePath(from) + ']');
    done_.push_back({from, to});
}

} // namespace qv
