// Making and packing the tables, and the form in which they are stored.
#include "database/making.h"
#include "database/upgrade.h"
#include "stored_form.h"
#include "support/bare_sqlite.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Turns the database into a flat list: a table's name, its NOT NULL columns, then its indexes that
// are not unique. VARCHAR(20) in IDDESC becomes "IDDESC:C20", and an index reads
// "name=first+second". Sorting tables and indexes by name keeps the order of creation out of the
// comparison, while columns stay in table order.
QStringList storedForm(const QString& folder)
{
    static const QRegularExpression punctuation(R"([()])");
    const std::pair<QString, QString> typeLetters[] = {{":VARCHAR", ":C"}, {":INTEGER", ":N"}, {":DATETEXT", ":D"},
                                                       {":BOOLEAN", ":L"}, {":TEXT", ":M"},    {":BLOB", ":G"}};
    BareSqlite file(Workshop::containerIn(folder));
    QStringList form;
    for (const auto& table : file.run("SELECT name FROM pragma_table_list WHERE name NOT LIKE 'sqlite%' ORDER BY 1")) {
        form << table
             << file.run("SELECT name || ':' || type FROM pragma_table_info('" + table + "') WHERE \"notnull\"");
        // SQLite gives no name for an index part that is an expression, so such a part is written
        // as "computed".
        form << file.run("SELECT name || '=' || (SELECT group_concat(ifnull(name, 'computed'), '+') FROM "
                         "pragma_index_info(list.name)) FROM pragma_index_list('" +
                         table + "') AS list WHERE NOT \"unique\" ORDER BY name");
    }
    // The colon belongs to the pattern: it keeps ":TEXT" from matching inside ":DATETEXT".
    for (const auto& [declared, letter] : typeLetters)
        form.replaceInStrings(declared, letter);
    return form.replaceInStrings(punctuation, "");
}

class Making : public testing::Test {
protected:
    // Writes the rows to a free table in the templates folder, named after the table in small
    // letters. It must be called before made(), which reads that folder.
    template <class R> void giveTemplate(const std::vector<R>& rows)
    {
        auto file = Store::freeTable<R>(templates / (R::table().name.toLower() + ".dbf"));
        for (const R& row : rows)
            file.insert(row);
    }

    Workshop made()
    {
        makeDatabase(folder.path(), templates.path(), progress);
        return Workshop(folder.path());
    }

    void expectCurrentForm()
    {
        // Line breaks and runs of spaces in the expected text do not matter. Joining with newlines
        // lets a failure show which entry differs.
        const auto expected = QString(storedFormOfCurrentVersion).simplified().split(' ');
        EXPECT_EQ(storedForm(folder.path()).join('\n').toStdString(), expected.join('\n').toStdString());
    }

    ScratchFolder folder;
    ScratchFolder templates;
    std::map<QString, QStringList> shown;
    // Both callbacks collect text in shown, the first under "message" and the second under the
    // caption of the progress line, so tests can look progress up by caption.
    MakingProgress progress{[this](const QString& text) { shown["message"] << text; },
                            [this](int line, const QString& text) { shown[progressCaptions().at(line)] << text; }};
};

TEST_F(Making, ANewDatabaseHasTheFormOfTheFirstVersion)
{
    auto workshop = made();

    const auto form = storedForm(folder.path());
    // Only table names consist of QRN and capitals alone; column entries contain a colon and index
    // entries an equals sign. The count is therefore one of tables.
    EXPECT_EQ(form.filter(QRegularExpression("^QRN[A-Z]+$")).size(), 23);
    EXPECT_THAT(form, testing::IsSupersetOf({"IDDESC:C20", "SIZE:C20", "QRNORDER_QRNORDER1=ORDERNO+PREFIX+JOBNO"}));
    EXPECT_THAT(form.filter(QRegularExpression("IDDESC:C30|CURRENCY|QRNROUT2|QRNITEM2")), IsEmpty());
    EXPECT_EQ(storedVersion(workshop.store()), "1.29");
    EXPECT_THAT(shown["message"], ElementsAre("Creating Database", "Creating Tables"));
    EXPECT_THAT(shown["System Codes"], ElementsAre("Creating...", "Indexing QRNPM...", "Done:       1 Records"));
    EXPECT_THAT(shown["Others"], IsEmpty());
    EXPECT_FALSE(fileExists(folder / "LOCKED.DCT"));
}

TEST_F(Making, TheUpgradeBringsANewDatabaseToTheCurrentForm)
{
    auto workshop = made();
    upgrade(workshop, Clock());
    expectCurrentForm();
}

