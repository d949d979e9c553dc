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
};

/// The forms behind the buttons of Other Utilities, page by page.
struct Utilities {
    Opener changeWorkshopNo;
    Opener packAndReindex;
    Opener calendar;
    Opener changeJobCustomer;
    Opener changeOrderSupplier;
    Opener approvalPassCode;
    Opener commercialInvoices;
    Opener exportScanner;
    Opener updateJobItems;

    Opener exportBaseData;
    Opener importBaseData;
    Opener restore;
    Opener backUp;
    Opener exportLocation;
    Opener importLocation;
    Opener attachmentLocation;
    Opener compact;
    Opener importExpendedHours;
    Opener mailLocation;

    Opener updateLocation;
    Opener onlineUpdate;

    Opener accountsLocation;
    Opener exportInvoices;

    Opener vatRates;
    Opener nominalCodes;
    Opener qaAssessments;
    Opener machines;
    Opener rejectionReasons;
    Opener errorCodes;
    Opener qaFormNumbers;
    Opener deliveryCopies;
    Opener stockLocations;
    Opener standardOperations;
    Opener branding;
    Opener quoteNotes;
    Opener invoiceNotes;
    Opener stockLevels;
    Opener cocNotes;
    Opener currencies;
    Opener orderNotes;
    Opener operatives;
};

Areas allAreas();
Utilities allUtilities();

Action opening(App& app, const Opener& opener);

} // namespace qv
