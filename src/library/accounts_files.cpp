// The accounts package's files are runs of records whose size depends on its version.
#include "library/accounts_files.h"

#include "platform/os/files.h"

#include <QFile>
#include <QSet>

namespace qv {
namespace {

// Sizes are in bytes. The reader steps through a file by them alone, so one wrong size shifts
// every record after the first.
struct RecordSizes {
    int version;
    int sales;
    int header;
};

constexpr RecordSizes recordSizes[] = {
    {9, 2963, 354},  {10, 2971, 370}, {11, 2987, 370},  {12, 3036, 432},  {13, 3544, 432},
    {14, 3618, 541}, {15, 3683, 619}, {16, 3683, 635},  {17, 3683, 669},  {18, 3683, 698},
    {19, 4195, 698}, {20, 4262, 688}, {21, 4279, 704},  {22, 4420, 784},  {24, 5196, 267},
    {25, 5374, 984}, {26, 5374, 986}, {27, 5374, 1026}, {29, 6270, 1028}, {30, 6312, 1134},
};
constexpr RecordSizes oldestSizes{0, 2945, 267};
constexpr int version2022 = 28; // may have been stored, but its sizes are not known

struct Place {
    int offset;
    int length;
};

// Offsets and lengths are counted in bytes from the start of a record, before the text is
// converted.
constexpr Place salesAccount{0, 8};
constexpr std::pair<Text<30> QrnSales::*, Place> salesTexts[] = {
    {&QrnSales::cusName, {9, 60}},    {&QrnSales::address1, {70, 60}},  {&QrnSales::address2, {131, 60}},
    {&QrnSales::address3, {192, 60}}, {&QrnSales::address4, {253, 60}}, {&QrnSales::address5, {314, 60}},
};

constexpr Place headerAccount{1, 8};
constexpr Place headerReference{19, 8};
constexpr Place headerNarrative{50, 60};
enum TransactionType { SalesInvoice = 1, SalesCredit = 2 };

// What readRecords() needs to know to read either file with the same loop. The member pointer
// picks the column of RecordSizes that belongs to the file.
struct AccountsFile {
    const char* name;
    int RecordSizes::*recordSize;
    Place account;
    Place endMark; ///< blanks here end the file
    const char* note;
    const char* notFound;
};

constexpr AccountsFile salesFile{
    "SALES.DTA",           &RecordSizes::sales, salesAccount, salesAccount, "Processing Customer Account:",
    "Sales.DTA not found!"};
// A length of -1 makes mid() take the whole record, so this file ends only at a record made wholly
// of blanks, while eight blanks in the account are enough for SALES.DTA.
constexpr AccountsFile headerFile{"HEADER.DTA", &RecordSizes::header,          headerAccount,
                                  {0, -1},      "Processing Transaction to :", "Header.DTA not found!"};

// The version must match exactly. One that is not listed, such as 23, gets oldestSizes, and it is
// then left to the tally in readRecords() to notice that the records make no sense.
RecordSizes sizesOf(int version)
{
    if (version == version2022)
        throw Refusal("The files of Sage version 2022 cannot be read");
    const auto* listed = std::ranges::find(recordSizes, version, &RecordSizes::version);
    return listed == std::end(recordSizes) ? oldestSizes : *listed;
}

/// A text ends at a zero byte, or where a last, short record does.
QString textAt(const QByteArray& record, Place place)
{
    return fromWindows1252(record.mid(place.offset, place.length).constData());
}

bool hasOnly(char filler, const QByteArray& bytes)
{
    return bytes.count(filler) == bytes.size();
}

// Control characters in an account are taken as the sign that records are being cut at the wrong
// places. An empty text is not garbled.
bool isGarbled(const QString& text)
{
    return std::ranges::any_of(text, [](QChar letter) { return letter.category() == QChar::Other_Control; });
}

Refusal locked()
{
    return Refusal("Can't update Accounts just Now", "Accounts File Locked");
}

// An odd record is passed over; a file that has mostly those is not what it should be.
void readRecords(const App& app, const AccountsFile& kind, const ReadingProgress& progress,
                 const std::function<void(const QByteArray&)>& take)
{
    const int recordSize = sizesOf(app.settings.sageVersion).*kind.recordSize;
    const QString& folder = app.workstation.acctLocation;
    QFile file(fileIn(folder, kind.name));
    if (isBlank(folder) || !fileExists(file.fileName()))
        throw Refusal(kind.notFound);
    if (!file.open(QFile::ReadOnly))
        throw locked();

    qint64 met = 0, sound = 0, garbled = 0;
    // read() gives an empty array both at the end and on an error, which is why file.error() is
    // asked after the loop. A short last record is still handled. Records are handed to `take`
    // before the file as a whole has been judged, so `take` may only gather them, and the store is
    // written after this function returns.
    for (QByteArray record; !(record = file.read(recordSize)).isEmpty(); ++met) {
        if (hasOnly(' ', record.mid(kind.endMark.offset, kind.endMark.length)))
            break;
        const QString account = textAt(record, kind.account);
        if (progress && !progress(kind.note + account))
            throw Refusal(QString("Reading %1 was stopped - nothing has been changed").arg(kind.name));
        if (isGarbled(account)) {
            // A record of zero bytes has an empty account, so it is neither garbled nor sound, and
            // only adds to `met`.
            ++garbled;
        } else if (!hasOnly('\0', record)) {
            ++sound;
            take(record);
        }
    }
    if (file.error() != QFile::NoError)
        throw locked();
    // Sound records must outnumber garbled ones: 6 against 5 passes, 5 against 5 is refused. A
    // file of nothing but zero bytes is refused too, at 0 against 0, while one that ends at its
    // first record has met none and passes as empty.
    if (met > 0 && sound <= garbled)
        throw Refusal(QString("%1 is damaged, or is not of the chosen Sage version").arg(kind.name));
}

void linkCompanies(Store& store)
{
    for (const QrnNm& company : store.rows(QrnNm::bySageRef("")))
        if (store.find<QrnSales>(company.nameRef))
            store.update(company, [](QrnNm& row) { row.sageRef = row.nameRef; });
}

// Without a block list file the result is empty, which is no error.
std::vector<QrnHead> blockedTransactions(const Workshop& workshop)
{
    const QString path = workshop.file(QrnBlock::fileName);
    std::vector<QrnHead> transactions;
    if (fileExists(path))
        for (const QrnBlock& row : Store(path).rows(allOf<QrnBlock>()))
            transactions.push_back({{}, row.trnAcc, row.trnRef, row.trnNom, row.trnNar, row.trnType});
    return transactions;
}

// The same three fields by which applyBlockList() looks a transaction up. Padding the first two
// keeps each part at a fixed place, so different transactions cannot run together into one text.
QString identityOf(const QrnHead& transaction)
{
    return transaction.trnRef.padded() + transaction.trnType.padded() + transaction.trnAcc;
}

} // namespace

DEFINE_TABLE(QrnBlock, "QRNBLOCK", QRNHEAD_FIELDS, QRNBLOCK_TAGS)

void getSageSales(App& app, const ReadingProgress& progress)
{
    std::map<CompanyRef, QrnSales> accounts;
    readRecords(app, salesFile, progress, [&](const QByteArray& record) {
        const QString reference = textAt(record, salesAccount);
        if (isBlank(reference) || hasInvalidChars(reference))
            return;
        // A reference that turns up twice makes one account, with the texts of the later record.
        QrnSales& account = accounts[reference];
        account.sageRef = reference;
        for (const auto& [field, place] : salesTexts)
            account.*field = textAt(record, place).toUpper();
    });

    Store& store = app.store();
    store.write([&] {
        store.eraseAll(allOf<QrnSales>());
        for (const auto& [reference, account] : accounts)
            store.insert(account);
        // This has to follow the inserts, because each company's own reference is looked up among
        // the accounts just stored.
        linkCompanies(store);
    });
}

void getSageTrans(App& app, const ReadingProgress& progress)
{
    std::vector<QrnHead> transactions = blockedTransactions(app.workshop());
    QSet<QString> known;
    // The blocked transactions are known beforehand, so one that is also in HEADER.DTA is not
    // added again and the block list's row is the one stored.
    for (const QrnHead& transaction : transactions)
        known << identityOf(transaction);
    readRecords(app, headerFile, progress, [&](const QByteArray& record) {
        // The first byte holds the type, which is why the account starts at offset 1. Invoices and
        // credits are both stored as "S", so the two count as one transaction if reference and
        // account agree.
        if (record[0] != SalesInvoice && record[0] != SalesCredit)
            return;
        const QrnHead transaction{.trnAcc = textAt(record, headerAccount),
                                  .trnRef = textAt(record, headerReference),
                                  .trnNar = textAt(record, headerNarrative),
                                  .trnType = "S"};
        if (const QString identity = identityOf(transaction); !known.contains(identity)) {
            known << identity;
            transactions.push_back(transaction);
        }
    });

    Store& store = app.store();
    store.write([&] {
        store.eraseAll(allOf<QrnHead>());
        for (const QrnHead& transaction : transactions)
            store.insert(transaction);
    });
}

void applyBlockList(Workshop& workshop)
{
    const auto blocked = blockedTransactions(workshop);
    Store& store = workshop.store();
    store.write([&] {
        // Rows already there are left as they are, so applying the list again adds nothing.
        for (const QrnHead& transaction : blocked)
            if (!store.find<QrnHead>(transaction.trnRef, transaction.trnType, transaction.trnAcc))
                store.insert(transaction);
    });
}

// False for an empty reference, so getSageSales() tests for a blank one separately.
bool hasInvalidChars(const QString& reference)
{
    return std::ranges::any_of(reference,
                               [](QChar letter) { return QStringView(u"$£!%^*=_[]{}#'@;:,<>?|()").contains(letter); });
}

} // namespace qv
