// What a workshop is set up with: its brands, code lists and settings, companies, days off and currencies.
#pragma once

#include "database/keys.h"

namespace qv {

// clang-format off

#define QRNPJ_FIELDS(F) \
    F(Text<10>, projectNo) /* the workshop's or the brand's code */ \
    F(Text<80>, projTitle) \
    F(Picture, logo) \
    F(bool, flag) \
    F(bool, default_, .since = 144)
#define QRNPJ_TAGS(T) \
    T(byKey, ("QRNPJ"), &R::projectNo)

/// The workshop's own record, and its brands.
struct QrnPj : Record {
    DECLARE_TABLE(QrnPj, QRNPJ_FIELDS, QRNPJ_TAGS)
};

#define QRNPM_FIELDS(F) \
    F(Text<1>, designator) /* which list; "0" is the settings */ \
    F(Text<2>, code) \
    F(Text<2>, mappedTo) /* a second code, such as a VAT band's tax code */ \
    F(Text<30>, descrip) \
    F(bool, default_) \
    F(Memo, paramText1) \
    F(ParameterInteger, paramInt1) \
    F(ParameterAmount, paramCurr1) \
    F(bool, paramBool1) \
    F(Memo, paramText2) \
    F(ParameterInteger, paramInt2) \
    F(ParameterAmount, paramCurr2) \
    F(bool, paramBool2) \
    F(bool, flag) /* a setting's switch */ \
    F(ParameterAmount, paramCurr3, .since = 141)
#define QRNPM_TAGS(T) \
    T(byKey, ("QRNPM"), &R::designator, &R::code)

/// Every code list and every workshop setting.
struct QrnPm : Record {
    DECLARE_TABLE(QrnPm, QRNPM_FIELDS, QRNPM_TAGS)
};

#define QRNNM_FIELDS(F) \
    F(CompanyRef, nameRef) \
    F(Text<50>, name) \
    F(Text<50>, desc) \
    F(Memo, invAddress) \
    F(Memo, delAddress) \
    F(Text<30>, contact) \
    F(Text<30>, contPos) /* the contact's position */ \
    F(Text<20>, tfNo) /* telephone */ \
    F(Text<20>, tfNo2) \
    F(Text<20>, mobNo) \
    F(Text<20>, mobNo2) \
    F(Text<20>, faxNo) \
    F(Text<2>, carriage) /* E extra at cost, I inclusive, T to be agreed */ \
    F(Text<2>, qa) /* a "Q" code */ \
    F(Text<2>, nominal) /* an "N" code */ \
    F(Text<2>, vat) /* a "V" code */ \
    F(Text<50>, email) \
    F(Text<1>, compType) /* C customer, S supplier, B both */ \
    F(JobPrefix, prefix) \
    F(Text<80>, stamping) \
    F(Text<11>, vatNo) \
    F(Text<8>, sageRef) /* its account in the accounts package */ \
    F(bool, flag) \
    F(bool, cocByItem, .since = 143) /* wants a certificate for each item */ \
    F(bool, vendor, .since = 154) \
    F(bool, subCon, .since = 154) \
    F(bool, consum, .since = 154) \
    F(bool, office, .since = 154) \
    F(Text<80>, contRevw, .since = 154) /* contract review */ \
    F(Text<3>, currency, .since = 167) \
    F(bool, vendor2, .since = 174) \
    F(bool, rawMatl, .since = 174) \
    F(bool, manufact, .since = 174) \
    F(bool, maint, .since = 174) \
    F(bool, tooling, .since = 174) \
    F(bool, transport, .since = 174)
#define QRNNM_TAGS(T) \
    T(byKey, ("QRNNM"), &R::nameRef) \
    T(bySageRef, ("SAGEREF"), &R::sageRef)

/// Customers, suppliers and the workshop's own company.
struct QrnNm : Record {
    DECLARE_TABLE(QrnNm, QRNNM_FIELDS, QRNNM_TAGS)
};

#define QRNHOL_FIELDS(F) \
    F(Date, hDate)
#define QRNHOL_TAGS(T) \
    T(byKey, ("QRNHOL"), &R::hDate)

/// Days off. A row with the empty date is free for reuse.
struct QrnHol : Record {
    DECLARE_TABLE(QrnHol, QRNHOL_FIELDS, QRNHOL_TAGS)
};

#define QRNCURR_FIELDS(F) \
    F(Text<3>, code) \
    F(Text<30>, descrip) \
    F(ExchangeRate, rate) /* units of this currency to one of the home currency */ \
    F(SmallInteger, charCode1) /* the characters of its sign; 0 for none */ \
    F(SmallInteger, charCode2) \
    F(SmallInteger, charCode3) \
    F(SmallInteger, charCode4) \
    F(bool, flag)
#define QRNCURR_TAGS(T) \
    T(byKey, ("QRNCURR1"), &R::code)

/// Currencies.
struct QrnCurr : Record {
    DECLARE_TABLE(QrnCurr, QRNCURR_FIELDS, QRNCURR_TAGS)
};

// clang-format on

} // namespace qv
