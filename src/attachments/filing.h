// Putting documents into the attachment store and taking them out, so that no failure loses one.
#pragma once

#include "attachments/owner.h"
#include "database/workshop.h"

namespace qv {

/// A document outside the store.
struct SourceDocument {
    QString folder;
    QString name;
    QString type; ///< the whole extension, without its dot

    static SourceDocument at(const QString& path);
    QString path() const;
};

/// The owner's attachment of the same name and type, whatever their letter case.
std::optional<QrnAtt> listedAs(Workshop& workshop, const AttachmentOwner& owner, const SourceDocument& source);
void refuseIfListed(const std::optional<QrnAtt>& listed);
/// Copies the document in under the owner's next number. The source is left where it is.
QrnAtt attach(Workshop& workshop, const AttachmentOwner& owner, const SourceDocument& source);

/// False for every folder while no incoming folder is set.
bool isInIncoming(const QString& folder, const QString& incoming);
/// Erases an attached document that came from the incoming folder, and leaves any other.
void clearFromIncoming(const Workshop& workshop, const SourceDocument& source, const QString& incoming);

/// These three do nothing when another workstation has deleted the attachment.
void commentOn(Store& store, const QrnAtt& attachment, const Memo& comments);
/// Leaves the stored file.
void detach(Store& store, const QrnAtt& attachment);
/// Moves the stored file into the folder, where it replaces nothing. When it cannot be copied, nothing is deleted.
void detachInto(Workshop& workshop, const QrnAtt& attachment, const QString& folder);

} // namespace qv
