// Handing a file or a web page to the user's desktop.
#pragma once

#include "library/app.h"

namespace qv {

/// Opens a file with its default program, or an http or https address in the browser. Refuses what is missing or
/// cannot be opened.
void browser(App& app, const QString& fileOrAddress);
/// The address of a path such as "/page.html" on the maker's web site. Refuses while the installation has no site.
QString siteAddress(const App& app, const QString& path);
/// Plays WHOOSH.WAV of the program folder, without waiting for it.
void playWhoosh(App& app);

} // namespace qv
