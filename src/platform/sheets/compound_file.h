// The container in which a binary workbook is kept: a small file system inside a file.
#pragma once

#include <QByteArrayList>
#include <QString>

namespace qv {

/// A container that holds one stream.
QByteArray compoundFile(const QString& streamName, const QByteArrayList& stream);

} // namespace qv
