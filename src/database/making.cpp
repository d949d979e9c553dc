// The pass over a workshop's tables that makes the missing ones and packs the rest.
#include "database/making.h"

#include "database/conversions.h"
#include "database/version.h"

#include <QFileInfo>

#include <QScopeGuard>
#include <QUuid>

namespace qv {
namespace {

// Fills the new QRNPM table and stamps the database. Without a template the loop has no rows, but
// the version is stored all the same.
void seedParameters(Store& store, const QString& templatesFolder)
{
    for (const QrnPm& row : templateRows<QrnPm>(templatesFolder))
        store.insert(row);
    storeVersion(store, firstVersion);
}

void seedCompanies(Store& store, const QString& templatesFolder)
{
    // The template's row for ownCompany is left out, so a new workshop starts without that entry.
    for (const QrnNm& company : templateRows<QrnNm>(templatesFolder))
        if (company.nameRef != ownCompany)
            store.insert(company);
}

void seedDaysOff(Store& store, const QString& templatesFolder)
{
    for (const QrnHol& day : templateRows<QrnHol>(templatesFolder))
        store.insert(day);
}

// One step of the pass. The seed runs only when the table has just been made, and is null for
// tables that get no template rows.
struct BaseTable {
    const TableDef& (*table)();
    const char* caption;
    void (*seed)(Store&, const QString& templatesFolder) = nullptr;
    const char* indexing = "Indexing...";
};

constexpr BaseTable baseTables[] = {
    {QrnPj::table, "WorkShop General Details"},
    {QrnPm::table, "System Codes", seedParameters, "Indexing QRNPM..."},
    {QrnNm::table, "Company General Details", seedCompanies, "Indexing QRNNM..."},
    {QrnHol::table, "Calendar", seedDaysOff},
    {QrnJob::table, "List of Jobs"},
    {QrnItem::table, "Job Items"},
    {QrnIds::table, "Job Item ID Numbers"},
    {QrnRout::table, "Job Routing Sheets"},
    {QrnDesp::table, "Despatches"},
    {QrnDitem::table, "Despatch Items"},
    {QrnDids::table, "Despatch Item ID Numbers"},
    {QrnBill::table, "Invoices"},
    {QrnBitem::table, "Invoice Items"},
    {QrnBids::table, "Invoice Item ID Numbers"},
    {QrnOrder::table, "Purchase Orders"},
    {QrnOitem::table, "Purchase Order Items"},
    {QrnReceipt::table, "Receipt Notes"},
    {QrnRitem::table, "Receipt Note Items"},
    {QrnQuote::table, "Quotations"},
    {QrnQitem::table, "Quotation Items"},
    {QrnSales::table, "Sage Import  Companies"},
    {QrnExpt::table, "Sage Export Temp Table"},
    {QrnHead::table, "Sage Transaction Details"},
};
constexpr int othersLine = std::size(baseTables);

void makeOrPack(Store& store, const BaseTable& base, const QString& templatesFolder, auto show)
{
    const TableDef& table = base.table();
    // Read afresh for each table. An existing table is conformed to the version that the database
    // has, not to programVersion; firstVersion serves when none is known yet.
    const int version = knownVersion(store).value_or(firstVersion);
    // Must be asked before conform(), which makes the missing table; asked later, it would be
    // false and the seed would be skipped.
    const bool isNew = !store.hasTable(table.name);
    show(isNew ? "Creating..." : "Packing...");
    // Structure and seed rows share one transaction, so a failed seed does not leave an empty
    // table that the next pass would take for an existing one.
    store.write([&] {
        store.conform(table, version);
        if (isNew && base.seed)
            base.seed(store, templatesFolder);
    });
    show(base.indexing);
    if (!isNew)
        store.reindex(table.name);
    show("Done:" + padLeft(QString::number(store.count({&table})), 8) + " Records");
}

void eraseLeftOvers(const QString& folder)
{
    for (const QString& path : filesMatching(folder, "*")) {
        const QString extension = QFileInfo(path).suffix().toUpper();
        // The suffix is what follows the last dot, in upper case here, so orders.tbk, copy.old.zip
        // and notes.bak all go.
        if (extension.startsWith("TB") || extension == "BAK" || extension == "ZIP")
            eraseFile(path);
    }
}

void passOverTables(Workshop& workshop, const QString& templatesFolder, const MakingProgress& progress)
{
    // Held to the end of the function, so that it also covers the reindexing and the final pack().
    const ExclusiveUse exclusive(workshop);
    Store& store = workshop.store();
    for (int line = 0; line < othersLine; ++line)
        makeOrPack(store, baseTables[line], templatesFolder, [&](const QString& text) { progress.line(line, text); });
    for (const TableDef* table : allTables()) {
        // Tables of later versions are reindexed when present but not made here; that is left to
        // the upgrade.
        if (table->since > firstVersion && store.hasTable(table->name)) {
            progress.line(othersLine, table->name + "...");
            store.reindex(table->name);
        }
    }
    store.pack();
    eraseLeftOvers(workshop.folder());
}

} // namespace

QStringList progressCaptions()
{
    QStringList captions;
    for (const auto& base : baseTables)
        captions << base.caption;
    return captions << "Others";
}

QString templatePath(const QString& templatesFolder, const TableDef& table)
{
    return fileIn(templatesFolder, table.name + ".DBF");
}

void writeTemplate(const QString& folder, const TableDef& table, const std::function<void(Store&)>& fill)
{
    const QString draft = makeFolder(folder) + QUuid::createUuid().toString(QUuid::Id128) + ".BAK";
    // Set before the draft is made, so an exception in fill still removes the draft, and the old
    // template stays as it was.
    const auto tidy = qScopeGuard([&draft] { QFile::remove(draft); });
    {
        // The inner block closes the draft before replaceFile() works on it.
        Store file = Store::freeTable(draft, table);
        file.write([&] { fill(file); });
    }
    replaceFile(draft, templatePath(folder, table));
}

void makeDatabase(const QString& folder, const QString& templatesFolder, const MakingProgress& progress)
{
    const MaintenanceLock lock(folder);
    // Another workstation may have made it while this one's user was being asked.
    if (Workshop::existsIn(folder))
        return;
    try {
        progress.message("Creating Database");
        // Lives inside the try block, so it is destroyed before the handler erases the container
        // file.
        Workshop workshop(folder, Store::CreateIfMissing);
        progress.message("Creating Tables");
        passOverTables(workshop, templatesFolder, progress);
    } catch (const Refusal&) {
        eraseFile(Workshop::containerIn(folder));
        throw;
    }
}

void packDatabase(Workshop& workshop, const QString& templatesFolder, const MakingProgress& progress)
{
    const MaintenanceLock lock(workshop.folder());
    passOverTables(workshop, templatesFolder, progress);
}

Workshop makeCurrentWorkshop(const QString& folder)
{
    const QString made = makeFolder(folder, NamedBy::User);
    if (Workshop::existsIn(made))
        throw Refusal("There is already a workshop in " + nativePath(folder));
    Workshop workshop(made, Store::CreateIfMissing);
    Store& store = workshop.store();
    // One transaction covers tables, shift slots and version, so programVersion is not stored
    // unless all the tables were made.
    store.write([&] {
        for (const TableDef* table : allTables())
            store.conform(*table);
        addShiftSlots(store);
        storeVersion(store, programVersion);
    });
    return workshop;
}

} // namespace qv
