// Opening files and web pages.
#include "library/opening.h"

#include "platform/os/files.h"

namespace qv {

void browser(App& app, const QString& fileOrAddress)
{
    // Addresses are tested first, because the check for an existing file would refuse them. Text
    // with neither of these two beginnings is taken as a file.
    if (matches(fileOrAddress, Match::Starts, "http://") || matches(fileOrAddress, Match::Starts, "https://")) {
        if (!app.desktop.openWebPage(fileOrAddress))
            throw Refusal("Unable to open the web page " + fileOrAddress);
    } else if (!fileExists(fileOrAddress)) {
        throw Refusal("Unable to locate the web page:" + fileOrAddress);
    } else if (!app.desktop.openFile(located(fileOrAddress))) {
        throw Refusal("Unable to open this file - there may be no program for its type." + crlf + '[' +
                      nativePath(fileOrAddress) + ']');
    }
}

QString siteAddress(const App& app, const QString& path)
{
    QString site = app.workstation.site.trimmed();
    if (site.isEmpty())
        throw Refusal("No web site has been set for this installation - please ask " + app.supportContact());
    // The path brings its own leading slash, so one at the end of the site would be doubled.
    if (site.endsWith('/'))
        site.chop(1);
    // A site that already names a scheme keeps it, so plain http stays possible.
    return (site.contains("://") ? site : "https://" + site) + path;
}

void playWhoosh(App& app)
{
    app.desktop.alert(fileIn(app.places.program, "WHOOSH.WAV"));
}

} // namespace qv
