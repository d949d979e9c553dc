// Documents attached to jobs, quotations, NCRs, purchase orders and companies: what other areas call.
#pragma once

#include "attachments/file_moves.h"
#include "attachments/owner.h"
#include "library/app_form.h"

namespace qv {

/// The owner's list, where attachments are added, viewed, commented and deleted.
void showAttachments(App& app, const AttachmentOwner& owner);
bool hasAttachments(Store& store, const AttachmentOwner& owner);

/// A register's button for its current row, starred while that has attachments.
template <class R> Control& attachmentsButton(AppForm& form, Grid<R>& grid, const QString& caption = "Attachments")
{
    const auto show = [&form](const R& row) { showAttachments(form.app, AttachmentOwner::of(row)); };
    return form.button(caption, grid.forCurrent(show)).starredWhen([&form, &grid] {
        return !grid.isEmpty() && hasAttachments(form.store(), AttachmentOwner::of(grid.row()));
    });
}

/// Gives an owner's rows and files another key, as part of the caller's transaction:
///
///     FileMoves moves;
///     store.write([&] { ...; rekeyAttachments(workshop, from, to, moves); });
///     moves.keep();
void rekeyAttachments(Workshop& workshop, const AttachmentOwner& from, const AttachmentOwner& to, FileMoves& moves);

/// The form that sets the workstation's incoming folder.
void editAttachmentLocation(App& app);

} // namespace qv
