// What the four document assistants offer: whatever is still outstanding. Nothing here writes.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

/// A line as it would go on the document, numbered from "001" within the offer and with no quantity taken yet.
template <class Line, class Serial> struct Offer {
    Line line;
    std::vector<Serial> serials; ///< those that may go with it, none ticked
};

using DeliveryOffer = Offer<QrnDitem, QrnDids>;
using BillOffer = Offer<QrnBitem, QrnBids>;

/// The job's items that are not fully delivered.
std::vector<DeliveryOffer> despWizard(Store& store, const DocumentNo& despNo, const JobKey& job);
/// The job's items that have had a delivery and are not fully invoiced.
std::vector<BillOffer> billWizard(Store& store, const DocumentNo& billNo, const JobKey& job);
/// Every line of the invoice, with those of its serial numbers that have not been credited yet.
std::vector<BillOffer> creditWizard(Store& store, const DocumentNo& creditNo, const DocumentNo& creditInv);
/// The lines of the note's order that are not fully received.
std::vector<QrnRitem> receiptWizard(Store& store, const DocumentNo& receiptNo);

/// What to warn of, in place of opening the assistant, when the offer is empty.
struct NothingLeft {
    const char* message;
    const char* title;
};

inline constexpr NothingLeft nothingToDespatch{"Nothing Left To Despatch", "All items despatched"};
inline constexpr NothingLeft nothingToInvoice{"Nothing Left To Invoice", "All items invoiced"};
inline constexpr NothingLeft nothingToCredit{"Nothing Left To Credit", "All items credited"};
inline constexpr NothingLeft nothingToReceive{"Nothing Left To Receive", "All items received"};

} // namespace qv
