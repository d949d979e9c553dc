/*
 * Answers questions about one company by fetching its row by reference and handing back a single
 * field. Nothing is kept between calls, so each question reads the store again. A CompanyRef turns
 * into a Company unchanged, even when blank; only a text of the wrong length falls back to the
 * workshop's own company. The two addresses share one builder.
 */
#include "library/lookups/companies.h"

#include "library/lookups/parameters.h"
#include "library/memo.h"

namespace qv {
namespace {

// A brand displaces the company's name altogether, and a blank contact or name leaves no empty
// line. Without a contact and with the brand " North ", the block is "North", a line end and the
// tidied address.
Memo addressBlock(const QrnNm& company, Memo QrnNm::*address, bool withContact, const QString& brand)
{
    Memo block;
    if (withContact && !company.contact.isBlank())
        block += company.contact.padded() + crlf;
    if (!isBlank(brand))
        block += brand.trimmed() + crlf;
    else if (!company.name.isBlank())
        block += company.name.padded() + crlf;
    return block + memoTrim(company.*address);
}

} // namespace

Text<50> getNameByRef(Store& store, const Company& company)
{
    return store.get<QrnNm>(company.ref).name;
}

Text<11> getVatNoByRef(Store& store, const Company& company)
{
    return store.get<QrnNm>(company.ref).vatNo;
}

Text<2> getVatCodeByRef(Store& store, const Company& company)
{
    return store.get<QrnNm>(company.ref).vat;
}

Text<3> getCurrencyByRef(Store& store, const Company& company)
{
    return store.get<QrnNm>(company.ref).currency;
}

Text<20> getTelNoByRef(Store& store, const Company& company)
{
    return store.get<QrnNm>(company.ref).tfNo;
}

Text<20> getFaxNoByRef(Store& store, const Company& company)
{
    return store.get<QrnNm>(company.ref).faxNo;
}

Text<50> getEmailByRef(Store& store, const Company& company)
{
    return store.get<QrnNm>(company.ref).email;
}

Text<80> getStampByRef(Store& store, const Company& company)
{
    return store.get<QrnNm>(company.ref).stamping;
}

Text<80> getContRevwByRef(Store& store, const Company& company)
{
    return store.get<QrnNm>(company.ref).contRevw;
}

Memo getNominalCodeByRef(Store& store, const Company& company)
{
    // The company holds only a code; the account itself is the first text of that code's row in
    // the nominal list.
    return getParamText1ByRef(store, designator::nominalCodes, store.get<QrnNm>(company.ref).nominal);
}

Memo getInvAddressByRef(Store& store, const Company& company, bool withContact, const QString& brand)
{
    return addressBlock(store.get<QrnNm>(company.ref), &QrnNm::invAddress, withContact, brand);
}

Memo getDelAddressByRef(Store& store, const Company& company, bool withContact, const QString& brand)
{
    return addressBlock(store.get<QrnNm>(company.ref), &QrnNm::delAddress, withContact, brand);
}

} // namespace qv
