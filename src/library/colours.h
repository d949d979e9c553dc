// How a register shows the state of a row: its colour, and how far a quantity has got.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"
#include "platform/values/colour.h"

namespace qv {

namespace colour {
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb green{128, 255, 128};
inline constexpr Rgb yellow{255, 255, 128};
inline constexpr Rgb cyan{128, 255, 255};
inline constexpr Rgb red{255, 128, 128};
inline constexpr Rgb stoppedGrey{200, 200, 200};
inline constexpr Rgb rejectedGrey{212, 208, 200};
inline constexpr Rgb accountsPurple{128, 128, 192};
inline constexpr Rgb supplierPeach{255, 182, 147};
inline constexpr Rgb selectedPink{254, 188, 248};
inline constexpr Rgb blackText{0, 0, 0};
inline constexpr Rgb redText{255, 0, 0};
} // namespace colour

Rgb jobColour(Store& store, const QrnJob& job);
/// Moves the jobs that have just been shown on to delivered or invoiced, when their items say so. It is called after
/// the page has been read, and puts the change off when the store is busy or read-only. True when a job was changed.
bool advanceJobStatuses(Store& store, const std::vector<QrnJob>& shown);

Rgb jitemColour(const Decimal& qty, const Decimal& delivered, const Decimal& invoiced);
Rgb orderColour(Store& store, const DocumentNo& orderNo);
Rgb quoteColour(Store& store, const DocumentNo& quoteNo, const Text<2>& answer);
Rgb ncrColour(const QrnNcr& report, Date today);
Rgb compColour(const QrnNm& company);
Rgb billColour(const Text<1>& billType);
Rgb exptStatusColour(const QString& status, const Decimal& net, const Decimal& tax);
Rgb ritemColor(const Text<5>& complTime);
Rgb mtypeColour(Store& store, const QrnPm& machine);

/// Whether an accounts reference is one that the accounts package lacks, and so is shown bold and italic.
bool sageFont(Store& store, const Text<8>& sageRef);
/// The colour of that reference's text.
Rgb sageColour(Store& store, const Text<8>& sageRef);

/// Which picture a cell shows: none, the partial one or the full one.
enum class Extent { None, Part, Full };

/// Of the quantity delivered, or invoiced. More than was ordered counts as part.
Extent extentOf(const Decimal& done, const Decimal& ordered);
/// How far the supplier has invoiced an order, by the order's record of invoices.
Extent orderInvoice(const Memo& purchInv);

} // namespace qv
