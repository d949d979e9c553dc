// The parameter table's rows by designator and code, and the currencies. A missing row reads as blank.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

using Designator = Text<1>;
using Code = Text<2>;

/// Which list a row of the parameter table belongs to.
namespace designator {
inline constexpr const char* settings = "0";
inline constexpr const char* qaForms = "1";
inline constexpr const char* deliveryCopies = "D";
inline constexpr const char* errorCodes = "E";
inline constexpr const char* machines = "M";
inline constexpr const char* nominalCodes = "N";
inline constexpr const char* qaAssessments = "Q";
inline constexpr const char* rejectionReasons = "R";
inline constexpr const char* scheduling = "S";
inline constexpr const char* vatBands = "V";
} // namespace designator

Text<30> getDescByRef(Store& store, const Designator& list, const Code& code);
Code getMapByRef(Store& store, const Designator& list, const Code& code);
bool getFlagByRef(Store& store, const Designator& list, const Code& code);
Memo getParamText1ByRef(Store& store, const Designator& list, const Code& code);
Memo getParamText2ByRef(Store& store, const Designator& list, const Code& code);
Decimal getParamInt1ByRef(Store& store, const Designator& list, const Code& code);
Decimal getParamInt2ByRef(Store& store, const Designator& list, const Code& code);
Decimal getParamCurr1ByRef(Store& store, const Designator& list, const Code& code);
Decimal getParamCurr2ByRef(Store& store, const Designator& list, const Code& code);
bool getParamBool1ByRef(Store& store, const Designator& list, const Code& code, bool whenMissing = false);
bool getParamBool2ByRef(Store& store, const Designator& list, const Code& code, bool whenMissing = false);

/// Changes the row, first adding it when it is missing.
void changeParameter(Store& store, const Designator& list, const Code& code, const std::function<void(QrnPm&)>& change);
/// Both give the value that was there before.
Decimal setParamInt1ByRef(Store& store, const Designator& list, const Code& code, const Decimal& value);
Decimal setParamInt2ByRef(Store& store, const Designator& list, const Code& code, const Decimal& value);

/// The code of the row that is marked as the list's default.
Code getDefault(Store& store, const Designator& list);
/// "[A1]-First, [B2]-Second"
QString getAllDesc(Store& store, const Designator& list);
Memo getQuoteNotes(Store& store);
/// The number or label that the shop gives the printed document of that code.
QString qaForm(Store& store, const Code& code);
/// In per cent.
Decimal getVatRateByBand(Store& store, const Code& band);
/// The accounts package's tax code; the band itself when it has none.
Code fixTaxCdByBand(Store& store, const Code& band);

/// What a row of the machine list is called, and the process that it belongs to (blank for a process).
Text<30> machineNameOf(const QrnPm& row);
Text<30> processOf(const QrnPm& row);

/// 1 for a currency that is not listed.
Decimal getRateByCurrency(Store& store, const Text<3>& currency);
/// The pound sign for a currency that is not listed.
QString getCurrSymbol(Store& store, const Text<3>& currency);
QString symbolOf(const QrnCurr& currency);

} // namespace qv
