// Customers and suppliers: what other areas open.
#pragma once

#include "library/app.h"

namespace qv {

/// What the register needs of the areas above it.
struct CompanyLinks {
    /// Starts on the given accounts reference; nothing when the user quits.
    std::function<std::optional<Text<8>>(const Text<8>& current)> pickSageRef;
};

/// Both start on the given company, or on the first when there is no such company.
void showCompanies(App& app, const CompanyLinks& links, const CompanyRef& start = {});
std::optional<QrnNm> pickCompany(App& app, const CompanyRef& start = {});

} // namespace qv
