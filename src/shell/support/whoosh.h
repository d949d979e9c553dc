// The sound that follows the printing of a route sheet.
#pragma once

#include <QByteArray>

namespace qv {

/// The bytes of a WAV file: noise that swells, brightens and dies away.
QByteArray whoosh();

} // namespace qv
