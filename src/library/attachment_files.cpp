// Naming and finding attachments' files.
#include "library/attachment_files.h"

#include "platform/os/files.h"

namespace qv {

QString attachmentsFolder(const QString& dataFolder)
{
    return located(asFolder(dataFolder) + "Attachments/");
}

// The padded parts give every owner's name the same layout. A blank type leaves the name ending in
// a full stop.
QString attachmentName(const QrnAtt& attachment, const QString& type)
{
    const QString owner = attachment.category.padded() + attachment.prefix.padded() + attachment.idNo.padded();
    return encodedForFileName(owner + "(Att " + attachment.attNo.padded() + ")." + type.trimmed().toUpper());
}

std::optional<QString> attachmentFile(const QString& dataFolder, const QrnAtt& attachment)
{
    const QString folder = attachmentsFolder(dataFolder);
    const QString name = attachmentName(attachment, attachment.attExt);
    // Trying the exact spellings first spares most rows a search of the whole folder.
    for (const QString& path : {folder + name, folder + name + 'X'})
        if (QFileInfo(path).isFile())
            return path;

    // This search ignores letter case when comparing. The outer loop runs over the spellings, so
    // the plain name wins over the one with X wherever each stands in the list.
    const QStringList similar = filesMatching(folder, name + '*');
    for (const QString& wanted : {name, name + 'X'})
        for (const QString& path : similar)
            if (path.endsWith(wanted, Qt::CaseInsensitive))
                return path;
    // With a blank type the pattern fits files of any extension, so no near match is accepted.
    // Otherwise the first one serves: for DOC, a file ending in DOCM.
    if (similar.isEmpty() || attachment.attExt.isBlank())
        return std::nullopt;
    return similar.first();
}

bool attThere(const QString& dataFolder, const QrnAtt& attachment)
{
    return attachmentFile(dataFolder, attachment).has_value();
}

} // namespace qv
