// Reading the accounts package's files.
#include "library/accounts_files.h"
#include "support/accounts_package.h"
#include "support/refusals.h"
#include "support/workshop_test.h"

#include <random>

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Sets up an accounts package in a scratch folder and points the workstation at it. package is
// declared first, because the paths of both files are built from its folder.
struct AccountsFiles : WorkshopTest {
    AccountsPackage package{folder / "accounts/"};
    const QString sales = package.folder + "SALES.DTA";
    const QString header = package.folder + "HEADER.DTA";

    // The two readings receive nothing but app, so this setting is how they find the package.
    AccountsFiles() { app.workstation.acctLocation = package.folder; }

    /// Both tables, a text for each row.
    QStringList known()
    {
        // Customers come first and transactions after them, so an expected list must name the rows
        // in that order.
        QStringList rows;
        for (const QrnSales& row : store().rows(allOf<QrnSales>()))
            rows << row.sageRef + " " + row.cusName;
        for (const QrnHead& row : store().rows(allOf<QrnHead>()))
            rows << row.trnType + row.trnRef + " " + row.trnAcc + " " + row.trnNar;
        return rows;
    }
    void block(const char* account, const char* reference)
    {
        // Writes to the block list's own table file and not to the store, so a blocked row reaches
        // known() only through a reading or applyBlockList.
        Store::freeTable<QrnBlock>(app.workshop().file(QrnBlock::fileName))
            .insert(QrnBlock{.trnAcc = account, .trnRef = reference, .trnType = "S"});
    }
    // Runs both readings and expects the same reason from each. Comparing known() before and after
    // shows that neither reading lost old rows or left new ones behind.
    void expectBothRefused(const char* reason, const ReadingProgress& progress = {})
    {
        const QStringList before = known();
        EXPECT_THAT(refusalOf([&] { getSageSales(app, progress); }).toStdString(), HasSubstr(reason));
        EXPECT_THAT(refusalOf([&] { getSageTrans(app, progress); }).toStdString(), HasSubstr(reason));
        EXPECT_EQ(known(), before);
    }
};

TEST_F(AccountsFiles, AreReadInEveryVersion)
{
    // Each entry holds a version, the bytes of a customer record beyond the first 374, and the
    // size of a transaction record. Version 8 thus has customer records of 374 + 2571 = 2945
    // bytes. There is no entry for 28, which a later test uses as a version that cannot be read.
    const std::array<int, 3> versions[] = {
        {8, 2571, 267},  {9, 2589, 354},   {10, 2597, 370},  {11, 2613, 370}, {12, 2662, 432}, {13, 3170, 432},
        {14, 3244, 541}, {15, 3309, 619},  {16, 3309, 635},  {17, 3309, 669}, {18, 3309, 698}, {19, 3821, 698},
        {20, 3888, 688}, {21, 3905, 704},  {22, 4046, 784},  {23, 2571, 267}, {24, 4822, 267}, {25, 5000, 984},
        {26, 5000, 986}, {27, 5000, 1026}, {29, 5896, 1028}, {30, 5938, 1134}};
    for (const auto& [version, salesRest, headerSize] : versions) {
        const QString name = QString::number(version);
        app.settings.sageVersion = version;
        package.salesSize = 374 + salesRest;
        package.headerSize = headerSize;
        package.writeCustomers({{"A", "first"}, {"B", name}});
        package.writeTransactions({{"A", "1", 1, "first"}, {"B", "2", 2, name}});
        // The rows of the previous version are still stored here. Since B carries the version
        // number as its text, a row left over from the last round would show up in the comparison.
        getSageSales(app);
        getSageTrans(app);
        // Customer names are stored in capitals, while transaction notes keep their case.
        // Transaction types 1 and 2 both come out as S.
        EXPECT_THAT(known(), ElementsAre("A FIRST", "B " + name, "S1 A first", "S2 B " + name));
    }
}

