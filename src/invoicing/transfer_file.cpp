// The table library chooses its own extension and keeps quiet about failures. So it works on a copy in the temporary
// folder, and what it has written is read back.
#include "invoicing/transfer_file.h"

#include "platform/os/files.h"

#include <QFile>
#include <QRegularExpression>
#include <shapefil.h>

namespace qv {
namespace {

using Table = std::unique_ptr<DBFInfo, decltype(&DBFClose)>;

constexpr const char* windows1252 = "LDID/3";
constexpr char deletedMark = '*';

// One column of the table. `field` refers to the definition in QrnBill::table(), so nothing is
// copied from there but the name and the width.
struct TransferField {
    const FieldDef& field;
    QByteArray name;
    char type;
    int width;
};

// Both the writer and the reader take their columns from here, so a change to QrnBill's fields
// changes the file's layout for both. Memo fields are left out, and dates are always 8 wide.
std::vector<TransferField> transferFields()
{
    constexpr int dateWidth = 8;
    std::vector<TransferField> fields;
    for (const FieldDef& field : QrnBill::table().fields) {
        const Kind kind = field.type.kind;
        const char type = kind == Kind::Number ? 'N' : kind == Kind::Date ? 'D' : kind == Kind::Logical ? 'L' : 'C';
        if (!field.type.isMemo())
            fields.push_back({field, field.name.toLatin1(), type, kind == Kind::Date ? dateWidth : field.type.width});
    }
    return fields;
}

QString workingCopy(App& app)
{
    return app.places.madeTemporary() + "transfer.dbf";
}

QByteArray encoded(const TransferField& column, const Value& value)
{
    const QString text = column.type == 'N'   ? value.number().shown(column.width, column.field.type.decimals)
                         : column.type == 'D' ? value.date().key()
                         : column.type == 'L' ? QString("F") // the transfer mark is each installation's own
                                              : value.text();
    // Pads or cuts to exactly the column's width: "AB" in a column of 5 gets three spaces, and
    // "ABCDEFG" becomes "ABCDE". writeTable joins the results without separators, so one wrong
    // length would shift every later field.
    return toWindows1252(text).leftJustified(column.width, ' ', true);
}

/// Nothing when the bytes are no value of the field's kind.
std::optional<Value> decoded(const TransferField& column, const QByteArray& bytes)
{
    // Passed as a bare pointer, so the text ends at the first NUL byte if the field holds one.
    const QString text = fromWindows1252(bytes.constData());
    if (column.type == 'N')
        return isBlank(text) ? Decimal() : Decimal::parse(text);
    if (column.type == 'D') {
        // An empty date is right only when the field is blank. Empty from other text means that
        // the text was no date, and readTable then refuses the file.
        const Date date = Date::fromKey(text);
        return date.isEmpty() && !isBlank(text) ? std::nullopt : std::optional(date);
    }
    return column.type == 'L' ? Value(false) : Value(text);
}

/// Where the field lies in a record.
std::optional<int> offsetIn(const Table& table, const TransferField& column)
{
    // The type and the width must match as well as the name. The last test keeps the field inside
    // the record, because readTable copies bytes straight from this offset.
    const int at = DBFGetFieldIndex(table.get(), column.name.constData());
    if (at < 0 || DBFGetNativeFieldType(table.get(), at) != column.type || table->panFieldSize[at] != column.width ||
        table->panFieldOffset[at] + column.width > table->nRecordLength)
        return std::nullopt;
    return table->panFieldOffset[at];
}

/// It becomes part of a file name when the document is e-mailed.
bool isWholeNumber(const DocumentNo& number)
{
    // Spaces may come first because the padded form is matched: "  1042" and "-7" pass, "10/42"
    // and a blank number do not. \z allows no line break at the end, which $ would.
    static const QRegularExpression aligned("\\A *-?[0-9]+\\z");
    return aligned.match(number.padded()).hasMatch();
}

/// `subject` begins each refusal.
std::vector<QrnBill> readTable(const QString& path, const QString& subject)
{
    const Refusal damaged(subject + " is damaged, or is not an invoice transfer file");
    const Table table(DBFOpen(QFile::encodeName(path).constData(), "rb"), DBFClose);
    // A file cut short is caught here, before any record is read. With a header of 500 bytes and
    // 10 records of 200, it must hold at least 2500. The product is worked out in 64 bits so that
    // a damaged record count cannot overflow it.
    if (!table || table->nHeaderLength + qint64(table->nRecords) * table->nRecordLength > QFile(path).size())
        throw damaged;

    std::vector<std::pair<TransferField, int>> columns;
    for (const TransferField& column : transferFields()) {
        // Looked up once for the whole file. A field of the wrong type or width is reported as
        // lacking too.
        const auto offset = offsetIn(table, column);
        if (!offset)
            throw Refusal(subject + " is not an invoice transfer file: it lacks the field " + column.field.name);
        columns.emplace_back(column, *offset);
    }

    std::vector<QrnBill> bills;
    for (int row = 0; row < table->nRecords; ++row) {
        const char* record = DBFReadTuple(table.get(), row);
        if (!record)
            throw damaged;
        // Records marked as deleted are passed over, so fewer invoices than nRecords may come
        // back.
        if (record[0] == deletedMark)
            continue;
        QrnBill& bill = bills.emplace_back();
        for (const auto& [column, offset] : columns) {
            const auto value = decoded(column, QByteArray(record + offset, column.width));
            if (!value)
                throw damaged;
            column.field.in(bill).set(*value);
        }
        // Checked once the whole record is filled in. One bad number refuses the file, so callers
        // never get part of it.
        if (!isWholeNumber(bill.billNo))
            throw Refusal(subject + " holds an invoice number that is not a whole number: [" + bill.billNo + "]");
    }
    return bills;
}

void writeTable(const QString& path, const std::vector<QrnBill>& bills, Date today)
{
    // Closing the table is what completes the file. That happens when this goes out of scope, so
    // writeTransferFile can read the copy back as soon as this function returns.
    const Table table(DBFCreateEx(QFile::encodeName(path).constData(), windows1252), DBFClose);
    if (!table)
        throw Refusal("Unable to write " + nativePath(path));
    // The library counts years from 1900, so 2024 is passed as 124.
    DBFSetLastModifiedDate(table.get(), today.year() - 1900, today.month(), today.day());
    const auto columns = transferFields();
    for (const TransferField& column : columns)
        DBFAddNativeFieldType(table.get(), column.name.constData(), column.type, column.width,
                              column.field.type.decimals);
    for (int row = 0; const QrnBill& bill : bills) {
        // The first byte is the deletion mark, and a space means that the record is in use. The
        // fields follow in the order in which they were added to the table.
        QByteArray record = " ";
        for (const TransferField& column : columns)
            record += encoded(column, column.field.of(bill));
        DBFWriteTuple(table.get(), row++, record.data());
    }
}

} // namespace

void writeTransferFile(App& app, const QString& path, const std::vector<QrnBill>& bills)
{
    const QString copy = workingCopy(app);
    writeTable(copy, bills, app.today());
    // The results of the library's writing calls are not looked at above, so a failure shows up
    // here, as a damaged table or a wrong number of records. The file at `path` is replaced only
    // after this has passed.
    if (readTable(copy, "The export").size() != bills.size())
        throw Refusal("Unable to write " + nativePath(copy));
    writeFile(path, readFile(copy));
}

std::vector<QrnBill> readTransferFile(App& app, const QString& path)
{
    const QString subject = "The file [" + nativePath(path) + "]";
    if (FileLock::isHeld(path))
        throw Refusal(subject + " is in use - Check for other users");
    // Reading and writing use the same working copy, and each call overwrites it. The invoices are
    // returned in memory, so sendBills can read today's file and then write it anew.
    const QString copy = workingCopy(app);
    writeFile(copy, readFile(path));
    return readTable(copy, subject);
}

} // namespace qv
