// The attachment store: numbering, copying in, moving back and changing an owner's key.
#include "attachments/filing.h"

#include "attachments/attachments.h"
#include "library/attachment_files.h"
#include "platform/os/files.h"

#include <QScopeGuard>
#include <QUuid>

namespace qv {
namespace {

// Keeps each attachment as a row and a file whose name is made from that row, and changes the two
// together. Files are copied outside the store's transaction; numbering, row changes and renaming
// happen inside it. attach and rekeyAttachments record their renamings in FileMoves, so a failed
// transaction gets its file names back. detachInto goes the other way: it copies the file out,
// then deletes the row and the stored file.
QString typeOf(const QString& path)
{
    return QFileInfo(path).suffix();
}

bool isSameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Text without a number reads as 0, from which nextAttachment makes 1. Taking the last key as the
// highest number relies on the zeros that keyed() puts in front.
qint64 highestNumber(Store& store, const AttachmentOwner& owner)
{
    return store.get(QrnAtt::byKey(owner).reversed()).attNo.str().toLongLong();
}

QrnAtt keyed(QrnAtt attachment, const AttachmentOwner& owner, qint64 number)
{
    attachment.category = owner.category;
    attachment.prefix = owner.prefix;
    attachment.idNo = owner.idNo;
    // Zeros in front make the order of the text the order of the numbers; without them "10" would
    // sort before "9".
    attachment.attNo = padLeft(DocumentNo::of(number).trimmed(), DocumentNo::width, '0');
    return attachment;
}

// Only proposes a number: until the row is inserted, another workstation may take the same one.
QrnAtt nextAttachment(Store& store, const AttachmentOwner& owner, const SourceDocument& source)
{
    QrnAtt attachment;
    attachment.origName = source.name;
    attachment.attExt = source.type;
    return keyed(attachment, owner, highestNumber(store, owner) + 1);
}

/// `shownAs` is the destination as the user knows it.
void copyOrExplain(const QString& source, const QString& destination, const QString& shownAs)
{
    try {
        copyFile(source, destination);
    } catch (const Refusal&) {
        // Replaces whatever refusal the copying gave with one that names both ends.
        throw Refusal("Problem Copying File - It may be In Use, or the Destination Path may be invalid:" + crlf +
                          "SOURCE [" + nativePath(source) + ']' + crlf + "DESTINATION [" + nativePath(shownAs) + ']',
                      "Error");
    }
}

Refusal notDeleted()
{
    return Refusal("Problem Deleting File - It may be Read-Only", "Error");
}

/// Numbers are used again, and a deleted attachment's file may still bear this one.
void setLeftOversAside(const QString& folder, const QrnAtt& attachment, FileMoves& moves, const QString& ownFile = {})
{
    // The pattern ends in a wildcard, so a file of another type under this name is set aside too.
    // `ownFile` is passed over because rekeyAttachments is about to rename it itself.
    for (const QString& path : filesMatching(folder, attachmentName(attachment) + '*'))
        if (path != ownFile)
            moves.move(path, freePath(folder + "Deleted " + nameOf(path)));
}

} // namespace

SourceDocument SourceDocument::at(const QString& path)
{
    const QFileInfo file(nameOf(path));
    // The type is what follows the last dot: "plan.rev2.pdf" gives the name "plan.rev2" and the
    // type "pdf". path() puts them together again.
    return {folderOf(path), file.completeBaseName(), file.suffix()};
}

QString SourceDocument::path() const
{
    return asFolder(folder) + name + (type.isEmpty() ? QString() : '.' + type);
}

bool hasAttachments(Store& store, const AttachmentOwner& owner)
{
    return store.any(QrnAtt::byKey(owner));
}

std::optional<QrnAtt> listedAs(Workshop& workshop, const AttachmentOwner& owner, const SourceDocument& source)
{
    for (const QrnAtt& attachment : workshop.store().rows(QrnAtt::byKey(owner))) {
        if (!isSameText(attachment.origName, source.name))
            continue;
        // The type of the file as stored decides; the row's own type is used only when no file is
        // found.
        const auto file = attachmentFile(workshop.folder(), attachment);
        if (isSameText(file ? typeOf(*file) : attachment.attExt.str(), source.type))
            return attachment;
    }
    return std::nullopt;
}

void refuseIfListed(const std::optional<QrnAtt>& listed)
{
    if (listed)
        throw Refusal("Attachment Already Listed", "Error");
}

QrnAtt attach(Workshop& workshop, const AttachmentOwner& owner, const SourceDocument& source)
{
    Store& store = workshop.store();
    const QString folder = attachmentsFolder(workshop.folder());
    const auto storedPath = [&](const QrnAtt& attachment) { return folder + attachmentName(attachment, source.type); };

    // Copying is slow, so it is done under a passing name before the other workstations are made to wait.
    const QString arriving = folder + "Arriving " + QUuid::createUuid().toString(QUuid::Id128);
    // After a successful attach the passing name is gone and this removes nothing; after a failure
    // it clears the copy away.
    const auto discardUnused = qScopeGuard([&] { QFile::remove(arriving); });
    // The number here serves only for the message; the real one is chosen inside the transaction.
    copyOrExplain(source.path(), arriving, storedPath(nextAttachment(store, owner, source)));

    // Declared after discardUnused, so on failure it is destroyed first: the file returns to its
    // passing name, and is then removed under that name.
    FileMoves moves;
    const QrnAtt added = store.write([&] {
        // Checked inside the transaction, since another workstation may have listed the same
        // document during the copying.
        refuseIfListed(listedAs(workshop, owner, source));
        const QrnAtt attachment = store.insert(nextAttachment(store, owner, source));
        // Must come before the move, which refuses to replace a file.
        setLeftOversAside(folder, attachment, moves);
        moves.move(arriving, storedPath(attachment));
        return attachment;
    });
    // Only once the transaction has succeeded; an exception before this leaves `moves` to put the
    // names back.
    moves.keep();
    return added;
}

bool isInIncoming(const QString& folder, const QString& incoming)
{
    return !incoming.isEmpty() && isInside(folder, incoming);
}

void clearFromIncoming(const Workshop& workshop, const SourceDocument& source, const QString& incoming)
{
    const QString folder = folderOf(source.path());
    // The store itself may lie inside the incoming folder, and its files belong to other attachments.
    if (!isInIncoming(folder, incoming) || isInside(folder, attachmentsFolder(workshop.folder())))
        return;
    if (!QFile::remove(located(source.path())))
        throw notDeleted();
}

void commentOn(Store& store, const QrnAtt& attachment, const Memo& comments)
{
    store.write([&] {
        // Another workstation may have deleted the row meanwhile; then nothing is written and
        // nothing is said.
        if (store.reread(attachment))
            store.update(attachment, [&](QrnAtt& row) { row.comments = comments.trimmed(); });
    });
}

// Deletes the row alone. The file stays, and setLeftOversAside renames it if its number is used
// again.
void detach(Store& store, const QrnAtt& attachment)
{
    store.write([&] {
        if (store.reread(attachment))
            store.erase(attachment);
    });
}

void detachInto(Workshop& workshop, const QrnAtt& attachment, const QString& folder)
{
    Store& store = workshop.store();
    const auto stored = attachmentFile(workshop.folder(), attachment);
    // With no file to move back, only the row is deleted.
    if (!stored)
        return detach(store, attachment);

    const QString name = attachment.idNo.padded() + "(Att " + attachment.attNo + ")." + typeOf(*stored);
    const QString copy = freePath(asFolder(folder) + encodedForFileName(name));
    copyOrExplain(*stored, copy, copy);
    // Removes the copy if the transaction fails or the row has already gone, until the dismissal
    // below.
    auto discardCopy = qScopeGuard([&] { QFile::remove(copy); });

    // The file goes under the same lock as the row: afterwards its name may be a new attachment's.
    const bool leftBehind = store.write([&] {
        if (!store.reread(attachment))
            return false;
        store.erase(attachment);
        discardCopy.dismiss();
        // Returned and not thrown: an exception here would undo the deletion of the row. The
        // refusal follows once the transaction is over.
        return !QFile::remove(*stored);
    });
    if (leftBehind)
        throw notDeleted();
}

void rekeyAttachments(Workshop& workshop, const AttachmentOwner& from, const AttachmentOwner& to, FileMoves& moves)
{
    // Going on with the same owner would add its highest number to its own numbers.
    if (from == to)
        return;
    Store& store = workshop.store();
    const QString folder = attachmentsFolder(workshop.folder());
    store.write([&] {
        // A deleted owner leaves its attachments under its key; these follow them.
        const qint64 taken = highestNumber(store, to);
        store.updateAll(QrnAtt::byKey(from), [&](QrnAtt& attachment) {
            // Found before the key changes, because the file's name is made from the key.
            const auto file = attachmentFile(workshop.folder(), attachment);
            // Numbers move up by the highest already there: if `to` has up to 4, then 1 and 3
            // become 5 and 7, keeping their order and clashing with none.
            attachment = keyed(attachment, to, taken + attachment.attNo.str().toLongLong());
            setLeftOversAside(folder, attachment, moves, file.value_or(QString()));
            if (file)
                moves.move(*file, folder + attachmentName(attachment, typeOf(*file)));
        });
    });
}

} // namespace qv
