/*
 * Lets the user pick a picture file and stores its contents as the logo of the given brand or
 * workshop row.
 */
#include "settings/forms/logo.h"

#include "platform/forms/prompts.h"
#include "platform/os/files.h"

#include <QImage>

namespace qv {

void changeLogo(App& app, const QrnPj& brand, const QString& patterns)
{
    const auto path = pickFile("Select Logo file", app.places.home, "Pictures (" + patterns + ')');
    if (!path || !fileExists(*path))
        return;
    const Picture logo = readFile(*path);
    // Decoding serves only as a test: the bytes are stored as they were read, whatever their
    // format. A text file renamed to .bmp is refused here.
    if (QImage::fromData(logo).isNull())
        throw Refusal(nameOf(*path) + " is not a picture that can be used as a logo");
    app.store().update(brand, [&](QrnPj& row) { row.logo = logo; });
}

} // namespace qv
