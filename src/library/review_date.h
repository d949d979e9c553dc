// Where the review date of the approved-supplier list is kept.
#pragma once

namespace qv {

/// Its row lies among the QA form numbers, and holds it as text in the workshop's date format.
inline constexpr const char* reviewDateCode = "00";

} // namespace qv
