// What some work was refused with.
#pragma once

#include "platform/values/refusal.h"

namespace qv {

/// The refusal's message, or the empty text when the work was done.
QString refusalOf(auto&& work)
{
    try {
        work();
        return {};
    } catch (const Refusal& refusal) {
        return refusal.message();
    }
}

} // namespace qv
