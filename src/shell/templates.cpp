#include "shell/templates.h"

#include "database/making.h"
#include "shell/steps.h"

#include <QUuid>

namespace qv {
namespace {

template <class R> void writeFreeTable(const QString& path, const std::vector<R>& rows)
{
    Store table = Store::freeTable<R>(path);
    table.write([&] {
        for (const R& row : rows)
            table.insert(row);
    });
}

} // namespace

void saveTemplates(Store& workshop, const QString& templatesFolder)
{
    QStringList failed;
    const auto save = [&]<class R>(const Range<R>& range) {
        const QString draft = templatesFolder + QUuid::createUuid().toString(QUuid::Id128) + ".BAK";
        try {
            makeFolder(templatesFolder);
            writeFreeTable(located(draft), workshop.rows(range));
            replaceFile(located(draft), templatePath(templatesFolder, R::table()));
        } catch (const Refusal&) {
            failed << R::table().name;
            attempt([&] { eraseFile(draft); });
        }
    };
    save(allOf<QrnNm>().where(&QrnNm::nameRef, Is::NotEqual, ownCompany));
    save(allOf<QrnPj>());
    save(allOf<QrnPm>());
    save(allOf<QrnHol>());
    if (!failed.isEmpty())
        throw Refusal("Unable to save " + failed.join(", ") + " in " + nativePath(templatesFolder));
}

} // namespace qv
