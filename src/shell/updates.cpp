/*
 * Handles a new release from the maker's page to the updater's start. Release reads the page and
 * decides whether it offers something newer, checkSignature vets the downloaded bytes, and
 * unpackRelease puts the program in the update folder or a temporary one. isUpdateWaiting then
 * compares file dates, and handOverToUpdater leaves a note and ends the run. checkSignature has to
 * be called before unpackRelease, which makes no check of its own.
 */
#include "shell/updates.h"

#include "library/program_files.h"
#include "platform/forms/prompts.h"
#include "platform/os/files.h"
#include "platform/os/zip.h"
#include "shell/steps.h"

#include <sodium.h>

namespace qv {
namespace {

void orElse(const QString& message, const std::function<void()>& step)
{
    try {
        step();
    } catch (const Refusal&) {
        throw Refusal(message);
    }
}

const unsigned char* bytesOf(const QByteArray& array)
{
    return reinterpret_cast<const unsigned char*>(array.constData());
}

} // namespace

bool isUpdateWaiting(const App& app)
{
    const QString& location = app.workstation.updateLocation;
    if (isBlank(location) || location.startsWith(temporaryMarker))
        return false;
    const QFileInfo waiting(waitingProgram(app.places, location));
    const QFileInfo installed(installedProgram(app.places));
    // The updater gives the installed program the release's own date, so equal times mean that the
    // release is already in place.
    return waiting.isFile() && installed.isFile() &&
           waiting.lastModified().toSecsSinceEpoch() > installed.lastModified().toSecsSinceEpoch();
}

void handOverToUpdater(App& app)
{
    const QString updater = updaterProgram(app.places);
    // Written before the updater starts, because the restarted program reads it to find its list
    // and to know that the updater has run.
    writeFile(handOverFile(app.places), nativePath(app.places.workshopList).toUtf8());
    if (fileExists(updater) && app.desktop.startProgram(updater, {}))
        endProgram();
    // Left behind, the note would make the next start believe that it came from the updater.
    attempt([&] { eraseFile(handOverFile(app.places)); });
    throw Refusal("Unable to start the updater:\n" + nativePath(updater));
}

Release::Release(const QString& page)
{
    for (const QString& line : page.split(QRegularExpression("[\r\n]"))) {
        const QString kind = line.left(8).toUpper();
        QString* value = kind == "PRODUCT:"   ? &product
                         : kind == "VERSION:" ? &version
                         : kind == "SUBVER :" ? &subVersion
                                              : nullptr;
        // Labels are eight characters long and the ninth is skipped as a separator, so "VERSION:
        // 1.75" gives "1.75".
        if (value)
            *value = line.mid(9, 255).trimmed();
    }
    // "1.75 A" and "1.75 " pass, while a slash or a second letter fails. Clearing product makes
    // isOurs false, and so isNewer too.
    static const QRegularExpression plain(R"(\A[0-9.]+ [A-Za-z]?\z)");
    if (isOurs() && !plain.match(version + ' ' + subVersion).hasMatch())
        product.clear();
}

bool Release::isNewer() const
{
    // Compared as text, character by character: "1.75B" comes after "1.75A", and "1.75A" after
    // "1.75".
    return isOurs() && version + subVersion > programRelease().remove(' ');
}

QString Release::fileName() const
{
    return systemName + QString(version).remove('.') + subVersion + ".zip";
}

void checkSignature(const QByteArray& archive, const QByteArray& signature, const QString& key)
{
    const QByteArray publicKey = QByteArray::fromHex(key.toLatin1());
    if (publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        throw Refusal("The update cannot be checked, because Quernvale.CFG holds no valid UpdateKey");
    // The lengths are tested first because the verifying call reads a fixed number of bytes from
    // the signature and the key. sodium_init may be called repeatedly; only a negative result is a
    // failure.
    if (sodium_init() < 0 || signature.size() != crypto_sign_BYTES ||
        crypto_sign_verify_detached(bytesOf(signature), bytesOf(archive), archive.size(), bytesOf(publicKey)) != 0)
        throw Refusal("The update does not bear the maker's signature, and has not been installed");
}

void unpackRelease(App& app, const QByteArray& archive)
{
    const QString temporary = app.places.madeTemporary();
    const QString download = fileIn(temporary, systemName + ".zip");
    const QString program = waitingProgram(app.places, temporaryMarker);
    orElse("Problem saving download file locally, unable to delete existing version.", [&] { eraseFile(download); });
    orElse("Problem saving download file locally, unable to write new version to disk.",
           [&] { writeFile(download, archive); });
    // Clears the program of an earlier unpacking before the new one is extracted.
    orElse("Unable to erase existing system executable successfully", [&] { eraseFile(program); });

    const ZipReader zip(download);
    const ZipReader::Entry* entry = zip.find(executableName(systemName));
    if (!entry)
        throw Refusal("Unable to extract system executable successfully");
    const QString extracted = zip.extract(*entry, temporary);

    QString& location = app.workstation.updateLocation;
    // With no update folder set, the marker records that the program stays in the temporary
    // folder. A real folder gets a copy, and a location that already has the marker needs nothing
    // more.
    if (isBlank(location))
        location = temporaryMarker;
    else if (!location.startsWith(temporaryMarker))
        writeProgram(waitingProgram(app.places, location), readFile(extracted));
    app.saveWorkstation();
}

} // namespace qv
