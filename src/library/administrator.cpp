/*
 * Keeps the password's digest in one parameter row of the settings and compares entries with it.
 * Setting and checking both turn the text to upper case first, and must go on doing so alike, or
 * stored passwords stop matching.
 */
#include "library/administrator.h"

#include "library/digest.h"
#include "library/lookups/parameters.h"

namespace qv {
namespace {

constexpr const char* passwordRow = "AP";

QString storedDigest(Store& store)
{
    return getParamText1ByRef(store, designator::settings, passwordRow);
}

} // namespace

bool hasAdministratorPassword(Store& store)
{
    return !isBlank(storedDigest(store));
}

bool isAdministratorPassword(Store& store, const Password& entry)
{
    return digestMatches(storedDigest(store), entry.str().toUpper());
}

void setAdministratorPassword(Store& store, const Password& password)
{
    if (password.isBlank())
        throw Refusal("You Must Enter a Password");
    const QString digest = saltedDigest(password.str().toUpper());
    changeParameter(store, designator::settings, passwordRow, [&](QrnPm& row) { row.paramText1 = digest; });
}

} // namespace qv