TEST_F(AccountsFiles, CustomersAreTakenUpToABlankReferenceAndLinked)
{
    const QrnNm unlinked = addCompany("ACME");
    // This company already has an accounts reference, which the reading must not overwrite.
    const QrnNm linked = addCompany("BOLT", "C", [](QrnNm& company) { company.sageRef = "OTHER"; });
    const QrnNm stranger = addCompany("ACM");
    package.writeCustomers({{"ACME", "replaced"},
                            {"A_B", "odd"},
                            {"£1", "odd"},
                            {"A\3", "odd"},
                            {"BOLT", QString("Bolt") + QChar(0) + "left-overs"},
                            {"ACME", "Café " + QString(40, 'x'), {"1", "2", "3", "4", "five"}},
                            {"", "end"},
                            {"LATE", "unread"}});
    getSageSales(app);

    // The second ACME replaces the first, the three odd references are skipped, and the blank one
    // ends the reading before LATE. Bolt's name stops at the null character. The long name is cut
    // to 30 characters: "CAFÉ " is 5, which leaves room for 25 of the 40 letters.
    EXPECT_THAT(known(), ElementsAre("ACME CAFÉ " + QString(25, 'X'), "BOLT BOLT"));
    const auto acme = store().get<QrnSales>("ACME");
    EXPECT_EQ(acme.address1 + acme.address2 + acme.address3 + acme.address4 + acme.address5, "1234FIVE");
    // A company without an accounts reference is linked when its own reference equals the
    // customer's. ACM is merely the beginning of ACME and so stays unlinked.
    EXPECT_EQ(fresh(unlinked).sageRef, "ACME");
    EXPECT_EQ(fresh(linked).sageRef, "OTHER");
    EXPECT_EQ(fresh(stranger).sageRef, "");
}

TEST_F(AccountsFiles, EachSalesTransactionComesOnceAfterTheBlockList)
{
    block("ACME", "7");
    package.writeTransactions({{"ACME", "7", 1, "blocked"},
                               {"ACME", "8", 1, "invoice"},
                               {"ACME", "8", 2, "again"},
                               {"ACME", "9", 3, "receipt"},
                               {"BOLT", "8", 2, "cut short"}});
    // Leaves 53 bytes of the last record, which ends the text "cut short" after "cut". The
    // incomplete record must still be read.
    writeFile(header, readFile(header).chopped(package.headerSize - 53));
    getSageTrans(app);
    // S7 has no note because it comes from the block list and not from the file. The second ACME 8
    // is dropped although its type differs, BOLT 8 stays because the account is part of the
    // identity, and type 3 is not taken.
    EXPECT_THAT(known(), ElementsAre("S7 ACME ", "S8 ACME invoice", "S8 BOLT cut"));

    block("BOLT", "10");
    // Applying the list by itself adds the new entry and does not repeat S7, which is already
    // there.
    applyBlockList(app.workshop());
    EXPECT_THAT(known(), ElementsAre("S7 ACME ", "S8 ACME invoice", "S8 BOLT cut", "S10 BOLT "));
}

TEST_F(AccountsFiles, AReadingThatFailsKeepsTheOldRows)
{
    package.writeCustomers({{"OLD", "old"}});
    package.writeTransactions({{"OLD", "1"}});
    getSageSales(app);
    getSageTrans(app);
    package.writeCustomers({{"NEW"}, {"STOP"}});
    package.writeTransactions({{"NEW", "2"}, {"STOP", "3"}});

    // The progress function answers false at the text with STOP, which belongs to the second
    // record of both files. By then NEW may have been read, yet it must not be kept.
    expectBothRefused("was stopped", [](const QString& note) { return !note.contains("STOP"); });
    app.settings.sageVersion = 28;
    expectBothRefused("cannot be read");
    app.settings.sageVersion = 12;

    QByteArray noise(300'000, '\0');
    // A default-constructed generator has a fixed seed, so the noise is the same in each run.
    std::ranges::generate(noise, std::minstd_rand());
    for (const QByteArray& damage : {noise, QByteArray(10'000, '\0')}) {
        writeFile(sales, damage);
        writeFile(header, damage);
        expectBothRefused("is damaged");
    }

    // The files have to go before the links are made, since QFile::link does not replace an
    // existing file.
    eraseFile(sales);
    eraseFile(header);
    expectBothRefused(".DTA not found!");
    for (const QString& path : {sales, header})
        QFile::link("/proc/self/mem", path); // a file that nobody can read
    expectBothRefused("Can't update Accounts just Now");
}

} // namespace
} // namespace qv
