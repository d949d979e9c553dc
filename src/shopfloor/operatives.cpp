#include "shopfloor/operatives.h"

#include "platform/os/files.h"

namespace qv {
namespace {

QString operativesFile(App& app)
{
    return app.workshop().file("Operatives.dbf");
}

} // namespace

DEFINE_TABLE(Operative, "OPERATIVES", OPERATIVES_FIELDS, OPERATIVES_TAGS)

bool hasOperativesTable(App& app)
{
    return fileExists(operativesFile(app));
}

Store openOperatives(App& app)
{
    Store operatives = Store::freeTable<Operative>(operativesFile(app));
    operatives.setReadOnly(app.isViewOnly());
    return operatives;
}

Operative enrolOperative(Store& operatives, const OperativeName& name)
{
    return operatives.write([&] {
        const auto listed = operatives.find<Operative>(name);
        return listed ? *listed : operatives.insert(Operative{.operative = name});
    });
}

} // namespace qv
