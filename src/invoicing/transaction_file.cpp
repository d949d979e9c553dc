/*
 * Turns the export rows that have a status and are not excluded into comma-separated lines, in
 * order of reference. The text is encoded as Windows-1252 and staged in the temporary folder, then
 * read back without its heading line and written to the export folder. A staging file that cannot
 * be read causes a refusal before the final file is touched.
 */
#include "invoicing/transaction_file.h"

#include "platform/os/files.h"

#include <QRegularExpression>

namespace qv {
namespace {

constexpr const char* fieldNames = "trntype,acctref,nominal,deptno,trndate,trnref,trndetl,netgds,taxcd,taxgds";

QString quoted(QString text)
{
    static const QRegularExpression endsLineOrFile("\r\n|[\r\n\x1a]");
    // Each row must stay on one line, so a line break or Ctrl-Z becomes a space; a CR LF pair
    // gives just one. Quotes are doubled: 5" pipe becomes "5"" pipe".
    return '"' + trimRight(text.replace(endsLineOrFile, " ")).replace('"', "\"\"") + '"';
}

QString lineOf(const QrnExpt& row)
{
    const QStringList fields{quoted(row.trnType),
                             quoted(row.acctRef),
                             quoted(row.nominal),
                             quoted(row.deptNo),
                             row.trnDate.shown(DateOrder::DayFirst),
                             quoted(row.trnRef),
                             quoted(row.trnDetl),
                             row.netGds.shown(2),
                             quoted(row.taxCd),
                             row.taxGds.shown(2)};
    return fields.join(',') + crlf;
}

QByteArray linesAfterTheFirst(const QString& staging)
{
    try {
        const QByteArray staged = readFile(staging);
        // Drops the field names. When no row qualified nothing is left, and that is what isEmpty
        // reports.
        return staged.mid(staged.indexOf('\n') + 1);
    } catch (const Refusal&) {
        throw Refusal("Unable to read temporary Export File", "Error");
    }
}

} // namespace

TransactionFile writeTransactionFile(App& app)
{
    QString text = fieldNames + crlf;
    app.store().each(QrnExpt::byReference(), [&](const QrnExpt& row) {
        if (!row.status.isBlank() && !row.exclude)
            text += lineOf(row);
    });
    const QString staging = app.places.madeTemporary() + "QUERNVALE.CSV";
    writeFile(staging, toWindows1252(text));

    const QByteArray lines = linesAfterTheFirst(staging);
    // The name changes only with the day, so a second export on the same day goes to the same
    // path.
    const QString path = fileIn(app.workstation.exptPath, "quernvale" + app.today().key() + ".csv");
    writeFile(path, lines);
    return {path, lines.isEmpty()};
}

} // namespace qv
