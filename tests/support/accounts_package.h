// Stands in for the accounts package: writes its two data files.
#pragma once

#include "platform/os/files.h"
#include "platform/values/text.h"

namespace qv {

struct AccountsPackage {
    struct Customer {
        QString account;
        QString name;
        QStringList address;
    };
    struct Transaction {
        QString account;
        QString reference;
        int type = 1; ///< 1 an invoice, 2 a credit note
        QString narrative;
    };

    QString folder;
    int salesSize = 3036; ///< those of version 12, which a new workshop has
    // Fields reach byte 374 of a customer and byte 110 of a transaction, so neither size may be
    // set lower.
    int headerSize = 432;

    void writeCustomers(const std::vector<Customer>& customers) const
    {
        QByteArray file;
        for (const Customer& customer : customers) {
            QByteArray record(salesSize, unread);
            put(record, 0, 8, customer.account);
            put(record, 9, 60, customer.name);
            // Five lines of 60 characters, each 61 bytes after the last: 70, 131, 192, 253 and
            // 314. value() gives an empty text for a line the customer lacks, which is written as
            // blanks.
            for (int line = 0; line < 5; ++line)
                put(record, 70 + 61 * line, 60, customer.address.value(line));
            file += record;
        }
        writeFile(makeFolder(folder) + "SALES.DTA", file);
    }

    void writeTransactions(const std::vector<Transaction>& transactions) const
    {
        QByteArray file;
        for (const Transaction& transaction : transactions) {
            QByteArray record(headerSize, unread);
            record[0] = char(transaction.type);
            put(record, 1, 8, transaction.account);
            put(record, 19, 8, transaction.reference);
            put(record, 50, 60, transaction.narrative);
            file += record;
        }
        writeFile(makeFolder(folder) + "HEADER.DTA", file);
    }

private:
    // Fills the bytes that no field covers, so a reader with a wrong offset or length picks up
    // control characters and not harmless blanks.
    static constexpr char unread = '\x07';

    // The text must come to exactly `length` bytes, or replace() would shift every field after it;
    // Windows-1252 has one byte to a character.
    static void put(QByteArray& record, int offset, int length, const QString& text)
    {
        record.replace(offset, length, toWindows1252(padRight(text, length)));
    }
};

} // namespace qv
