// A delivery note's copies and its certificates of conformity.
#pragma once

#include "library/printing.h"

namespace qv {

/// One run for each row of the copies list, with its legend; or one without a legend. Cancelling stops the rest.
void printCopies(App& app, Output where, const QrnDesp& note);

struct Certificate {
    Text<25> qaManager;
    Memo cocNotes; ///< the concessions applied for or approved
};

/// Each stores the certificate, and gives its pages.
Printout certifyNote(Store& store, const QrnDesp& note, const Certificate& certificate);
/// The certificate of a note's only line is also the note's, unless that has its own.
Printout certifyLine(Store& store, const QrnDitem& line, const Certificate& certificate);

} // namespace qv
