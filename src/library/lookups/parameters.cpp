/*
 * Reads and changes rows of the parameter table, each found by list and code, and reads
 * currencies. The simple getters return one field, blank for a missing row; where a missing row
 * needs its own answer, the code uses find and picks the fallback. Changes go through
 * changeParameter, which looks up and then updates or inserts inside one store write. The named
 * questions, such as the VAT rate, are these getters with a fixed list or code, so what a general
 * field means depends on the row's list.
 */
#include "library/lookups/parameters.h"

#include <utility>

namespace qv {
namespace {

Decimal exchangeInteger(Store& store, const Designator& list, const Code& code, ParameterInteger QrnPm::*field,
                        const Decimal& value)
{
    Decimal previous;
    // The callback puts in the new value and keeps the old one in a local, so it has to run before
    // changeParameter returns. For a row just added, the old value is that of a fresh row.
    changeParameter(store, list, code, [&](QrnPm& row) { previous = std::exchange(row.*field, value); });
    return previous;
}

} // namespace

Text<30> getDescByRef(Store& store, const Designator& list, const Code& code)
{
    return store.get<QrnPm>(list, code).descrip;
}

Code getMapByRef(Store& store, const Designator& list, const Code& code)
{
    return store.get<QrnPm>(list, code).mappedTo;
}

bool getFlagByRef(Store& store, const Designator& list, const Code& code)
{
    return store.get<QrnPm>(list, code).flag;
}

Memo getParamText1ByRef(Store& store, const Designator& list, const Code& code)
{
    return store.get<QrnPm>(list, code).paramText1;
}

Memo getParamText2ByRef(Store& store, const Designator& list, const Code& code)
{
    return store.get<QrnPm>(list, code).paramText2;
}

Decimal getParamInt1ByRef(Store& store, const Designator& list, const Code& code)
{
    return store.get<QrnPm>(list, code).paramInt1;
}

Decimal getParamInt2ByRef(Store& store, const Designator& list, const Code& code)
{
    return store.get<QrnPm>(list, code).paramInt2;
}

Decimal getParamCurr1ByRef(Store& store, const Designator& list, const Code& code)
{
    return store.get<QrnPm>(list, code).paramCurr1;
}

Decimal getParamCurr2ByRef(Store& store, const Designator& list, const Code& code)
{
    return store.get<QrnPm>(list, code).paramCurr2;
}

bool getParamBool1ByRef(Store& store, const Designator& list, const Code& code, bool whenMissing)
{
    const auto row = store.find<QrnPm>(list, code);
    // find tells a missing row from one that holds false, which get would not.
    return row ? row->paramBool1 : whenMissing;
}

bool getParamBool2ByRef(Store& store, const Designator& list, const Code& code, bool whenMissing)
{
    const auto row = store.find<QrnPm>(list, code);
    return row ? row->paramBool2 : whenMissing;
}

void changeParameter(Store& store, const Designator& list, const Code& code, const std::function<void(QrnPm&)>& change)
{
    store.write([&] {
        if (const auto row = store.find<QrnPm>(list, code)) {
            store.update(*row, change);
            return;
        }
        // The key is set before the callback runs. The callback must leave it alone, or the row is
        // stored under another key.
        QrnPm row;
        row.designator = list;
        row.code = code;
        change(row);
        store.insert(row);
    });
}

Decimal setParamInt1ByRef(Store& store, const Designator& list, const Code& code, const Decimal& value)
{
    return exchangeInteger(store, list, code, &QrnPm::paramInt1, value);
}

Decimal setParamInt2ByRef(Store& store, const Designator& list, const Code& code, const Decimal& value)
{
    return exchangeInteger(store, list, code, &QrnPm::paramInt2, value);
}

Code getDefault(Store& store, const Designator& list)
{
    // When no row is marked, this gives a blank code.
    return store.get(QrnPm::byKey(list).where(&QrnPm::default_, true)).code;
}

QString getAllDesc(Store& store, const Designator& list)
{
    QStringList entries;
    for (const QrnPm& row : store.rows(QrnPm::byKey(list)))
        entries << "[" + row.code.padded() + "]-" + row.descrip;
    return entries.join(", ");
}

Memo getQuoteNotes(Store& store)
{
    return getParamText1ByRef(store, designator::settings, "QN");
}

QString qaForm(Store& store, const Code& code)
{
    // Only the first line of the text is the label; value(0) gives an empty text when there is no
    // line.
    return linesOf(getParamText1ByRef(store, designator::qaForms, code)).value(0);
}

Decimal getVatRateByBand(Store& store, const Code& band)
{
    return getParamCurr1ByRef(store, designator::vatBands, band);
}

Code fixTaxCdByBand(Store& store, const Code& band)
{
    const Code mapped = getMapByRef(store, designator::vatBands, band);
    return mapped.isBlank() ? band : mapped;
}

Text<30> machineNameOf(const QrnPm& row)
{
    return linesOf(row.paramText1).value(0);
}

Text<30> processOf(const QrnPm& row)
{
    return linesOf(row.paramText2).value(0);
}

Decimal getRateByCurrency(Store& store, const Text<3>& currency)
{
    const auto row = store.find<QrnCurr>(currency);
    // The 1 is for a missing row only; a listed currency gives its stored rate, even a zero.
    return row ? Decimal(row->rate) : Decimal(1);
}

QString getCurrSymbol(Store& store, const Text<3>& currency)
{
    const auto row = store.find<QrnCurr>(currency);
    // A listed currency without character codes gives an empty symbol, not the pound sign.
    return row ? symbolOf(*row) : "£";
}

QString symbolOf(const QrnCurr& currency)
{
    QByteArray codes;
    // Codes outside 1 to 255 are skipped, so unused ones can stay zero. The bytes are read as
    // Windows-1252: 128 gives the euro sign and 163 the pound sign.
    for (const auto& code : {currency.charCode1, currency.charCode2, currency.charCode3, currency.charCode4})
        if (code > 0 && code < 256)
            codes += char(code.whole());
    return fromWindows1252(codes);
}

} // namespace qv
