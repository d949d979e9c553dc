// What the shell's buttons open. A button whose opener is empty is disabled.
#pragma once

#include "library/app.h"
#include "platform/forms/control.h"

namespace qv {

using Opener = std::function<void(App&)>;

struct Areas {
    Opener jobRegister;
    Opener deliveryNotes;
    Opener invoices;
    Opener purchaseOrders;
    Opener receiptNotes;
    Opener quotations;
    Opener ncReports;
    Opener reschedule;
    Opener milestone;
    Opener timesheets;
    Opener consignments;
    Opener companies;
    Opener reports;
    Opener otherUtilities;
    Opener editWorkshop;
    Opener systemUpdates;
    Opener localUpdate; ///< at start-up, before any workshop; it ends the program when it hands over to the updater
};

Areas allAreas();

Action opening(App& app, const Opener& opener);

} // namespace qv
