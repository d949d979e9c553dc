// Checks of what a user entered. A failed check stops the action; the form warns and puts the cursor on the field.
// Rules can use them too: the field is known by its address, so a record passed by reference leads back to its box.
#pragma once

#include "platform/values/refusal.h"
#include "platform/values/value.h"

namespace qv {

struct BadEntry : Refusal {
    BadEntry(const void* field, const QString& message, const QString& title) : Refusal(message, title), field(field) {}

    const void* field; ///< only ever compared
};

/// Stops and warns, leaving the cursor where it is. With no message it stops silently.
[[noreturn]] inline void refuse(const QString& message = {}, const QString& title = "Problem")
{
    throw BadEntry(nullptr, message, title);
}

/// `field` is a variable that a box is bound to, or a grid.
[[noreturn]] void refuseAt(const auto& field, const QString& message, const QString& title = "Problem")
{
    throw BadEntry(&field, message, title);
}

/// Refuses blank text, zero or the empty date.
void require(const auto& field, const QString& message, const QString& title = "Problem")
{
    if (Value(field).isBlank())
        refuseAt(field, message, title);
}

} // namespace qv
