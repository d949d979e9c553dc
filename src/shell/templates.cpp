/*
 * Writes four kinds of workshop rows as templates, going on to the next when one is refused. The
 * refused tables' names are gathered and thrown as one Refusal at the end.
 */
#include "shell/templates.h"

#include "database/making.h"

namespace qv {

void saveTemplates(Store& workshop, const QString& templatesFolder)
{
    QStringList failed;
    const auto save = [&]<class R>(const Range<R>& range) {
        try {
            writeTemplate(templatesFolder, workshop.rows(range));
        } catch (const Refusal&) {
            failed << R::table().name;
        }
    };
    // The row for ownCompany stays out of the template.
    save(allOf<QrnNm>().where(&QrnNm::nameRef, Is::NotEqual, ownCompany));
    save(allOf<QrnPj>());
    save(allOf<QrnPm>());
    save(allOf<QrnHol>());
    if (!failed.isEmpty())
        throw Refusal("Unable to save " + failed.join(", ") + " in " + nativePath(templatesFolder));
}

} // namespace qv
