// The rules of company records: categories, new companies, accounts references, and changing a reference.
#pragma once

#include "library/app.h"

namespace qv {

struct SupplierCategory {
    const char* caption;
    bool QrnNm::*field;
    bool SupplierFilter::*wanted;
};
const std::vector<SupplierCategory>& supplierCategories();

/// "Supplier (VS)"
QString typeLine(const QrnNm& company);

enum class CompanyKind { Customers, Suppliers, Any };
/// In reference order.
std::vector<QrnNm> selectCompanies(Store& store, CompanyKind kind, const SupplierFilter& filter);

/// A copy of `model`, reference and all, with the code lists' defaults.
QrnNm proposeCompany(Store& store, const QrnNm& model);
QrnNm addNewCompany(Store& store, const QrnNm& company);
void saveCompany(Store& store, const QrnNm& original, const QrnNm& edited);

/// Stores the reference when it is not the one that `company` was read with. A company without a name takes the
/// name of that account.
void linkToAccounts(Store& store, const QrnNm& company, const Text<8>& sageRef);
void changeVatBands(Store& store, const Text<2>& from, const Text<2>& to);

void checkNewReference(Store& store, const CompanyRef& from, const CompanyRef& to);
/// In every table and in the attachments' file names, or nowhere. Needs the workshop to itself.
void renameCompany(App& app, const CompanyRef& from, const CompanyRef& to);

/// Of the approved-supplier list. It is stored as text, in the workshop's date format.
Date approvalReviewDate(Store& store);
void setApprovalReviewDate(Store& store, Date date);

} // namespace qv
