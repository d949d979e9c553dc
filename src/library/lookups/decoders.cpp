/*
 * Turns stored codes into the words shown for them. The plain decoders pass a code and a list of
 * choices to one helper that goes by the first character; the two status decoders hand it the last
 * character instead. The quotation ones compare whole values, and an answer that is neither blank
 * nor OK is looked up among the rejection reasons.
 */
#include "library/lookups/decoders.h"

#include "library/lists.h"
#include "library/lookups/parameters.h"

namespace qv {
namespace {

// An empty code gives the fallback, and "PX" is read as "P". The name is returned by value, since
// a list written in the call is gone when the call ends.
QString nameFor(const QString& code, const Choices& names, const QString& otherwise = {})
{
    const auto found = std::ranges::find(names, code.left(1), &Choice::code);
    return found == names.end() ? otherwise : found->name;
}

} // namespace

QString jobStatus(const QString& code)
{
    return nameFor(code, jobStatuses());
}

QString getCompType(const QString& code)
{
    // Caught first, because the drop-down list would answer "Both".
    return code == "B" ? "Customer & Supplier" : nameFor(code, companyTypes());
}

QString decodeTerms(const QString& code)
{
    // T has no entry, as the fallback already gives its words.
    return nameFor(code, {{"N", "None"}, {"A", "Additional At Cost"}}, "To Be Confirmed");
}

QString getCarriageDesc(const QString& code)
{
    return nameFor(code, {{"T", "To Be Arranged"}, {"E", "Extra At Cost"}, {"I", "Inclusive"}});
}

QString getIdType(const QString& code)
{
    return nameFor(code, {{"S", "Serial No."}, {"T", "Tag No."}, {"L", "Log No."}});
}

QString qItemType(const QString& code)
{
    return nameFor(code, {{"M", "Materials"}, {"H", "Hours / Operations"}, {"S", "Sub Contract"}, {"A", "Aditional"}},
                   "Quotation");
}

QString jobAnalysisSection(const QString& code)
{
    return nameFor(code, {{"A", "Job Details"},
                          {"B", "Job Item"},
                          {"C", "Route Sheet Details"},
                          {"D", "Purchase Order"},
                          {"E", "Order Item"}});
}

QString decodeCopyNo(int copy)
{
    // Copy 1 is index 0. A number such as 0 or 3 falls outside the list and gives an empty text.
    return QStringList{"Supplier Copy", "Office Copy"}.value(copy - 1);
}

QString decodeNcrStatus(const QString& code)
{
    // Blanks are trimmed before the last character is taken, so "RA " reads as accepted.
    return nameFor(code.trimmed().right(1), {{"R", "Rejected"}, {"A", "Accepted"}}, "Unreviewed");
}

QString decodeComplaintStatus(const QString& code)
{
    return nameFor(code.trimmed().right(1), {{"O", "Open"}, {"C", "Closed"}}, "Unknown");
}

QString quoteType(Store& store, const DocumentNo& quoteNo)
{
    // A quotation that does not exist reads as blank and so counts as "D".
    const auto type = store.get<QrnQuote>(quoteNo).quoteType;
    return type.isBlank() || type == "D" ? "D" : "Q";
}

bool isAccepted(const Text<2>& answer)
{
    return answer.str().toUpper() == "OK";
}

QString decodeQTypeByRef(Store& store, const Text<2>& answer)
{
    if (answer.isBlank())
        return "Unconfirmed";
    if (isAccepted(answer))
        return "Accepted";
    const auto reason = store.find<QrnPm>(designator::rejectionReasons, answer);
    return reason ? reason->descrip.str() : "NO IDEA";
}

} // namespace qv
