/*
 * Opens the table of operatives, read-only when the application is view-only, and enrols names in
 * it.
 */
#include "shopfloor/operatives.h"

namespace qv {

DEFINE_TABLE(Operative, "OPERATIVES", OPERATIVES_FIELDS, OPERATIVES_TAGS)

Store openOperatives(App& app)
{
    Store operatives = Store::freeTable<Operative>(app.workshop().file("Operatives.dbf"));
    operatives.setReadOnly(app.isViewOnly());
    return operatives;
}

Operative enrolOperative(Store& operatives, const OperativeName& name)
{
    // Looking and inserting share one write, so they stay together.
    return operatives.write([&] {
        const auto listed = operatives.find<Operative>(name);
        return listed ? *listed : operatives.insert(Operative{.operative = name});
    });
}

} // namespace qv