TEST_F(Making, ACurrentWorkshopCanBeMadeInOneGo)
{
    auto workshop = makeCurrentWorkshop(folder.path());

    expectCurrentForm();
    EXPECT_EQ(structureOf(workshop.store()), Structure::Current);
    // One row for each quarter of an hour: 24 times 4 is 96.
    EXPECT_EQ(workshop.store().count(allOf<QrnSpat>()), 96);
    EXPECT_THROW(makeCurrentWorkshop(folder.path()), Refusal);
}

TEST_F(Making, TemplatesSeedWhatTheFirstVersionCanHold)
{
    // The templates carry more than version 1.29 has room for. The version 1.74 in the row must
    // not be taken over, or the upgrade would skip its steps; paramCurr3 and the currency are
    // dropped, and the own company's row is left out.
    giveTemplate<QrnPm>({{.designator = "0", .code = "-1", .descrip = "1.74", .paramInt1 = 500, .paramCurr3 = 3}});
    giveTemplate<QrnNm>({{.nameRef = ownCompany}, {.nameRef = "ACME", .name = "Acme Ltd", .currency = "USD"}});
    giveTemplate<QrnHol>({{.hDate = Date(2026, 12, 25)}});
    auto workshop = made();
    Store& store = workshop.store();
    EXPECT_EQ(storedVersion(store), "1.29");
    upgrade(workshop, Clock());

    EXPECT_EQ(store.count(allOf<QrnPm>()), 1);
    EXPECT_EQ(store.require<QrnPm>("0", "-1").paramInt1, 500);
    EXPECT_EQ(store.require<QrnPm>("0", "-1").paramCurr3, 0);
    EXPECT_FALSE(store.find<QrnNm>(ownCompany));
    EXPECT_EQ(store.require<QrnNm>("ACME").name, "Acme Ltd");
    EXPECT_EQ(store.require<QrnNm>("ACME").currency, "");
    EXPECT_TRUE(store.find<QrnHol>(Date(2026, 12, 25)));
}

TEST_F(Making, ARefusalLeavesNoDatabase)
{
    // The lock file is found despite its different letter case. It has to be cleared before the
    // second half, which would otherwise fail on the lock and never reach the bad template.
    writeFile(folder / "Locked.DCT", "");
    EXPECT_THROW(made(), CannotLock);
    EXPECT_FALSE(Workshop::existsIn(folder.path()));

    MaintenanceLock::clear(folder.path());
    // These bytes are no valid table. The failure comes while templates are being read, and no
    // half-made database may remain.
    writeFile(templates / "QRNNM.DBF", QByteArray(4096, 'x'));
    EXPECT_THROW(made(), Refusal);
    EXPECT_FALSE(Workshop::existsIn(folder.path()));
}

TEST_F(Making, PackingKeepsTheRowsAndClearsTheFolder)
{
    auto workshop = makeCurrentWorkshop(folder.path());
    Store& store = workshop.store();
    const auto kept = store.insert(QrnJob{.brand = "MAIN"});
    // Erasing a row of 500,000 characters leaves unused space in the file, which packing must give
    // back. The margin of 100,000 allows for other changes in size.
    store.erase(store.insert(QrnJob{.notes = QString(500'000, 'x')}));
    const auto sizeBefore = QFileInfo(store.path()).size();
    // The last name merely contains ".tb" and must stay; the others are leftovers that packing
    // removes.
    for (const char* name : {"old.zip", "QRNJOB.BAK", "QRNJOB.tbk", "keep.tb.txt"})
        writeFile(folder / name, "");

    packDatabase(workshop, templates.path(), progress);

    EXPECT_EQ(store.reread(kept)->brand, "MAIN");
    EXPECT_LT(QFileInfo(store.path()).size(), sizeBefore - 400'000);
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files),
                ElementsAre("keep.tb.txt", "Quernvale.DBC", "Quernvale.LCK"));
    EXPECT_THAT(shown["List of Jobs"], ElementsAre("Packing...", "Indexing...", "Done:       1 Records"));
    EXPECT_EQ(shown["Others"].size(), 18);
    EXPECT_EQ(shown["Others"].first(), "QRNNCR...");
}

TEST_F(Making, PackingMakesAMissingTableInTheFormOfTheStoredVersion)
{
    auto workshop = makeCurrentWorkshop(folder.path());
    // Packing has to create the table again with its columns and indexes, not merely copy the
    // tables it finds.
    workshop.store().drop("QRNROUT");
    packDatabase(workshop, templates.path());
    expectCurrentForm();
}

TEST_F(Making, PackingIsRefusedWhileAnotherWorkstationIsIn)
{
    auto workshop = makeCurrentWorkshop(folder.path());
    const Workshop other(folder.path());

    EXPECT_THROW(packDatabase(workshop, templates.path()), InUse);
    // The refused run must also take away its own lock file, or later starts would be kept out.
    EXPECT_FALSE(fileExists(folder / "LOCKED.DCT"));
}

} // namespace
} // namespace qv
