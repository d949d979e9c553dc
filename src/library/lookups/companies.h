// What is asked about a company by its reference. One that is not listed reads as blank.
#pragma once

#include "database/tables.h"
#include "platform/store/store.h"

namespace qv {

/// Whom a look-up answers for.
struct Company {
    Company(const CompanyRef& stored) : ref(stored) {}
    /// A text that has not the eight characters of a reference means the workshop's own company.
    explicit Company(const QString& text) : ref(text.size() == CompanyRef::width ? CompanyRef(text) : ownCompany) {}

    CompanyRef ref;
};

Text<50> getNameByRef(Store& store, const Company& company);
Text<11> getVatNoByRef(Store& store, const Company& company);
Text<2> getVatCodeByRef(Store& store, const Company& company);
Text<3> getCurrencyByRef(Store& store, const Company& company);
Text<20> getTelNoByRef(Store& store, const Company& company);
Text<20> getFaxNoByRef(Store& store, const Company& company);
Text<50> getEmailByRef(Store& store, const Company& company);
Text<80> getStampByRef(Store& store, const Company& company);
Text<80> getContRevwByRef(Store& store, const Company& company);
/// The accounts package's nominal account.
Memo getNominalCodeByRef(Store& store, const Company& company);

/// The contact, the name (or the brand in its place) and the address, each line with its line end.
Memo getInvAddressByRef(Store& store, const Company& company, bool withContact = true, const QString& brand = {});
Memo getDelAddressByRef(Store& store, const Company& company, bool withContact = true, const QString& brand = {});

} // namespace qv
