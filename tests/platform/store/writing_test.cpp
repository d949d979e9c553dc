// Writing rows, transactions, and changes of structure.
#include "parts_store.h"
#include "support/bare_sqlite.h"
#include "support/refusals.h"

namespace qv {
namespace {

using testing::ElementsAre;

class Writing : public PartsStore {};

// Checks the row twice: through a second Store on the same file, and through plain SQL, which
// shows the stored form itself.
TEST_F(Writing, ValuesComeBackAsTheyWentAndHaveTheirStoredForm)
{
    // BIN keeps its leading blank and loses the trailing one, while NOTES keeps its trailing
    // blanks. The price is rounded away from zero to -12.35 and stored as the whole number -1235.
    // The photo holds a zero byte, so its length of 3 has to be given.
    const auto part = store.insert(Part{.bin = " 1 ",
                                        .name = "Größe €",
                                        .price = -12.345_d,
                                        .due = Date(2026, 2, 3),
                                        .default_ = true,
                                        .notes = "two\r\nlines  ",
                                        .photo = QByteArray("B\0M", 3)});
    // A row left empty is stored with '' and X'' rather than NULL; quote() in the query below
    // tells the two apart.
    store.insert(Part());

    EXPECT_EQ(valuesOf(*Store(path).reread(part)), valuesOf(part));
    EXPECT_THAT(BareSqlite(path).run("SELECT quote(BIN), NAME, quote(PRICE), quote(DUE), \"DEFAULT\", NOTES, "
                                     "quote(PHOTO), RECNO FROM PARTS"),
                ElementsAre("' 1'|Größe €|-1235|'20260203'|1|two\r\nlines  |X'42004D'|1", "''||0|''|0||X''|2"));
}

TEST_F(Writing, HostileTextStaysText)
{
    const QString attack = "'; DROP TABLE PARTS; --";
    const auto part = store.insert(Part{.name = attack, .notes = attack});
    store.insert(Part{.name = "Other"});

    EXPECT_EQ(store.reread(part)->notes, attack);
    EXPECT_EQ(store.count(Part::byBin("", attack).where(&Part::notes, Match::Contains, attack)), 1);
    // Spliced into the SQL, this text would make the condition NOTES = '' OR ''='', which is true
    // of both rows.
    EXPECT_EQ(store.eraseAll(allOf<Part>().where(&Part::notes, "' OR ''='")), 0);
    EXPECT_FALSE(store.hasTable(attack));
}

TEST_F(Writing, ANumberTooWideIsRefused)
{
    const auto part = store.insert(Part{.price = 999.99_d});
    // PRICE is six wide with two decimals, sign and point included. 999.99 just fits; 999.995
    // rounds to 1000.00 and -100 is written -100.00, both seven wide.
    for (const Decimal price : {999.995_d, -100_d}) {
        EXPECT_THROW(store.insert(Part{.price = price}), Refusal);
        EXPECT_THROW(store.update(part, [&](Part& row) { row.price = price; }), Refusal);
    }
    EXPECT_EQ(store.count(allOf<Part>()), 1);
    EXPECT_EQ(store.reread(part)->price, 999.99_d);
}

TEST_F(Writing, ASaveKeepsWhatAnotherWorkstationChanged)
{
    const auto original = store.insert(Part{.name = "Bolt", .price = 1});
    Store(path).update(original, [](Part& row) { row.price = 2; });
    auto edited = original;
    edited.name = "Stud";
    // Only the name differs between the two copies, so only the name is written. Writing the whole
    // edited row would put the price back to 1.
    store.save(original, edited);

    EXPECT_EQ(store.reread(original)->name, "Stud");
    // update() works on the stored row, not on the copy passed in: the stored 2 becomes 3, where
    // the stale 1 would give 2.
    EXPECT_EQ(store.update(original, [](Part& row) { row.price += 1; }).price, 3);
}

TEST_F(Writing, ADeletedRowsIdentityIsNeverGivenAgain)
{
    const auto gone = store.insert(Part());
    store.erase(gone);
    store.pack();
    // SQLite can give the number of a deleted last row to the next one. The saves below would then
    // overwrite this new row instead of finding theirs gone.
    store.insert(Part());

    EXPECT_THROW(store.save(gone, gone), Vanished);
    EXPECT_THROW(store.save(gone, Part{.name = "Edited"}), Vanished);
    EXPECT_THROW(store.update(gone, [](Part&) {}), Vanished);
}

TEST_F(Writing, AFailureUndoesItsOwnTransactionOnly)
{
    const auto failing = [&] {
        store.write([&] {
            store.insert(Part{.bin = "NO"});
            throw Refusal("No");
        });
    };
    EXPECT_THROW(failing(), Refusal);
    store.write([&] {
        store.insert(Part{.bin = "YES"});
        // Caught inside the outer transaction, the failure undoes NO alone; YES is still committed
        // when the outer one ends.
        EXPECT_THROW(failing(), Refusal);
    });

    EXPECT_THAT(BareSqlite(path).run("SELECT BIN FROM PARTS"), ElementsAre("YES"));
    EXPECT_FALSE(Store::inAnyTransaction());
    EXPECT_THROW(store.read([&] { store.insert(Part()); }), std::logic_error);
}

TEST_F(Writing, AReadOnlyStoreRefusesEveryChange)
{
    const auto part = store.insert(Part());
    store.setReadOnly(true);
    const std::function<void()> changes[] = {[&] { store.insert(part); },
                                             [&] { store.save(part, Part{.bin = "A"}); },
                                             [&] { store.erase(part); },
                                             [&] { store.eraseAll(allOf<Part>()); },
                                             [&] { store.conform(Part::table()); },
                                             [&] { store.drop("PARTS"); },
                                             [&] { store.pack(); }};
    for (const auto& change : changes) {
        EXPECT_EQ(refusalOf(change), "Your user rights are View Only - nothing has been changed");
        EXPECT_FALSE(store.tryWrite(change));
    }
    // A second insert would make this two, and the save none.
    EXPECT_EQ(store.count(Part::byBin("")), 1);
}

TEST_F(Writing, ConformingAddsAndWidensButNeverTakesAway)
{
    store.drop("PARTS");
    // The 1 asks for an older structure, with narrower NAME and NOTES, no DONE column and only
    // three tags.
    store.conform(Part::table(), 1);
    const auto columns = [&] { return BareSqlite(path).run("SELECT name, type FROM pragma_table_info('PARTS')"); };
    EXPECT_THAT(columns(), ElementsAre("BIN|VARCHAR(3)", "NAME|VARCHAR(6)", "PRICE|INTEGER(6,2)", "DUE|DATETEXT",
                                       "DEFAULT|BOOLEAN", "NOTES|VARCHAR(10)", "PHOTO|BLOB", "RECNO|INTEGER"));
    EXPECT_THAT(store.storedTags("PARTS"), ElementsAre("PARTS1", "PARTS2", "PARTS3"));
    const auto kept = store.insert(Part{.name = "Bolt", .done = "lost"});
    // This row takes the highest RECNO and is gone before the structure changes. The last check
    // shows that its number is still not given again.
    const auto erased = store.insert(Part());
    store.erase(erased);

    store.conform(Part::table());
    const auto latest = columns();
    store.conform(Part::table(), 1);

    EXPECT_EQ(columns(), latest);
    EXPECT_THAT(latest, testing::IsSupersetOf({"NAME|VARCHAR(12)", "NOTES|TEXT", "DONE|VARCHAR(5)"}));
    // A plain ADD COLUMN in SQLite would have put DONE after RECNO.
    EXPECT_EQ(latest.last(), "RECNO|INTEGER");
    EXPECT_EQ(store.storedTags("PARTS").size(), 4);
    EXPECT_EQ(store.require(Part::byOpen("Y", "", "Bolt")).recNo, kept.recNo);
    EXPECT_GT(store.insert(Part()).recNo, erased.recNo);
}

TEST_F(Writing, ACopyReplacesWhatWasThere)
{
    store.insert(Part{.bin = "NEW"});
    auto older = Store::freeTable<Part>(folder / "COPY.DBF");
    older.insert(Part{.bin = "OLD"});
    store.copyTo(older.path());
    EXPECT_THAT(BareSqlite(older.path()).run("SELECT BIN FROM PARTS"), ElementsAre("NEW"));
}

TEST_F(Writing, MissingAndDamagedFilesAreRefused)
{
    EXPECT_THROW(Store(folder / "NONE.DBF"), Refusal);
    EXPECT_FALSE(QFile::exists(folder / "NONE.DBF"));
    EXPECT_THROW(Store(folder / "EMPTY.DBF", Store::CreateIfMissing).rows(allOf<Part>()), Refusal);

    QFile file(path);
    const auto damageAt = [&](qint64 place) {
        ASSERT_TRUE(file.open(QFile::ReadWrite) && file.seek(place) && file.write(QByteArray(4096, 'x')));
        file.close();
    };
    // Damage from 4096 on leaves the file's header whole, so the store still opens and the fault
    // shows when it is checked or read. Damage at 0 hits the header, and opening itself fails.
    damageAt(4096);
    EXPECT_FALSE(Store(path).isIntact());
    EXPECT_THROW(Store(path).rows(allOf<Part>()), Refusal);
    damageAt(0);
    EXPECT_THROW(Store{path}, Refusal);
}

} // namespace
} // namespace qv
