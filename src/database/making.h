// Making a workshop's database, and packing one that exists.
#pragma once

#include "database/workshop.h"
#include "platform/os/files.h"

namespace qv {

/// The captions of the progress lines: one for each table of the first version, and "Others".
QStringList progressCaptions();

/// Both are called outside any transaction, so they may repaint.
struct MakingProgress {
    std::function<void(const QString& text)> message = [](const QString&) {};
    std::function<void(int line, const QString& text)> line = [](int, const QString&) {};
};

/// Where the template of a table is: a free table that holds the rows with which new workshops start.
QString templatePath(const QString& templatesFolder, const TableDef& table);

/// None when there is no such template.
template <class R> std::vector<R> templateRows(const QString& templatesFolder)
{
    const QString path = templatePath(templatesFolder, R::table());
    return !templatesFolder.isEmpty() && fileExists(path) ? Store(path).rows(allOf<R>()) : std::vector<R>();
}

/// Replaces the template only by a whole one, and makes the folder when it is missing.
void writeTemplate(const QString& folder, const TableDef& table, const std::function<void(Store&)>& fill);
template <class R> void writeTemplate(const QString& folder, const std::vector<R>& rows)
{
    writeTemplate(folder, R::table(), [&rows](Store& file) {
        for (const R& row : rows)
            file.insert(row);
    });
}

/// Makes the database at the first version, seeded from the templates; the upgrade does the rest.
/// Throws CannotLock or another Refusal, and then leaves no database behind.
void makeDatabase(const QString& folder, const QString& templatesFolder, const MakingProgress& progress = {});

/// Makes any base table that is missing, rebuilds the tags, gives back free space, and erases left-over copies
/// and zip files from the folder. Throws CannotLock or InUse before changing anything.
void packDatabase(Workshop& workshop, const QString& templatesFolder, const MakingProgress& progress = {});

/// In one go, what making without templates and then upgrading gives. Makes the folder when it is missing.
Workshop makeCurrentWorkshop(const QString& folder);

} // namespace qv
