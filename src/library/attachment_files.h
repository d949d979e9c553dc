// Where an attachment's file is kept, and what it is called.
#pragma once

#include "database/tables.h"

namespace qv {

QString attachmentsFolder(const QString& dataFolder);
/// The only maker of these names. The key keeps its blanks; whatever could lead elsewhere is encoded.
/// `type` is the whole extension. Without one, this is how the name begins whatever its type.
QString attachmentName(const QrnAtt& attachment, const QString& type = {});
/// The stored file's path. The row keeps only the first three letters of its type.
std::optional<QString> attachmentFile(const QString& dataFolder, const QrnAtt& attachment);
bool attThere(const QString& dataFolder, const QrnAtt& attachment);

} // namespace qv
