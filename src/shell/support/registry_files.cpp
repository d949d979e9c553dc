/*
 * Writes small registry scripts into the program folder and opens each one it has just written. A
 * script's presence is the only record that it was offered, so deleting the file brings the offer
 * back.
 */
#include "shell/support/registry_files.h"

#include "library/opening.h"
#include "platform/os/files.h"

namespace qv {
namespace {

struct RegistryFile {
    const char* name;
    const char* entries;
};

// They touch the user's own classes only, and change no program's associations.
constexpr RegistryFile registryFiles[] = {
    {"BitmapImage.reg", R"([HKEY_CURRENT_USER\Software\Classes\.bmp]
"Content Type"="image/bmp"
"PerceivedType"="image"
)"},
    {"Paint.Picture.reg", R"([HKEY_CURRENT_USER\Software\Classes\Paint.Picture]
@="Bitmap Image"
)"},
};

} // namespace

void offerRegistryFiles(App& app)
{
    for (const auto& [name, entries] : registryFiles) {
        const QString path = fileIn(app.places.program, name);
        if (fileExists(path))
            continue;
        // The REGEDIT4 heading marks the older format, whose text is in an 8-bit code page and not
        // in UTF-16.
        writeFile(path, toWindows1252(withCrLf(QString("REGEDIT4\n\n") + entries)));
        browser(app, path);
    }
}

} // namespace qv
