// The files on which the program and its updater agree.
#pragma once

#include "platform/os/places.h"

#include <QDateTime>

namespace qv {

/// In place of an update folder: the new program is in the user's temporary folder.
inline const QString temporaryMarker = QStringLiteral("TEMPDIR");

/// Held for the whole run, so that a user runs one copy from a program folder.
QString handleFile(const Places& places);
/// Passes the folder of the workshop list on to the start after an update.
QString handOverFile(const Places& places);

QString installedProgram(const Places& places);
QString updaterProgram(const Places& places);
/// Where a new release waits, given the workstation's update location.
QString waitingProgram(const Places& places, const QString& updateLocation);

/// Replaces the file in one step by one that can be run, dated `modified` when that is given.
void writeProgram(const QString& path, const QByteArray& bytes, const QDateTime& modified = {});

} // namespace qv
