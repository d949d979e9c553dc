// A folder that lasts as long as a test.
#pragma once

#include <QTemporaryDir>

namespace qv {

class ScratchFolder {
public:
    /// Ends with a separator.
    QString path() const { return folder_.path() + '/'; }
    QString operator/(const QString& name) const { return path() + name; }

private:
    QTemporaryDir folder_;
};

} // namespace qv
