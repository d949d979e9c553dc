// A whole run of the program, from its command line to the main loop.
#pragma once

#include "library/app.h"

namespace qv {

/// `arguments` are those after the program's name. False when an unexpected failure ended the run.
bool runQuernvale(const Places& places, Desktop& desktop, const QStringList& arguments, const Clock& clock = {});

/// The folder of the workshop list, when "-P" names one.
std::optional<QString> listFolderIn(const QStringList& arguments);

} // namespace qv
