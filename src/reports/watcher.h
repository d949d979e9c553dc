// How a long report tells its form what it is doing.
#pragma once

#include <QString>
#include <functional>

namespace qv {

/// Called between the batches, outside any transaction. False ends the run.
using ReportWatcher = std::function<bool(const QString& doing)>;

} // namespace qv
