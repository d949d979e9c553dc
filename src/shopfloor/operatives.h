// The names of the shop's operatives: a free table in the workshop's folder.
#pragma once

#include "library/app.h"
#include "shopfloor/history.h"

namespace qv {

// clang-format off
#define OPERATIVES_FIELDS(F) \
    F(OperativeName, operative)
#define OPERATIVES_TAGS(T) \
    T(byName, ("OPERATIVES"), &R::operative)
// clang-format on

struct Operative : Record {
    DECLARE_TABLE(Operative, OPERATIVES_FIELDS, OPERATIVES_TAGS)
};

/// Made empty when it is missing.
Store openOperatives(App& app);
/// The operative of that name, who is added when not yet listed.
Operative enrolOperative(Store& operatives, const OperativeName& name);

} // namespace qv
