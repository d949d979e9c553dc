/*
 * Copies one table of base data out to a free-table file, or replaces a workshop's rows from such
 * a file or from another workshop. withTable() turns the enumerator into a row type, so that each
 * operation is written once for all four tables. An import reads its rows before the write begins,
 * then swaps them in a single transaction, leaving out the rows that identify a workshop.
 */
#include "database/base_data.h"

#include "database/making.h"

namespace qv {
namespace {

// The row handed to `work` is empty and serves just to tell it the type. Calendar is handled by
// the default branch, where a new enumerator would also end up.
auto withTable(BaseData table, auto work)
{
    switch (table) {
    case BaseData::Brands:
        return work(QrnPj());
    case BaseData::Defaults:
        return work(QrnPm());
    case BaseData::Companies:
        return work(QrnNm());
    default:
        return work(QrnHol());
    }
}

bool isVersionRow(const QrnPm& row)
{
    return row.designator == "0" && row.code == "-1";
}

// replaceRows() applies this to both sides: the workshop's own such rows are not erased, and
// incoming ones are not inserted, so they are neither lost nor doubled.
template <class R> bool staysWithWorkshop(const R& row)
{
    if constexpr (std::same_as<R, QrnPm>)
        return isVersionRow(row);
    else if constexpr (std::same_as<R, QrnNm>)
        return row.nameRef == ownCompany;
    else
        return false;
}

template <class R> std::vector<R> rowsOffered(const QString& folder)
{
    const auto rowsOf = [](Store& source) {
        if (!source.hasTable(R::table().name))
            throw Refusal(nativePath(source.path()) + " does not hold that table");
        return source.rows(allOf<R>());
    };
    // An exported file is preferred to a workshop in the same folder.
    if (const QString path = templatePath(folder, R::table()); fileExists(path)) {
        Store file(path);
        return rowsOf(file);
    }
    return rowsOf(Workshop(folder).store());
}

/// The row that has the code already, or else the first, becomes the workshop's own.
void keepIdentity(std::vector<QrnPj>& brands, const Text<10>& code, const Text<80>& title)
{
    // front() below needs at least one brand.
    if (brands.empty())
        brands.emplace_back();
    const auto namesake = std::ranges::find(brands, code, &QrnPj::projectNo);
    QrnPj& own = namesake == brands.end() ? brands.front() : *namesake;
    own.projectNo = code;
    own.projTitle = title;
    // Compares addresses, so exactly one brand ends up as the default, whatever the imported rows
    // said.
    for (QrnPj& brand : brands)
        brand.default_ = &brand == &own;
}

template <class R> void replaceRows(Store& store, std::vector<R> rows, const Text<10>& code)
{
    store.write([&] {
        // The title must be read before the loop below erases the brand that holds it.
        if constexpr (std::same_as<R, QrnPj>)
            keepIdentity(rows, code, store.get<QrnPj>(code).projTitle);
        for (const R& row : store.rows(allOf<R>()))
            if (!staysWithWorkshop(row))
                store.erase(row);
        for (const R& row : rows)
            if (!staysWithWorkshop(row))
                store.insert(row);
    });
}

} // namespace

void exportBaseData(Store& store, BaseData table, const QString& folder)
{
    withTable(table, [&]<class R>(const R&) {
        auto rows = store.rows(allOf<R>());
        if constexpr (std::same_as<R, QrnPm>)
            std::erase_if(rows, isVersionRow);
        writeTemplate(folder, rows);
    });
}

bool offersBaseData(const QString& folder, BaseData table)
{
    return Workshop::existsIn(folder) ||
           withTable(table, [&]<class R>(const R&) { return fileExists(templatePath(folder, R::table())); });
}

void importBaseData(Workshop& workshop, BaseData table, const QString& folder, const Text<10>& code)
{
    withTable(table, [&]<class R>(const R&) {
        try {
            // Taken inside the try, so that a refusal of exclusive use is also reported with the
            // table's name.
            const ExclusiveUse exclusive(workshop);
            replaceRows(workshop.store(), rowsOffered<R>(folder), code);
        } catch (const Refusal& refusal) {
            throw Refusal("Unable to Import " + R::table().name + "\n\n" + refusal.message(), "Error");
        }
    });
}

} // namespace qv
